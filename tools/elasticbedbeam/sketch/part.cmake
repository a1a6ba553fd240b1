# The input sketches, the drawing symbols and the result diagrams.
qb_part(LABEL S30-C
  SOURCES
    src/djl_symbols.cpp
    src/djl_beam_draw.cpp
    src/djl_input_sketch.cpp
    src/djl_diagram.cpp
    src/djl_result_figures.cpp
  TESTS
    ../tests/sketch/sketch_test.cpp
    ../tests/sketch/diagram_test.cpp
  TEST_FILTER "DjlSketch*:DjlDiagram*")
