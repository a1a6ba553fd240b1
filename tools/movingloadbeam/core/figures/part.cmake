# What the tool shows: load and support symbols.
qb_part(LABEL S28-C
  SOURCES
    src/ldjx_load_symbol.cpp
    src/ldjx_support_symbol.cpp
  TESTS
    ../tests/figures/symbols_test.cpp
  TEST_FILTER "LxlSymbols*:LxlSketch*:LxlFigures*:LxlDocument*:LxlHeadless*")
