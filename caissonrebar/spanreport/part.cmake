# Span report: the design span's rows of the calculation report tables, its
# load diagram and slab plan, and the canvas settings of the caisson
# drawings (dimension style, fixed-support edge, load display fields).
qb_part(LABEL S23-C
  SOURCES
    src/drawing_settings.cpp
    src/span_tables.cpp
    src/span_drawings.cpp
  TESTS
    ../tests/spanreport/span_tables_test.cpp
    ../tests/spanreport/span_drawings_test.cpp
  TEST_FILTER "CrSpanReport*")
