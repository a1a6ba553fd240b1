# The bearing tool's host-mode calculation, its documents and sketches,
# and the result with the bed-stress exchange file.
qb_part(LABEL S09-C
  SOURCES
    src/czl_host_calc.cpp
    src/czl_host_report.cpp
    src/czl_host_run.cpp
    src/czl_host_sketch.cpp
  TESTS
    ../tests/hostcalc/czl_host_calc_test.cpp
    ../tests/hostcalc/czl_host_run_test.cpp
  TEST_FILTER "CzlHostCalc*:CzlHostRun*")
