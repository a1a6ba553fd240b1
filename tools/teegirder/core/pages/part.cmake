# The basic-information and reinforcement tabs and the input page.
qb_part(LABEL S31-A
  SOURCES
    src/txl_pages.cpp
  TESTS
    ../tests/pages/txl_pages_test.cpp
  TEST_FILTER "TxlPage*")
