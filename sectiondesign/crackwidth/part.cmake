# Crack width by both editions.
qb_part(LABEL S18-D
  SOURCES
    src/js_liefen.cpp
    src/js_liefen_2011.cpp
  TESTS
    ../tests/crackwidth/crack_width_test.cpp
  TEST_FILTER "CrCrack*")
