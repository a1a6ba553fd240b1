# What the tool shows: load and support symbols, the input sketch, force diagrams, result figures and the
# calculation document.
qb_part(LABEL S28-C
  SOURCES
    src/ldjx_load_symbol.cpp
    src/ldjx_support_symbol.cpp
    src/ldjx_sketch.cpp
    src/ldjx_sketch_loads.cpp
    src/ldjx_machinery_sketch.cpp
    src/ldjx_diagrams.cpp
    src/ldjx_case_diagram.cpp
    src/ldjx_figures.cpp
    src/ldjx_document.cpp
    src/ldjx_load_pictures.cpp
  TESTS
    ../tests/figures/symbols_test.cpp
    ../tests/figures/sketch_test.cpp
    ../tests/figures/diagrams_test.cpp
    ../tests/figures/document_test.cpp
    ../tests/figures/load_pictures_test.cpp
  TEST_FILTER "LxlSymbols*:LxlSketch*:LxlFigures*:LxlDocument*:LxlHeadless*")

# Every span's extremes labelled whatever the division.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/figures/diagram_labels_test.cpp)
list(APPEND QB_PART_LABELS "FIX-2|LxlDiagramLabels*")

# Every span end's values labelled at their end, whatever the division.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/figures/span_end_labels_test.cpp)
list(APPEND QB_PART_LABELS "FIX-3|LxlSpanEndLabels*")
