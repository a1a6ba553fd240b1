# The floating-stability tool's input page and its two sub-pages.
qb_part(LABEL S10-C
  SOURCES
    src/fywd_pages.cpp
  TESTS
    ../tests/pages/fywd_pages_test.cpp
  TEST_FILTER "FywdPages*")
