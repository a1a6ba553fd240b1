# The calculation, its document and the slab's own shear check.
qb_part(LABEL S31-A
  SOURCES
    src/kxb_calc.cpp
    src/kxb_shear.cpp
  TESTS
    ../tests/calc/kxb_calc_test.cpp
  TEST_FILTER "KxbCalc*:KxbShear*")

# Values no slab has, the sketch of refused data, the tables' fills.
list(APPEND QB_PART_LABELS "RL-4|KxbLimits*")
