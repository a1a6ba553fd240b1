# The irregular slab's calculation records: moments at a point, edge and
# mid-span results with their text records.
qb_part(LABEL S29-C
  SOURCES
    src/yxb_moments.cpp
  TESTS
    ../tests/calc/yxb_moments_test.cpp
  TEST_FILTER "YxbMoments*")
