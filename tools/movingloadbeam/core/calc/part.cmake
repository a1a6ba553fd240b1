# The calculation of the beam: influence-line evaluation of point loads and
# envelopes.
qb_part(LABEL S28-B
  SOURCES
    src/ldjx_yxx.cpp
  TESTS
    ../tests/calc/influence_test.cpp
  TEST_FILTER "LxlInfluence*")
