# The earth-pressure tool's descriptors, its stand-alone and host runs.
qb_part(LABEL S07-B
  SOURCES
    src/tyl_descriptor.cpp
    src/tyl_entry_run.cpp
    src/tyl_host_run.cpp
  TESTS
    ../tests/entry/tyl_entry_test.cpp
  TEST_FILTER "EtEntry*")
