# The stability tool's descriptors, default example and runs.
qb_part(LABEL S08-C
  SOURCES
    src/ztwd_descriptor.cpp
    src/ztwd_entry_run.cpp
  TESTS
    ../tests/entry/zt_entry_test.cpp
  TEST_FILTER "ZtEntry*")
