# Prestress settings tables: the shared row builders, the settings of a
# column and of a beam, and the beam calculation-content table.
qb_part(LABEL S17-F
  SOURCES
    src/tab_yyl_base.cpp
    src/tab_yyl_zhu.cpp
    src/tab_yyl_liang.cpp
    src/tab_neirong_liang.cpp
  TESTS
    ../tests/prestresstables/column_prestress_table_test.cpp
    ../tests/prestresstables/beam_prestress_table_test.cpp
  TEST_FILTER "SdPrestressTable*")
