# The entry sequence.
qb_part(LABEL S31-A
  SOURCES
    src/txl_entry.cpp
  TESTS
    ../tests/entry/txl_entry_test.cpp
  TEST_FILTER "TxlEntry*")
