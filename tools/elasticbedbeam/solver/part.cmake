# The calculation: the foundation element and its solver on the horizontal
# 2D model.
qb_part(LABEL S30-B
  SOURCES
    src/ele_di_ji_h2d.cpp
    src/fem_di_ji_h2d.cpp
  TESTS
    ../tests/solver/foundation_element_test.cpp
  TEST_FILTER "DjlSolve*")
