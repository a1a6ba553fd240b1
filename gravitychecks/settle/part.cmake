# Settlement kernel: additional stress under strip, line and horizontal
# loads.
qb_part(LABEL S06-C
  SOURCES
    src/additional_stress.cpp
  TESTS
    ../tests/settle/settle_test_support.cpp
    ../tests/settle/additional_stress_test.cpp
  TEST_FILTER "GcSettle*")
