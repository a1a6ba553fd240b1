# Input tables of beam and slab sections: member type, loads, geometry,
# grades, bar ranges and other settings.
qb_part(LABEL S17-E
  SOURCES
    src/beam_table_fill.cpp
    src/tab_leixing_liang.cpp
    src/tab_hezai_liang.cpp
    src/tab_jihe_liang.cpp
    src/tab_dengji_liang.cpp
    src/tab_gangjin_liang.cpp
  TESTS
    ../tests/inputtables/beam_type_table_test.cpp
    ../tests/inputtables/beam_load_table_test.cpp
    ../tests/inputtables/beam_geometry_table_test.cpp
    ../tests/inputtables/beam_grade_table_test.cpp
  TEST_FILTER "SdBeamTable*")
