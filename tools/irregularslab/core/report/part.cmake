# The irregular slab's result figures and calculation document.
qb_part(LABEL S29-C
  SOURCES
    src/yxb_figures.cpp
    src/yxb_document.cpp
  TESTS
    ../tests/report/yxb_figures_test.cpp
    ../tests/report/yxb_report_test.cpp
  TEST_FILTER "YxbFigures*:YxbReport*")
