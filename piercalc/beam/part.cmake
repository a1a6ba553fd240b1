# The beam calculation data with its record and precast lengths.
qb_part(LABEL S26-D
  SOURCES
    src/js_base_liang.cpp
    src/js_base_liang_record.cpp
  TESTS
    ../tests/beam/js_base_liang_test.cpp
  TEST_FILTER "PcBeamData*")
