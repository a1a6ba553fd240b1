# The ship-load tool's descriptors, its stand-alone and host runs.
qb_part(LABEL S10-B
  SOURCES
    src/cbhz_entry.cpp
  TESTS
    ../tests/entry/entry_test.cpp
  TEST_FILTER "VlEntry*")
