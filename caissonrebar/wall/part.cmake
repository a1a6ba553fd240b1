# Wall: the wall panel below 1.5L (a plate hinged at its top edge, fixed on
# the other three), the strips above 1.5L and the panel set below it, the
# wall phase with its report tables and diagrams, and the caisson wall
# (joined steel, bar choice, crack check, data and steel files).
qb_part(LABEL S23-C
  SOURCES
    src/wall_span_down.cpp
    src/wall_span_down_draw.cpp
    src/wall_bars.cpp
    src/wall_bars_draw.cpp
    src/wall_phase.cpp
    src/wall_phase_report.cpp
    src/wall_phase_draw.cpp
    src/caisson_wall.cpp
    src/caisson_wall_files.cpp
  TESTS
    ../tests/wall/wall_span_down_test.cpp
    ../tests/wall/wall_span_down_draw_test.cpp
    ../tests/wall/wall_bars_test.cpp
    ../tests/wall/wall_bars_draw_test.cpp
    ../tests/wall/wall_phase_test.cpp
    ../tests/wall/caisson_wall_test.cpp
    ../tests/wall/caisson_wall_e2e_test.cpp
  TEST_FILTER "CrWall*-CrWallUp*:CrWallReport*")
