# Root: the caisson member root with its section data, the root block, and
# the operations the slab and walls share.
qb_part(LABEL S23-B
  SOURCES
    src/cx_root.cpp
    src/root_statics.cpp
  TESTS
    ../tests/root/cx_root_test.cpp
  TEST_FILTER "CrRoot*")
