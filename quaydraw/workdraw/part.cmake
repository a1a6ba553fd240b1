# The work-drawing toolkit of the outside design programs: drawing settings
# and layers with their settings file, the work drawing over a drawing pen,
# reinforcement bars, leader dimensions and tables.
qb_part(LABEL S03-B
  SOURCES
    src/draw_set.cpp
    src/work_draw.cpp
    src/work_draw_bars.cpp
    src/work_draw_leaders.cpp
    src/work_draw_tables.cpp
    src/leader_dims.cpp
  TESTS
    ../tests/workdraw/draw_set_test.cpp
    ../tests/workdraw/work_draw_test.cpp
    ../tests/workdraw/bars_leaders_test.cpp
    ../tests/workdraw/tables_test.cpp
  TEST_FILTER "QdWork*")
