# The rectangular caisson: its sizes, input check, record, the run-time call
# into the irregular-caisson dialogs, weights, volumes, 3D solid and views.
qb_part(LABEL S05-B
  SOURCES
    src/juxing_sizes.cpp
    src/juxing_check.cpp
    src/juxing_record.cpp
    src/juxing_run.cpp
    src/juxing_weight.cpp
    src/juxing_solid_parts.cpp
    src/juxing_solid.cpp
    src/juxing_views.cpp
    src/juxing_dims.cpp
  TESTS
    ../tests/caisson/juxing_sizes_test.cpp
    ../tests/caisson/juxing_check_test.cpp
    ../tests/caisson/juxing_record_test.cpp
    ../tests/caisson/juxing_run_test.cpp
    ../tests/caisson/juxing_weight_test.cpp
    ../tests/caisson/juxing_solid_test.cpp
    ../tests/caisson/juxing_views_test.cpp
    ../tests/caisson/juxing_review_test.cpp
  TEST_FILTER "GmRectCaisson*")

# Records refused by their cell counts alone.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/caisson/juxing_cell_count_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|GmCaissonCellCountRecords*")

# Stand-ins of the dialogs library, built beside the tests and never into
# app/ or app/GRQW/: <tests>/caisson_dialogs_stub/CaissonDialogs.so keeps the
# dialogs' contract, <tests>/caisson_dialogs_bare/CaissonDialogs.so lacks the
# export.
function(qb_gravitymodel_caisson_stubs part_dir)
  set(stub_dir ${part_dir}/../tests/caisson/dialogs_stub)
  add_library(gravitymodel_caisson_dialogs_stub MODULE ${stub_dir}/dialogs_stub.cpp)
  target_link_libraries(gravitymodel_caisson_dialogs_stub PRIVATE qb_options GravityModel)
  add_library(gravitymodel_caisson_dialogs_bare MODULE ${stub_dir}/no_export.cpp)
  target_link_libraries(gravitymodel_caisson_dialogs_bare PRIVATE qb_options)
  foreach(module stub bare)
    # Without unique symbols the module really goes when it is freed.
    target_compile_options(gravitymodel_caisson_dialogs_${module} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    set_target_properties(gravitymodel_caisson_dialogs_${module} PROPERTIES
      OUTPUT_NAME CaissonDialogs PREFIX "" SUFFIX ".so"
      LIBRARY_OUTPUT_DIRECTORY ${QB_TEST_DIR}/caisson_dialogs_${module})
  endforeach()
  # The scratch-folder helper of the WinPort tests.
  target_include_directories(GravityModelTests PRIVATE ${PROJECT_SOURCE_DIR}/platform/winport/tests)
  add_dependencies(GravityModelTests gravitymodel_caisson_dialogs_stub gravitymodel_caisson_dialogs_bare)
  target_compile_definitions(GravityModelTests PRIVATE
    CAISSON_DIALOGS_STUB_DIR="${QB_TEST_DIR}/caisson_dialogs_stub/"
    CAISSON_DIALOGS_BARE_DIR="${QB_TEST_DIR}/caisson_dialogs_bare/")

  # The review drawing: written by its test, rendered to SVG and audited
  # with ezdxf (skipped without python3-ezdxf, except under CI).
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME GravityModelCaissonReviewWrite
           COMMAND $<TARGET_FILE:GravityModelTests>
                   --gtest_filter=GmRectCaissonReview.*)
  set_tests_properties(GravityModelCaissonReviewWrite PROPERTIES LABELS S05-B FIXTURES_SETUP gravitymodel_caisson_review)
  add_test(NAME GravityModelCaissonReviewRender
           COMMAND $<TARGET_FILE:dxfrender>
                   ${shots}/caisson_default.dxf ${shots}/caisson_default.svg --size 2400x1400)
  set_tests_properties(GravityModelCaissonReviewRender PROPERTIES LABELS S05-B
                       FIXTURES_REQUIRED gravitymodel_caisson_review)
  add_test(NAME GravityModelCaissonEzdxfAudit
           COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py ${shots}/caisson_default.dxf
                   --types LINE,DIMENSION,TEXT --texts= --labels=1-1,2-2,3-3,前壁)
  set_tests_properties(GravityModelCaissonEzdxfAudit PROPERTIES LABELS S05-B SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED gravitymodel_caisson_review)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_caisson_stubs [[${QB_PART_DIR}]])")
