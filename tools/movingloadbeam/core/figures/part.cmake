# What the tool shows: load and support symbols, the input sketch.
qb_part(LABEL S28-C
  SOURCES
    src/ldjx_load_symbol.cpp
    src/ldjx_support_symbol.cpp
    src/ldjx_sketch.cpp
    src/ldjx_sketch_loads.cpp
  TESTS
    ../tests/figures/symbols_test.cpp
    ../tests/figures/sketch_test.cpp
  TEST_FILTER "LxlSymbols*:LxlSketch*:LxlFigures*:LxlDocument*:LxlHeadless*")
