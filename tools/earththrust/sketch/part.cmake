# The result figures and the report diagrams of the earth-pressure tool.
qb_part(LABEL S07-B
  SOURCES
    src/profile_diagram.cpp
    src/result_sketch.cpp
  TESTS
    ../tests/sketch/result_sketch_test.cpp
  TEST_FILTER "EtSketch*")
qb_part(LABEL UX-1 TESTS ../tests/sketch/figure_legend_test.cpp TEST_FILTER "EtFigureLegend*")
