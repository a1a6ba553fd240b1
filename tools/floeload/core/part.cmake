# The ice force formulas, the sea-ice tables and the result text.
qb_part(LABEL S33-B
  SOURCES
    src/ice_tables.cpp
    src/ice_load.cpp
  TESTS
    ../tests/core/ice_load_test.cpp
  TEST_FILTER "BhzIceLoad*")
