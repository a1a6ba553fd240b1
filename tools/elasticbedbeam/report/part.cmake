# The two calculation documents of a completed run.
qb_part(LABEL S30-C
  SOURCES
    src/djl_conditions.cpp
    src/djl_documents.cpp
  TESTS
    ../tests/report/documents_test.cpp
  TEST_FILTER "DjlDoc*")
