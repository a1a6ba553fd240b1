# Input tables of the wharf data and the gravity-wharf structure: geology
# and soil domains, design data, operating conditions and cranes, the
# structure, and the section picker.
qb_part(LABEL S04-D
  SOURCES
    src/geology_tables.cpp
    src/grqw_catch.cpp
    src/design_tables.cpp
    src/condition_tables.cpp
    src/structure_tables.cpp
  TESTS
    ../tests/inputtables/geology_tables_test.cpp
    ../tests/inputtables/grqw_catch_test.cpp
    ../tests/inputtables/design_tables_test.cpp
    ../tests/inputtables/condition_tables_test.cpp
    ../tests/inputtables/structure_tables_test.cpp
  TEST_FILTER "GmInputTable*:GmPicker*")
