# Wall: the wall panel below 1.5L (a plate hinged at its top edge, fixed on
# the other three), its loads, forces of both directions, steel, cracks and
# block.
qb_part(LABEL S23-C
  SOURCES
    src/wall_span_down.cpp
    src/wall_span_down_draw.cpp
    src/wall_bars.cpp
    src/wall_bars_draw.cpp
  TESTS
    ../tests/wall/wall_span_down_test.cpp
    ../tests/wall/wall_span_down_draw_test.cpp
    ../tests/wall/wall_bars_test.cpp
    ../tests/wall/wall_bars_draw_test.cpp
  TEST_FILTER "CrWallDown*:CrWallBars*")
