# The short-axis point and the pile cap: records, XML elements, the cap's
# text record, plan and section drawings and its 3D box.
qb_part(LABEL S25-C
  SOURCES
    src/pdqw_duanzhouxian.cpp
    src/pdqw_zhuangmao.cpp
  TESTS
    ../tests/cap/pdqw_zhuangmao_test.cpp
    ../tests/cap/polygon_pole_builders_test.cpp
  TEST_FILTER "PmCap*")
