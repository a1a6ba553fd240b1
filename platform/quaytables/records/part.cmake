# Record helpers: double and integer arrays in text records, trimming, and
# the tools' data base class.
qb_part(LABEL PF-2
  SOURCES
    src/record_arrays.cpp
    src/trim.cpp
  TESTS
    tests/record_arrays_test.cpp
    tests/trim_test.cpp
  TEST_FILTER "QtbRec*")
