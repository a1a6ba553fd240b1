# The stability tool's data object and its data file.
qb_part(LABEL S08-A
  SOURCES
    src/zhengti_data.cpp
    src/zhengti_file.cpp
  TESTS
    ../tests/zt_test_support.cpp
    ../tests/data/zt_data_test.cpp
  TEST_FILTER "ZtData*")
list(APPEND QB_PART_LABELS "RL-3|ZtRefused*")
list(APPEND QB_PART_LABELS "RL-5|ZtFlagRefused*")
