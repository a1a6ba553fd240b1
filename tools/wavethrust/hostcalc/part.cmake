# Host mode's calculation: every water level and condition, the engineer's
# choices, the write-back into the cross-section, the override step.
qb_part(LABEL S07-D
  SOURCES
    src/bll_host_calc.cpp
    src/bll_host_figures.cpp
    src/bll_host_report.cpp
    src/bll_host_run.cpp
    src/bll_host_summary.cpp
  TESTS
    ../tests/hostcalc/bll_host_calc_test.cpp
    ../tests/hostcalc/bll_host_summary_test.cpp
  TEST_FILTER "WtHostCalc*")
