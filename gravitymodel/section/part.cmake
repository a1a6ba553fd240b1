# The section spine of a gravity wharf: the rubble bed and the store of the
# actions computed for the section, and the sum of its seismic forces.
qb_part(LABEL S05-C
  SOURCES
    src/jichuang.cpp
    src/duanmian_hezai.cpp
    src/seismic_sum.cpp
    src/duanmian.cpp
    src/duanmian_update.cpp
    src/duanmian_nodes.cpp
    src/duanmian_resultants.cpp
  TESTS
    ../tests/section/rubble_bed_test.cpp
    ../tests/section/section_actions_test.cpp
    ../tests/section/seismic_sum_test.cpp
    ../tests/section/record_mutation_test.cpp
    ../tests/section/duanmian_test.cpp
    ../tests/section/duanmian_resultants_test.cpp
  TEST_FILTER "GmRubbleBed*:GmSectionActions*:GmSeismicSum*:GmSectionMutation*:GmSection.*:GmSectionResultants*")

# The section file under the fuzzer, seeded with the default section.
function(qb_gravitymodel_section_fuzz part_dir)
  qb_add_fuzz_target(section_fuzz SOURCES ${part_dir}/tools/section_fuzz.cpp LIBS GravityModel
                     CORPUS ${part_dir}/../tests/fixtures/section)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_section_fuzz [[${QB_PART_DIR}]])")
