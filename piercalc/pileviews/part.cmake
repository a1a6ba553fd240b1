# The views of one pile calculation: the geometry and soil-layer editing
# tables and the elevation drawing with the section sketch.
qb_part(LABEL S26-C
  SOURCES
    src/zhuang_drawings.cpp
    src/pile_tables.cpp
  TESTS
    ../tests/pileviews/zhuang_drawings_test.cpp
    ../tests/pileviews/pile_tables_test.cpp
  TEST_FILTER "PcPileTables*:PcPileDrawing*")
