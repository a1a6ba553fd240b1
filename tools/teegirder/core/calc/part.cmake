# The calculation and its document.
qb_part(LABEL S31-A
  SOURCES
    src/txl_calc.cpp
  TESTS
    ../tests/calc/txl_calc_test.cpp
  TEST_FILTER "TxlCalc*")

# Values no T-beam has and the sketch of refused data.
list(APPEND QB_PART_LABELS "RL-4|TxlLimits*")
