# Numeric utilities of the library: matrices, Newton–Raphson, polynomial
# roots, version comparison, the check report and a rectangle.
qb_part(LABEL S20-B
  SOURCES
    src/numeric_matrix.cpp
    src/numeric_roots.cpp
    src/numeric_misc.cpp
  TESTS
    ../tests/numericutil/numeric_util_test.cpp
  TEST_FILTER "SdNumericUtil*")
