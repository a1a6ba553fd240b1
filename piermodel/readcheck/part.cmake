# How the model readers report what they could not take from a file.
qb_part(LABEL S25-C
  SOURCES
    src/read_check.cpp
  TESTS
    ../tests/readcheck/read_check_test.cpp
  TEST_FILTER "PmReadCheck*")
