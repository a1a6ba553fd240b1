# Berthing members with their corbels and table, and bollards on the deck.
qb_part(LABEL S25-D
  SOURCES
    src/pdqw_kcgj.cpp
    src/pdqw_kcgj_io.cpp
    src/pdqw_kcgj_table.cpp
    src/pdqw_xichuanzhu.cpp
  TESTS
    ../tests/berthing/pdqw_kcgj_test.cpp
    ../tests/berthing/pdqw_kcgj_table_test.cpp
    ../tests/berthing/pdqw_xichuanzhu_test.cpp
  TEST_FILTER "PmBerthing*:PmBollard*")
