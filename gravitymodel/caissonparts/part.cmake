# Parts of a caisson section: the structure and caisson bases, the cover
# slab, corbels and toes, and the breast wall with its hole and trench.
qb_part(LABEL S05-A
  SOURCES
    src/gaiban.cpp
    src/niutui.cpp
    src/xiongqiang.cpp
  TESTS
    ../tests/caissonparts/slab_corbel_toe_test.cpp
    ../tests/caissonparts/breast_wall_test.cpp
  TEST_FILTER "GmCaissonBase*:GmCoverSlab*:GmCorbel*:GmToe*:GmBreastWall*")
