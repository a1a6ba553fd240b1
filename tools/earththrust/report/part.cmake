# The earth-pressure calculation document.
qb_part(LABEL S07-B
  SOURCES
    src/tyl_report.cpp
    src/tyl_summary.cpp
  TESTS
    ../tests/report/tyl_report_test.cpp
  TEST_FILTER "EtReport*")
