# Silo pressure of the fill in caisson cells (Janssen), a library service.
qb_part(LABEL S06-E
  SOURCES
    src/zhucang.cpp
  TESTS
    ../tests/silo/zhucang_test.cpp
  TEST_FILTER "GcSilo*")
