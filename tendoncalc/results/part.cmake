# The result files of the flexural and the axial-tension member.
qb_part(LABEL S22-A
  SOURCES
    src/wanqu_result.cpp
  TESTS
    ../tests/results/wanqu_result_test.cpp
  TEST_FILTER "TcResult*")
