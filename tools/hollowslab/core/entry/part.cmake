# The entry sequence.
qb_part(LABEL S31-A
  SOURCES
    src/kxb_entry.cpp
  TESTS
    ../tests/entry/kxb_entry_test.cpp
  TEST_FILTER "KxbEntry*")
