# The input page with its three tabs and copy dialogs, and the figure and
# table pages of the shell.
qb_part(LABEL S28-D
  SOURCES
    src/ldjx_templates.cpp
    src/ldjx_span_range_dialog.cpp
    src/ldjx_input_page.cpp
    src/ldjx_geometry_tab.cpp
    src/ldjx_loads_tab.cpp
    src/ldjx_machinery_tab.cpp
    src/ldjx_result_pages.cpp
  TESTS
    ../tests/pages/input_page_test.cpp
    ../tests/pages/geometry_tab_test.cpp
    ../tests/pages/loads_tab_test.cpp
    ../tests/pages/result_pages_test.cpp
  TEST_FILTER "LxlPage*:LxlGeometryTab*:LxlLoadsTab*:LxlMachineryTab*:LxlResultPages*")
