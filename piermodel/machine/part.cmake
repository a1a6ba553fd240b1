# Mobile machinery: machines with their wheels, the plan drawing, elements,
# text records and the two editing tables.
qb_part(LABEL S25-F
  SOURCES
    src/pdqw_liuji.cpp
    src/pdqw_liuji_table.cpp
  TESTS
    ../tests/machine/pdqw_liuji_test.cpp
    ../tests/machine/pdqw_liuji_table_test.cpp
  TEST_FILTER "PmMachine*")
