# The stand-alone settlement tool: data and its file, input sketch, tables
# and pages, the calculation with its document and figure, the result.
qb_part(LABEL S09-A
  SOURCES
    src/cj_tool_data.cpp
    src/cj_tool_sketch.cpp
    src/cj_tool_tables.cpp
    src/cj_tool_pages.cpp
    src/cj_tool_calc.cpp
    src/cj_tool_report.cpp
  TESTS
    ../tests/standalone/cj_tool_data_test.cpp
    ../tests/standalone/cj_tool_calc_test.cpp
    ../tests/standalone/cj_tool_pages_test.cpp
  TEST_FILTER "CjStand*")
list(APPEND QB_PART_LABELS "RL-3|CjRefused*")
list(APPEND QB_PART_LABELS "RL-4|CjRanges*")
list(APPEND QB_PART_LABELS "RL-5|CjUncomputable*")
