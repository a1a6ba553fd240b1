# The ship-load input page: the basic page with the berth, water-level,
# wind, current and ship tables, and one parameter page per design ship.
qb_part(LABEL S10-B
  SOURCES
    src/cbhz_berth_tables.cpp
    src/cbhz_ship_table.cpp
    src/cbhz_pages.cpp
  TESTS
    ../tests/pages/pages_test.cpp
  TEST_FILTER "VlPages*")
