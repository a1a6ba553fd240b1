# Input tables of the wharf data and the gravity-wharf structure: geology
# and soil domains.
qb_part(LABEL S04-D
  SOURCES
    src/geology_tables.cpp
    src/grqw_catch.cpp
  TESTS
    ../tests/inputtables/geology_tables_test.cpp
    ../tests/inputtables/grqw_catch_test.cpp
  TEST_FILTER "GmInputTable*:GmPicker*")
