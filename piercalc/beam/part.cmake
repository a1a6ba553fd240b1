# The beam calculation data with its record and precast lengths, and the
# crack-width tables of every member kind.
qb_part(LABEL S26-D
  SOURCES
    src/js_base_liang.cpp
    src/js_base_liang_record.cpp
    src/tab_lie_feng.cpp
  TESTS
    ../tests/beam/js_base_liang_test.cpp
    ../tests/beam/tab_lie_feng_test.cpp
  TEST_FILTER "PcBeamData*:PcCrackTable*")
