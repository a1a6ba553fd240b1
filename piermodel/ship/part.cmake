# The design ship with its loading states and table, and the ship loads
# with their coefficient tables, formulas and the side-file record.
qb_part(LABEL S25-F
  SOURCES
    src/pdqw_ship.cpp
    src/pdqw_ship_table.cpp
    src/pdqw_cbhz_formulas.cpp
    src/pdqw_cbhz_io.cpp
  TESTS
    ../tests/ship/pdqw_ship_test.cpp
    ../tests/ship/pdqw_ship_table_test.cpp
    ../tests/ship/pdqw_cbhz_test.cpp
  TEST_FILTER "PmShip*:PmShipLoad*")
