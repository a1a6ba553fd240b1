# Pile type records and their table, the row finder of the
# property lists, and the pile database lookups, which load ShaftCatalog
# by absolute path at each call (the exports it implements are frozen in
# shaft_catalog_abi.h).
qb_part(LABEL S25-B
  SOURCES
    src/pile_specification.cpp
    src/pile_specification_table.cpp
    src/find_next_item.cpp
    src/pile_database.cpp
  TESTS
    ../tests/pilespec/pile_specification_test.cpp
    ../tests/pilespec/pile_database_test.cpp
  TEST_FILTER "PmPileSpec*")
