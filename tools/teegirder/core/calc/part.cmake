# The calculation and its document.
qb_part(LABEL S31-A
  SOURCES
    src/txl_calc.cpp
  TESTS
    ../tests/calc/txl_calc_test.cpp
  TEST_FILTER "TxlCalc*")
