# The host-mode settlement calculation, its result and its document.
qb_part(LABEL S09-B
  SOURCES
    src/cj_host_calc.cpp
    src/cj_host_report.cpp
  TESTS ../tests/hostcalc/cj_host_calc_test.cpp
  TEST_FILTER "CjHostCalc*:CjHostReport*")
