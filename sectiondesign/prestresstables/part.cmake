# Prestress settings tables: the shared row builders and the settings of a
# column.
qb_part(LABEL S17-F
  SOURCES
    src/tab_yyl_base.cpp
    src/tab_yyl_zhu.cpp
  TESTS
    ../tests/prestresstables/column_prestress_table_test.cpp
  TEST_FILTER "SdPrestressTable*")
