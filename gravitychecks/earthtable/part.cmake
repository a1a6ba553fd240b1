# The grid in which an earth-pressure layer list is edited and reported.
qb_part(LABEL S07-B
  SOURCES
    src/tyl_tuceng_table.cpp
  TESTS
    ../tests/earthtable/tyl_tuceng_table_test.cpp
  TEST_FILTER "GcLayerTable*")
