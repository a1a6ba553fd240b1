# The calculation of the beam: influence-line evaluation of point loads and
# envelopes.
qb_part(LABEL S28-B
  SOURCES
    src/ldjx_yxx.cpp
    src/ldjx_envelope.cpp
  TESTS
    ../tests/calc/influence_test.cpp
    ../tests/calc/envelope_test.cpp
  TEST_FILTER "LxlInfluence*:LxlEnvelope*")
