# Design conditions of the wharf: ship, wave with its wave length, water
# level, current, wind, ice and seismic data.
qb_part(LABEL S04-C
  SOURCES
    src/bo_lang.cpp
    src/design_conditions.cpp
  TESTS
    ../tests/conditions/bo_lang_test.cpp
    ../tests/conditions/design_conditions_test.cpp
  TEST_FILTER "GmConditions*")
