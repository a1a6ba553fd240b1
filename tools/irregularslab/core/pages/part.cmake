# The irregular slab's grids bound to the slab data: the list grids of
# corners and loads with their row menus, the grids of single values, of
# drawing settings and the reinforcement result table; the edge a pick in
# the figure page's sketch names; the mesh-division and quick coordinate
# dialogs; the input page with its geometry, load and parameter tabs; the
# figure page with its reinforcement tabs; the table page.
qb_part(LABEL S29-D
  SOURCES
    src/yxb_list_grids.cpp
    src/yxb_object_grids.cpp
    src/yxb_display_grids.cpp
    src/yxb_edge_pick.cpp
    src/yxb_mesh_dialog.cpp
    src/yxb_coordinate_dialog.cpp
    src/yxb_geometry_page.cpp
    src/yxb_load_pages.cpp
    src/yxb_input_page.cpp
    src/yxb_figure_page.cpp
    src/yxb_table_page.cpp
    src/yxb_pictures.cpp
  TESTS
    ../tests/pages/yxb_list_grids_test.cpp
    ../tests/pages/yxb_object_grids_test.cpp
    ../tests/pages/yxb_display_grids_test.cpp
    ../tests/pages/yxb_edge_pick_test.cpp
    ../tests/pages/yxb_mesh_dialog_test.cpp
    ../tests/pages/yxb_coordinate_dialog_test.cpp
    ../tests/pages/yxb_geometry_page_test.cpp
    ../tests/pages/yxb_load_pages_test.cpp
    ../tests/pages/yxb_input_page_test.cpp
    ../tests/pages/yxb_figure_page_test.cpp
    ../tests/pages/yxb_table_page_test.cpp
  TEST_FILTER "YxbGrid*:YxbDialog*:YxbPage*")
