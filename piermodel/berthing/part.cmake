# Bollards on the deck.
qb_part(LABEL S25-D
  SOURCES
    src/pdqw_xichuanzhu.cpp
  TESTS
    ../tests/berthing/pdqw_xichuanzhu_test.cpp
  TEST_FILTER "PmBollard*")
