# Parts of a caisson section: the structure and caisson bases, the cover
# slab, corbels and toes, the breast wall with its hole and trench, and the
# empty space of a cell with its fill, and wall openings.
qb_part(LABEL S05-A
  SOURCES
    src/gaiban.cpp
    src/niutui.cpp
    src/xiongqiang.cpp
    src/rect_cell.cpp
    src/cell_fill.cpp
    src/opening_shapes.cpp
    src/wall_opens.cpp
  TESTS
    ../tests/caissonparts/slab_corbel_toe_test.cpp
    ../tests/caissonparts/breast_wall_test.cpp
    ../tests/caissonparts/rect_cell_test.cpp
    ../tests/caissonparts/cell_fill_test.cpp
    ../tests/caissonparts/review_and_garbage_test.cpp
    ../tests/caissonparts/wall_opens_test.cpp
  TEST_FILTER "GmCaissonBase*:GmCoverSlab*:GmCorbel*:GmToe*:GmBreastWall*:GmCell*:GmCaissonReview*:GmOpening*")
