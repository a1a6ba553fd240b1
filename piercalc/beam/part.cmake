# The beam calculation data with its record and precast lengths, its editing
# grid and the crack-width tables of every member kind.
qb_part(LABEL S26-D
  SOURCES
    src/js_base_liang.cpp
    src/js_base_liang_record.cpp
    src/tab_lie_feng.cpp
    src/tab_gzjs_liang.cpp
    src/tab_gzjs_liang_supports.cpp
  TESTS
    ../tests/beam/js_base_liang_test.cpp
    ../tests/beam/tab_lie_feng_test.cpp
    ../tests/beam/tab_gzjs_liang_test.cpp
  TEST_FILTER "PcBeamData*:PcCrackTable*:PcBeamTable*")
