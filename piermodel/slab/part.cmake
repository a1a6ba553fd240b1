# Hollow-core slab holes and pieces.
qb_part(LABEL S25-D
  SOURCES
    src/pdqw_hole.cpp
    src/pdqw_airslab.cpp
    src/pdqw_airslab_io.cpp
    src/pdqw_airslab_draw.cpp
  TESTS
    ../tests/slab/pdqw_hole_test.cpp
    ../tests/slab/pdqw_airslab_test.cpp
  TEST_FILTER "PmHole*:PmAirSlab*")
