# Column section drawings: the section with its stirrups, the bars with
# their dimensions, axes and labels, the row labels and the bar positions
# the drawings read.
qb_part(LABEL S21-D
  SOURCES
    src/zhujm_section_drawing.cpp
    src/zhujm_bar_drawing.cpp
    src/zhujm_row_labels.cpp
    src/zhujm_bar_positions.cpp
  TESTS
    ../tests/columndraw/zhujm_section_drawing_test.cpp
    ../tests/columndraw/zhujm_bar_labels_test.cpp
  TEST_FILTER "SdColumnDraw*")
