# The beam data object and its file, the span section with its sketch, the
# reinforcement options with the section-design bundle, the load and crane
# records.
qb_part(LABEL S30-A
  SOURCES
    src/djl_jie_mian.cpp
    src/djl_jie_mian_draw.cpp
    src/djl_he_zai.cpp
    src/djl_pei_jin.cpp
    src/djl_kua.cpp
    src/djl_data.cpp
    src/djl_data_file.cpp
    src/djl_division.cpp
    src/djl_tables.cpp
    src/djl_dialogs.cpp
  TESTS
    ../tests/model/section_test.cpp
    ../tests/model/data_file_test.cpp
    ../tests/model/division_test.cpp
    ../tests/model/bundle_test.cpp
    ../tests/model/tables_test.cpp
    ../tests/model/section_dialog_test.cpp
  TEST_FILTER "Djl*-DjlSolve*:DjlRun*:DjlRanges*:DjlDoc*:DjlSketch*:DjlDiagram*:DjlEntry*:DjlPages*:DjlCraneRun*:DjlCraneWalk*:DjlShellRun*:DjlShellBack*:DjlLastConnection*:DjlCountsKept*")
qb_part(LABEL UX-2
  TESTS
    ../tests/model/last_connection_test.cpp
  TEST_FILTER "DjlLastConnection*")
# Counts refused on their line and lines left after the last crane.
list(APPEND QB_PART_LABELS "RL-5|DjlCountsKept*")
