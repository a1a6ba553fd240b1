# The project record and its site records: water levels with current and
# wave, water, wind, seismic data, soil layers, boreholes, the geology and
# the standard stratum with its parameters.
qb_part(LABEL S25-F
  SOURCES
    src/pdqw_site.cpp
    src/pdqw_dizhi.cpp
    src/pdqw_gongcheng.cpp
  TESTS
    ../tests/site/pdqw_site_test.cpp
    ../tests/site/pdqw_dizhi_test.cpp
  TEST_FILTER "PmSite*")
