# The floating-stability tool's data and its file, the sketch, the
# calculation with its document and irregular-caisson section, the result.
qb_part(LABEL S10-C
  SOURCES
    src/fywd_data.cpp
    src/fywd_report.cpp
  TESTS
    ../tests/core/fywd_core_test.cpp
  TEST_FILTER "FywdCore*")
list(APPEND QB_PART_LABELS "RL-4|FywdRanges*")
list(APPEND QB_PART_LABELS "RL-5|FywdCellRanges*")
