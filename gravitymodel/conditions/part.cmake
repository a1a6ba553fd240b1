# Design conditions of the wharf: the wave with its wave length.
qb_part(LABEL S04-C
  SOURCES
    src/bo_lang.cpp
  TESTS
    ../tests/conditions/bo_lang_test.cpp
  TEST_FILTER "GmConditions*")
