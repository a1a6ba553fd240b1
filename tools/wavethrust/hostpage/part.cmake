# Host mode's input page: the tool's own four inputs in one table.
qb_part(LABEL S07-D
  SOURCES
    src/bll_host_page.cpp
  TESTS
    ../tests/hostpage/bll_host_page_test.cpp
  TEST_FILTER "WtHostPage*")
