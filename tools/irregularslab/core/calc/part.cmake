# The irregular slab's calculation records: moments at a point, edge and
# mid-span results with their text records; the result object and its files.
qb_part(LABEL S29-C
  SOURCES
    src/yxb_moments.cpp
    src/yxb_result.cpp
  TESTS
    ../tests/calc/yxb_moments_test.cpp
    ../tests/calc/yxb_result_test.cpp
  TEST_FILTER "YxbMoments*:YxbResult*")
