# Element drawings as a whole: what every drawn element class draws for each
# kind and what it leaves on the canvas.
qb_part(LABEL S13-D
        TESTS ../tests/drawings/drawing_nodes.cpp
              ../tests/drawings/plate_line_labels_test.cpp
              ../tests/drawings/kind_table_test.cpp
              ../tests/drawings/space_beam_diagrams_test.cpp
              ../tests/drawings/element_rows_test.cpp
        TEST_FILTER "FemDrawings*")

# The review tool draws the beams, the space frame, the membranes and the
# plates into <build>/screenshots/ and compares their entity logs with the
# golden files beside the tests (--update rewrites them); each drawing is
# audited with ezdxf (required under CI) and rendered for review.
function(qb_elemsolver_drawings_review part_dir)
  set(tests ${part_dir}/../tests)
  add_executable(elemsolver_drawings_fixture ${part_dir}/tools/elemsolver_drawings_fixture.cpp
                 ${tests}/support/dense_assembler.cpp ${tests}/drawings/drawing_nodes.cpp
                 ${tests}/symbols/entity_log.cpp)
  set_target_properties(elemsolver_drawings_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_include_directories(elemsolver_drawings_fixture PRIVATE ${tests})
  target_link_libraries(elemsolver_drawings_fixture PRIVATE qb_options ElemSolverObjects CalcFrame WinPort)
  if(NOT TARGET ElemSolverTests)
    return()
  endif()
  add_dependencies(ElemSolverTests elemsolver_drawings_fixture dxfrender)
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME FemDrawingsReviewFixture
           COMMAND $<TARGET_FILE:elemsolver_drawings_fixture>
                   ${shots} ${tests}/drawings/golden)
  set_tests_properties(FemDrawingsReviewFixture PROPERTIES LABELS S13-D FIXTURES_SETUP fem_drawings_review)
  # The entity kinds and a few labels each drawing must hold.
  foreach(drawing IN ITEMS "fem_beams|LINE,POLYLINE,SOLID,TEXT|5000.0,-20.00,37.12,-35.89"
                           "fem_beam3d|LINE,POLYLINE,SOLID,TEXT|(1),(4)" "fem_membranes|LINE,CIRCLE,SOLID,TEXT|10.00"
                           "fem_plates|LINE,CIRCLE,SOLID,TEXT|4.00")
    string(REPLACE "|" ";" parts "${drawing}")
    list(GET parts 0 name)
    list(GET parts 1 types)
    list(GET parts 2 texts)
    add_test(NAME FemDrawingsEzdxf_${name}
             COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                     ${shots}/${name}.dxf --types ${types} --texts ${texts})
    set_tests_properties(FemDrawingsEzdxf_${name} PROPERTIES LABELS S13-D SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED fem_drawings_review)
    add_test(NAME FemDrawingsRender_${name}
             COMMAND $<TARGET_FILE:dxfrender>
                     ${shots}/${name}.dxf ${shots}/${name}.png --size 1600x1600)
    set_tests_properties(FemDrawingsRender_${name} PROPERTIES LABELS S13-D FIXTURES_REQUIRED fem_drawings_review)
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_elemsolver_drawings_review [[${QB_PART_DIR}]])")
