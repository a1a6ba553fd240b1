# Slab: the caisson slab's span (a box-cell row or the front toe) with its
# forces, section design, crack checks, report rows, drawings and block,
# the slab combination with its tables and diagrams, and the caisson slab
# (joined steel, bar choice, crack checks, data and steel files).
qb_part(LABEL S23-D
  SOURCES
    src/slab_span.cpp
    src/slab_span_report.cpp
    src/slab_span_draw.cpp
    src/slab_comb_report.cpp
    src/slab_comb_draw.cpp
    src/caisson_slab.cpp
    src/caisson_slab_files.cpp
    src/caisson_slab_report.cpp
  TESTS
    ../tests/slab/slab_span_test.cpp
    ../tests/slab/slab_span_draw_test.cpp
    ../tests/slab/slab_comb_test.cpp
    ../tests/slab/caisson_slab_test.cpp
    ../tests/slab/caisson_slab_report_test.cpp
  TEST_FILTER "CrSlab*")
