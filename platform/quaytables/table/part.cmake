# The tools' table base with its row menu, and the outside programs' bases.
qb_part(LABEL PF-7
  SOURCES
    src/mt_table.cpp
  TESTS
    tests/mt_table_test.cpp
  TEST_FILTER "QtbTable*")
