# The bottom-flow tool: data and its file, input table and page, the
# velocity with its document, the result and the stand-alone run.
qb_part(LABEL S10-C
  SOURCES
    src/qdls_data.cpp
    src/qdls_page.cpp
    src/qdls_calc.cpp
  TESTS
    ../tests/core/qdls_test.cpp
  TEST_FILTER "Qdls*")
