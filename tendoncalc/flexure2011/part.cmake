# The flexural member by JTS 151-2011: coefficients, preparation, losses
# and the checks of the edition.
qb_part(LABEL S22-C
  SOURCES
    src/wanqu_2011_params.cpp
    src/wanqu_2011_checks.cpp
  TESTS
    ../tests/flexure2011/wanqu_2011_test.cpp
  TEST_FILTER "Tc2011*")
