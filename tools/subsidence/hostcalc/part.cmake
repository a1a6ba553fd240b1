# The host-mode settlement calculation, its result, its document and the
# host entry's run.
qb_part(LABEL S09-B
  SOURCES
    src/cj_host_calc.cpp
    src/cj_host_fill.cpp
    src/cj_host_report.cpp
    src/cj_host_run.cpp
  TESTS
    ../tests/hostcalc/cj_host_calc_test.cpp
    ../tests/hostcalc/cj_host_run_test.cpp
  TEST_FILTER "CjHostCalc*:CjHostRun*")
