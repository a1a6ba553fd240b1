# The stand-alone bearing-capacity tool: data and its file, the grids and
# the page, the calculation with its document and figure, the result.
qb_part(LABEL S09-C
  SOURCES
    src/czl_tool_data.cpp
    src/czl_tables.cpp
    src/czl_tool_page.cpp
    src/czl_tool_calc.cpp
    src/czl_tool_report.cpp
  TESTS
    ../tests/standalone/czl_tool_calc_test.cpp
    ../tests/standalone/czl_tool_page_test.cpp
  TEST_FILTER "CzlStand*")
list(APPEND QB_PART_LABELS "RL-3|CzlRefused*")
list(APPEND QB_PART_LABELS "UX-3|CzlPlainRefusal*")
list(APPEND QB_PART_LABELS "FIX-3|CzlCellNames*")
list(APPEND QB_PART_LABELS "RL-5|CzlUncomputable*")
