# The shared model functions: number lists and their texts, stacked
# rectangles and polygon moments, clamped interpolation, axis spacing texts,
# number lines in text records, and the elevation and water-level marks.
qb_part(LABEL S25-A
  SOURCES
    src/number_lists.cpp
    src/zhou_xian.cpp
    src/section_integrals.cpp
    src/record_lines.cpp
    src/level_marks.cpp
  TESTS
    ../tests/functions/number_lists_test.cpp
    ../tests/functions/section_integrals_test.cpp
    ../tests/functions/record_lines_test.cpp
    ../tests/functions/level_marks_test.cpp
  TEST_FILTER "PmFunctions*")
