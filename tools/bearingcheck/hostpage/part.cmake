# The bearing tool's host-mode pages and the combination dialog.
qb_part(LABEL S09-C
  SOURCES
    src/czl_host_pages.cpp
  TESTS
    ../tests/hostpage/czl_host_pages_test.cpp
  TEST_FILTER "CzlHostPage*")
