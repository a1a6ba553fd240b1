# The basic-information and reinforcement tabs and the input page.
qb_part(LABEL S31-A
  SOURCES
    src/kxb_pages.cpp
  TESTS
    ../tests/pages/kxb_pages_test.cpp
  TEST_FILTER "KxbPage*")
