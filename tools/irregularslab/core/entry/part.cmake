# The irregular slab tool's entry run over its three pages.
qb_part(LABEL S29-B
  TESTS
    ../tests/entry/yxb_entry_test.cpp
  TEST_FILTER "YxbEntry*")
