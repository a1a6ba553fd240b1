# Standard soil layers with their e-p curves.
qb_part(LABEL S03-A
  SOURCES
    src/tuceng_ep.cpp
    src/mt_bzdc.cpp
  TESTS
    ../tests/soil/soil_layer_test.cpp
  TEST_FILTER "GmSoil*")
