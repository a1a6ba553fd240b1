# The input grids through which the engineer edits the beam, and the
# figure-settings grid of the table page with the query.
qb_part(LABEL S28-C
  SOURCES
    src/ldjx_grid_cells.cpp
    src/ldjx_span_grids.cpp
    src/ldjx_span_commands.cpp
    src/ldjx_design_grids.cpp
    src/ldjx_load_grids.cpp
    src/ldjx_machinery_grid.cpp
    src/ldjx_tu_xing_grid.cpp
  TESTS
    ../tests/grids/grids_test.cpp
    ../tests/grids/tu_xing_grid_test.cpp
  TEST_FILTER "LxlGrids*")
