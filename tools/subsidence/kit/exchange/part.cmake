# The exchange files with the gravity-wharf design program and the check
# that a record read from a file was whole.
qb_part(LABEL S09-A
  SOURCES
    src/whole_record.cpp
    src/exchange_files.cpp
  TESTS ../../tests/exchange/exchange_files_test.cpp
  TEST_FILTER "CjExchange*")
