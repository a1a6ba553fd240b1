# Column input tables: geometry, forces, sketch axis marks, grades and
# options, bar ranges and other settings of a column section.
qb_part(LABEL S17-F
  SOURCES
    src/tab_jihe_zhu.cpp
    src/tab_dingwei.cpp
    src/tab_dengji_zhu.cpp
    src/tab_neirong_zhu.cpp
  TESTS
    ../tests/columntables/column_geometry_table_test.cpp
    ../tests/columntables/column_grade_table_test.cpp
    ../tests/columntables/column_content_table_test.cpp
    ../tests/columntables/column_table_property_test.cpp
  TEST_FILTER "SdColumnTable*")
