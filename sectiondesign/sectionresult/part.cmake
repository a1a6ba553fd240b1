# Section results: the capacity-check passage with its formula pictures, the
# section result records, the beam section result with its result file, and
# the section sketch of the beam data.
qb_part(LABEL S17-D
  SOURCES
    src/capacity_doc.cpp
    src/liang_jm_result.cpp
    src/liang_jm_sketch.cpp
    src/liang_jm_result_sketch.cpp
  TESTS
    ../tests/sectionresult/capacity_doc_test.cpp
    ../tests/sectionresult/section_result_test.cpp
    ../tests/sectionresult/result_file_test.cpp
    ../tests/sectionresult/section_sketch_test.cpp
    ../tests/sectionresult/result_sketch_test.cpp
  TEST_FILTER "SdCapacityDoc*:SdSectionResult*:SdResultFile*:SdSketch*")
