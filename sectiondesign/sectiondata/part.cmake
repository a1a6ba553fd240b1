# Section data: the beam section record with its user-defined grades, bent-up
# bars and prestress input, the member data file and the grade-table base.
qb_part(LABEL S17-A
  SOURCES
    src/record_reader.cpp
    src/custom_jm_data.cpp
    src/yyl_data_base.cpp
    src/beam_yyl_data.cpp
    src/liang_jm_data.cpp
    src/liang_jm_geometry.cpp
    src/liang_jm_file.cpp
    src/liangjm_file_kind.cpp
    src/tab_custom_rc.cpp
  TESTS
    ../tests/sectiondata/liang_jm_data_test.cpp
    ../tests/sectiondata/liang_jm_geometry_test.cpp
    ../tests/sectiondata/custom_jm_data_test.cpp
    ../tests/sectiondata/yyl_data_test.cpp
    ../tests/sectiondata/liangjm_file_test.cpp
    ../tests/sectiondata/liangjm_versions_test.cpp
    ../tests/sectiondata/tab_custom_rc_test.cpp
  TEST_FILTER "SdBeamData*:SdBeamGeometry*:SdCustomGrades*:SdPrestress.*:SdMemberFile*:SdMemberVersions*:SdTabCustomRC*")

# Names that would read as comment lines.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/sectiondata/text_line_round_trip_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|SdTextLineRoundTrip*")

# The prestress block keeps the steel kind and strength ratio it stores.
list(APPEND QB_PART_LABELS "FIX-2|SdStoredSteelKind*")
list(APPEND QB_PART_LABELS "RL-3|SdRefusedBeamFile*")
list(APPEND QB_PART_LABELS "RL-5|SdRefusedGradeBlock*:SdBeamBlockCountsRefused*:SdBeamPrestressBlockRefused*")
