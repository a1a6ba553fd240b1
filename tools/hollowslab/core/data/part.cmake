# The slab's data, data file, equivalent I-section, lifting moment and
# section drawing.
qb_part(LABEL S31-A
  SOURCES
    src/kxb_data.cpp
    src/kxb_section.cpp
  TESTS
    ../tests/data/kxb_data_test.cpp
  TEST_FILTER "KxbData*")
