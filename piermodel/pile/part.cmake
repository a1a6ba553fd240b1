# The pile: type, geometry, sections along its length, self-weight,
# description, drawings, 3D solid, XML element and text record; and its
# editing table, which takes PHC and large tubular sections from the pile
# database.
qb_part(LABEL S25-B
  SOURCES
    src/pdqw_zhuang.cpp
    src/pdqw_zhuang_io.cpp
    src/pdqw_zhuang_draw.cpp
    src/pdqw_zhuang_table.cpp
  TESTS
    ../tests/pile/pdqw_zhuang_test.cpp
    ../tests/pile/pdqw_zhuang_io_test.cpp
    ../tests/pile/pdqw_zhuang_table_test.cpp
  TEST_FILTER "PmPile*-PmPileSpec*")

# The submerged length clamped to the pile.
list(APPEND QB_PART_LABELS "FIX-3|PmSubmergedPile*")
