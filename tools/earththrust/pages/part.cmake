# The earth-pressure tool's input page, its sub-pages and their tables.
qb_part(LABEL S07-B
  SOURCES
    src/tyl_tables.cpp
    src/tyl_sub_pages.cpp
    src/tyl_input_page.cpp
  TESTS
    ../tests/pages/tyl_pages_test.cpp
  TEST_FILTER "EtPage*")
qb_part(LABEL UX-1 TESTS ../tests/pages/load_units_test.cpp TEST_FILTER "EtLoadUnits*")
list(APPEND QB_PART_LABELS "RL-5|EtKeptAsShown*")
