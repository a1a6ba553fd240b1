# Prestress settings tables: the shared row builders, the settings of a
# column and of a beam, the beam calculation-content table, the
# cross-beam section and the bent-up bars.
qb_part(LABEL S17-F
  SOURCES
    src/tab_yyl_base.cpp
    src/tab_yyl_zhu.cpp
    src/tab_yyl_liang.cpp
    src/tab_neirong_liang.cpp
    src/tab_cross_beam.cpp
    src/tab_yyl.cpp
  TESTS
    ../tests/prestresstables/column_prestress_table_test.cpp
    ../tests/prestresstables/beam_prestress_table_test.cpp
    ../tests/prestresstables/cross_beam_table_test.cpp
    ../tests/prestresstables/tendon_table_test.cpp
    ../tests/prestresstables/prestress_table_property_test.cpp
  TEST_FILTER "SdPrestressTable*")
