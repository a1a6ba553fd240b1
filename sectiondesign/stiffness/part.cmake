# Section stiffness and deflection.
qb_part(LABEL S18-B
  SOURCES
    src/js_naodu.cpp
  TESTS
    ../tests/stiffness/stiffness_test.cpp
  TEST_FILTER "CrStiffness*")
