# The bearing tool's host data: settings, the combinations of each route,
# the borehole, the data file, the start values and the tabs.
qb_part(LABEL S09-C
  SOURCES
    src/czl_host_data.cpp
  TESTS
    ../tests/hostdata/czl_host_data_test.cpp
  TEST_FILTER "CzlHostData*")
