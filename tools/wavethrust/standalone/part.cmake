# The stand-alone tool: data and its file, input table and page, the
# calculation with its document and figure, the result and its file.
qb_part(LABEL S07-C
  SOURCES
    src/bll_tool_data.cpp
    src/bll_tool_page.cpp
    src/bll_tool_calc.cpp
    src/bll_tool_report.cpp
    src/bll_tool_sketch.cpp
  TESTS
    ../tests/standalone/bll_tool_test.cpp
  TEST_FILTER "WtStand*")
# Numbers the calculation cannot take, refused before it.
list(APPEND QB_PART_LABELS "RL-2|WtRefused*")
# Periods and bed depths the formulas overflow at, refused before them.
list(APPEND QB_PART_LABELS "RL-5|WtUncomputable*")
# The sheet's text readable where the figure is fitted small.
list(APPEND QB_PART_LABELS "UX-3|WtSheetText*")
