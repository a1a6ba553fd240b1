# The stability tool's detailed slice table and its legend.
qb_part(LABEL S08-B
  SOURCES
    src/ztwd_tu_tiao_table.cpp
    src/ztwd_input_tables.cpp
    src/ztwd_shi_jian_table.cpp
  TESTS
    ../tests/tables/zt_table_test.cpp
    ../tests/tables/zt_input_table_test.cpp
  TEST_FILTER "ZtTable*")
