# Profile lines and the soil profile with its strata: point and crossing
# queries, the layers a pile passes through, drawings and elements.
qb_part(LABEL S25-F
  SOURCES
    src/pdqw_dmx.cpp
    src/pdqw_dmx_kzd.cpp
  TESTS
    ../tests/profile/pdqw_dmx_test.cpp
    ../tests/profile/pdqw_dmx_kzd_test.cpp
  TEST_FILTER "PmProfile*")
