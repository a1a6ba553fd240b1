# Fender types, the fender parameters of a segment and its fenders.
qb_part(LABEL S25-D
  SOURCES
    src/pdqw_huxian.cpp
  TESTS
    ../tests/fender/pdqw_huxian_test.cpp
  TEST_FILTER "PmFender*")
