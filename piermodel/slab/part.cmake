# Hollow-core slab holes.
qb_part(LABEL S25-D
  SOURCES
    src/pdqw_hole.cpp
  TESTS
    ../tests/slab/pdqw_hole_test.cpp
  TEST_FILTER "PmHole*")
