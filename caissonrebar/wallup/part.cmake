# Wall up: the wall strip span above 1.5L, its forces from the continuous
# beam, its moment diagram and its block.
qb_part(LABEL S23-B
  SOURCES
    src/wall_span_up.cpp
  TESTS
    ../tests/wallup/wall_span_up_test.cpp
  TEST_FILTER "CrWallUp*")
