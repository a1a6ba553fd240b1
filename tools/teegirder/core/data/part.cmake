# The beam's data, data file, T-section and section drawing.
qb_part(LABEL S31-A
  SOURCES
    src/txl_data.cpp
  TESTS
    ../tests/data/txl_data_test.cpp
  TEST_FILTER "TxlData*")
