# Slab: the caisson slab's span (a box-cell row or the front toe), its
# forces, section design, crack checks, report rows and block.
qb_part(LABEL S23-D
  SOURCES
    src/slab_span.cpp
    src/slab_span_report.cpp
    src/slab_span_draw.cpp
  TESTS
    ../tests/slab/slab_span_test.cpp
    ../tests/slab/slab_span_draw_test.cpp
  TEST_FILTER "CrSlabSpan*")
