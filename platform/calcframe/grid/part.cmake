# Grids: cells bound to variables, the edit protocol and the table window.
qb_part(LABEL PF-7
  SOURCES
    src/et_cell.cpp
    src/table_wnd.cpp
    src/easy_table.cpp
    src/grid_source.cpp
  TESTS
    tests/grid_fill_test.cpp
    tests/grid_edit_test.cpp
  TEST_FILTER "CfGrid*")
qb_part(LABEL UX-1 TESTS tests/grid_refusal_test.cpp tests/grid_shape_test.cpp
  TEST_FILTER "GridRefusalMessage*:GridShape*")
qb_part(LABEL UX-2 TESTS tests/grid_refusal_box_test.cpp TEST_FILTER "GridRefusalBox*")
list(APPEND QB_PART_LABELS "UX-3|GridPlainRefusal*")
