# A set of parallel axis lines given by their spacings: labels, distances,
# plan drawings and the XML element.
qb_part(LABEL S25-C
  SOURCES
    src/pdqw_zhouxian.cpp
  TESTS
    ../tests/axis/pdqw_zhouxian_test.cpp
  TEST_FILTER "PmAxis*")
