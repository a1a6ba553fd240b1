# The pile-cap calculation data (the member base record alone) and the
# pile-cap reaction record.
qb_part(LABEL S26-C
  SOURCES
    src/js_base_zhuangmao.cpp
    src/gz_js_zm_of_zfl.cpp
  TESTS
    ../tests/pilecap/pile_cap_records_test.cpp
  TEST_FILTER "PcPileCap*")
