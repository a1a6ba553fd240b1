# Hollow-core slab holes and pieces, and the deck slab.
qb_part(LABEL S25-D
  SOURCES
    src/pdqw_hole.cpp
    src/pdqw_airslab.cpp
    src/pdqw_airslab_io.cpp
    src/pdqw_airslab_draw.cpp
    src/pdqw_airslab_table.cpp
    src/pdqw_ban.cpp
    src/pdqw_ban_io.cpp
    src/pdqw_ban_draw.cpp
    src/pdqw_ban_table.cpp
  TESTS
    ../tests/slab/pdqw_hole_test.cpp
    ../tests/slab/pdqw_airslab_test.cpp
    ../tests/slab/pdqw_airslab_table_test.cpp
    ../tests/slab/pdqw_ban_test.cpp
    ../tests/slab/pdqw_ban_table_test.cpp
  TEST_FILTER "PmHole*:PmAirSlab*:PmSlab*")
