# The exchange files with the gravity-wharf design program.
qb_part(LABEL S09-A
  SOURCES
    src/exchange_files.cpp
  TESTS ../../tests/exchange/exchange_files_test.cpp
  TEST_FILTER "CjExchange*")
