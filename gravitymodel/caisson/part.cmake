# The rectangular caisson: its sizes, input check and record.
qb_part(LABEL S05-B
  SOURCES
    src/juxing_sizes.cpp
    src/juxing_check.cpp
    src/juxing_record.cpp
  TESTS
    ../tests/caisson/juxing_sizes_test.cpp
    ../tests/caisson/juxing_check_test.cpp
    ../tests/caisson/juxing_record_test.cpp
  TEST_FILTER "GmRectCaisson*")
