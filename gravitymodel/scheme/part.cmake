# The backfill on and behind a caisson section.
qb_part(LABEL S05-D
  SOURCES
    src/tianliao.cpp
  TESTS
    ../tests/scheme/tianliao_test.cpp
  TEST_FILTER "GmBackfill*")
