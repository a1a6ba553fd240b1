# Marks and diagrams of the sketches: elevation and water-level marks, the
# water sign, polygons, earth-pressure and distributed-load diagrams, the
# aligned dimension and the colour ramp.
qb_part(LABEL S03-A
  SOURCES
    src/elevation_marks.cpp
    src/load_diagrams.cpp
    src/dimension.cpp
    src/colour_ramp.cpp
  TESTS
    ../tests/marks/elevation_marks_test.cpp
    ../tests/marks/load_diagrams_test.cpp
    ../tests/marks/dimension_colour_test.cpp
    ../tests/marks/marks_fixture.cpp
  TEST_FILTER "QdMarks*")

# The review drawing: written by a tool, audited by ezdxf, rendered to
# <build>/screenshots/quaydraw_marks.png.
function(qb_quaydraw_marks_fixture part_dir tests_dir)
  add_executable(quaydraw_marks_fixture ${part_dir}/tools/marks_fixture_main.cpp ${tests_dir}/marks/marks_fixture.cpp)
  set_target_properties(quaydraw_marks_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_include_directories(quaydraw_marks_fixture PRIVATE ${tests_dir})
  target_link_libraries(quaydraw_marks_fixture PRIVATE qb_options QuayDraw)

  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME QuayDrawMarksDir COMMAND ${CMAKE_COMMAND} -E make_directory ${shots})
  set_tests_properties(QuayDrawMarksDir PROPERTIES LABELS S03-A FIXTURES_SETUP quaydraw_marks_dir)
  add_test(NAME QuayDrawMarksWrite
           COMMAND $<TARGET_FILE:quaydraw_marks_fixture> ${shots}/quaydraw_marks.dxf)
  set_tests_properties(QuayDrawMarksWrite PROPERTIES LABELS S03-A FIXTURES_SETUP quaydraw_marks
                       FIXTURES_REQUIRED quaydraw_marks_dir)

  add_test(NAME QuayDrawMarksEzdxfAudit
           COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                   ${shots}/quaydraw_marks.dxf --types LINE,TEXT,SOLID,DIMENSION --texts 设计高水位,-0.600,3.500)
  set_tests_properties(QuayDrawMarksEzdxfAudit PROPERTIES LABELS S03-A SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED quaydraw_marks)
  add_test(NAME QuayDrawMarksRenderReview
           COMMAND $<TARGET_FILE:dxfrender>
                   ${shots}/quaydraw_marks.dxf ${shots}/quaydraw_marks.png --size 2200x1400)
  set_tests_properties(QuayDrawMarksRenderReview PROPERTIES LABELS S03-A FIXTURES_REQUIRED quaydraw_marks)
endfunction()
cmake_language(EVAL CODE
  "cmake_language(DEFER CALL qb_quaydraw_marks_fixture [[${QB_PART_DIR}]] [[${QB_PART_DIR}/../tests]])")
