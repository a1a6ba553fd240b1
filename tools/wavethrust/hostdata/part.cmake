# Host mode's data: the data object with its section record and links to
# the host cross-section's loads, its file, the figure tabs, the
# construction-period cut, the result file, the host model reader and the
# host entry sequence.
qb_part(LABEL S07-C
  SOURCES
    src/bll_host_data.cpp
    src/bll_host_entry.cpp
  TESTS
    ../tests/hostdata/bll_host_data_test.cpp
    ../tests/hostdata/bll_host_entry_test.cpp
  TEST_FILTER "WtHdata*")
