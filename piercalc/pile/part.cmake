# The pile calculation's exchange with the bent calculation: the force
# record of one load combination at one pile.
qb_part(LABEL S26-B
  SOURCES
    src/pai_jia_nei_li_data.cpp
  TESTS
    ../tests/pile/pai_jia_nei_li_data_test.cpp
  TEST_FILTER "PcPileExchange*")
