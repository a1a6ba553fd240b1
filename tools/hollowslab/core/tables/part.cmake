# The slab and reinforcement tables.
qb_part(LABEL S31-A
  SOURCES
    src/kxb_tables.cpp
  TESTS
    ../tests/tables/kxb_tables_test.cpp
  TEST_FILTER "KxbTable*")
