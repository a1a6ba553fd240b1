# The grids that edit combinations and list base-pressure load items.
qb_part(LABEL S06-D
  SOURCES
    src/table_cells.cpp
    src/comb_para_table.cpp
    src/action_table.cpp
    src/combination_list_table.cpp
    src/wd_res_load_table.cpp
  TESTS
    ../tests/actiontables/action_tables_test.cpp
  TEST_FILTER "GcActTable*")
