# The beam data object: descriptor and tabs, data file, machinery input and
# number lists, load cases, supports and input checks, drawing settings.
qb_part(LABEL S28-A
  SOURCES
    src/ldjx_number_list.cpp
    src/ldjx_ji_xie.cpp
    src/ldjx_kua.cpp
    src/ldjx_draw_set.cpp
    src/ldjx_data.cpp
    src/ldjx_data_file.cpp
    src/ldjx_cases.cpp
    src/ldjx_checks.cpp
  TESTS
    ../tests/data/data_file_test.cpp
    ../tests/data/number_list_test.cpp
    ../tests/data/cases_test.cpp
  TEST_FILTER "LxlData*:LxlNumberList*:LxlCases*")
list(APPEND QB_PART_LABELS "RL-3|LxlRefused*")
list(APPEND QB_PART_LABELS "RL-4|LxlRanges*")
# The texts a run does not parse held to number lists.
list(APPEND QB_PART_LABELS "RL-5|LxlUnparsedTexts*")
