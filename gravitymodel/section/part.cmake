# The section spine of a gravity wharf: the rubble bed and the store of the
# actions computed for the section, and the sum of its seismic forces.
qb_part(LABEL S05-C
  SOURCES
    src/jichuang.cpp
    src/jichuang_trench.cpp
    src/duanmian_hezai.cpp
    src/seismic_sum.cpp
    src/duanmian.cpp
    src/duanmian_update.cpp
    src/duanmian_nodes.cpp
    src/duanmian_resultants.cpp
    src/duanmian_draw.cpp
  TESTS
    ../tests/section/rubble_bed_test.cpp
    ../tests/section/section_actions_test.cpp
    ../tests/section/seismic_sum_test.cpp
    ../tests/section/record_mutation_test.cpp
    ../tests/section/duanmian_test.cpp
    ../tests/section/duanmian_resultants_test.cpp
    ../tests/section/duanmian_draw_test.cpp
  TEST_FILTER "GmRubbleBed*:GmSectionActions*:GmSeismicSum*:GmSectionMutation*:GmSection.*:GmSectionResultants*:GmSectionDraw*")

# The section file under the fuzzer, seeded with the default section.
# The review drawing default_section.dxf, written by its test, rendered and
# audited with ezdxf (skipped without python3-ezdxf, except under CI).
function(qb_gravitymodel_section_fuzz part_dir)
  qb_add_fuzz_target(section_fuzz SOURCES ${part_dir}/tools/section_fuzz.cpp LIBS GravityModel
                     CORPUS ${part_dir}/../tests/fixtures/section MAX_LEN 4096)
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME GravityModelSectionReviewWrite
           COMMAND $<TARGET_FILE:GravityModelTests>
                   --gtest_filter=GmSectionDraw.ReviewDrawing:GmSection.FileRoundTripAndReview)
  set_tests_properties(GravityModelSectionReviewWrite PROPERTIES LABELS S05-C FIXTURES_SETUP gravitymodel_section_review)
  add_test(NAME GravityModelSectionReviewRender
           COMMAND $<TARGET_FILE:dxfrender>
                   ${shots}/default_section.dxf ${shots}/default_section.svg --size 2400x1400)
  set_tests_properties(GravityModelSectionReviewRender PROPERTIES LABELS S05-C
                       FIXTURES_REQUIRED gravitymodel_section_review)
  add_test(NAME GravityModelSectionEzdxfAudit
           COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py ${shots}/default_section.dxf
                   --types LINE,DIMENSION,TEXT --texts= --labels=1:1,-14.000,4.700)
  set_tests_properties(GravityModelSectionEzdxfAudit PROPERTIES LABELS S05-C SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED gravitymodel_section_review)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_section_fuzz [[${QB_PART_DIR}]])")
