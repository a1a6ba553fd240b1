# Column section drawings: the section with its stirrups, the bars with
# their dimensions, axes and labels, the row labels and the bar positions
# the drawings read.
qb_part(LABEL S21-D
  SOURCES
    src/zhujm_section_drawing.cpp
    src/zhujm_bar_drawing.cpp
    src/zhujm_row_labels.cpp
    src/zhujm_bar_positions.cpp
  TESTS
    ../tests/columndraw/zhujm_section_drawing_test.cpp
    ../tests/columndraw/zhujm_bar_labels_test.cpp
  TEST_FILTER "SdColumnDraw*")

# The review tool draws four sections into <build>/screenshots/ and
# compares their entity dumps with the golden files beside the tests
# (--update rewrites them); each drawing is audited with ezdxf (skipped
# without python3-ezdxf, except under CI) and rendered for review.
function(qb_columndraw_review part_dir)
  add_executable(zhujm_section_fixture ${part_dir}/tools/zhujm_section_fixture.cpp)
  set_target_properties(zhujm_section_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_include_directories(zhujm_section_fixture PRIVATE ${part_dir}/../tests)
  target_link_libraries(zhujm_section_fixture PRIVATE qb_options SectionDesign CalcFrame DrawPens WinPort)
  if(NOT TARGET SectionDesignTests)
    return()
  endif()
  add_dependencies(SectionDesignTests zhujm_section_fixture dxfrender)
  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME ZhuJMSectionFixture
           COMMAND $<TARGET_FILE:zhujm_section_fixture>
                   ${shots} ${part_dir}/../tests/columndraw/golden)
  set_tests_properties(ZhuJMSectionFixture PROPERTIES LABELS S21-D FIXTURES_SETUP zhujm_section_fixture)
  # The axis labels and parts of the notations each drawing must hold.
  foreach(drawing IN ITEMS "zhujm_rect_dir1|A,1,@100(1),25,20" "zhujm_rect_dir0|A,1,@100(1),25,20"
                           "zhujm_i|A,1,@100(1),@200(1),22,16" "zhujm_circle|A,1,10@100,22,20")
    string(REPLACE "|" ";" parts "${drawing}")
    list(GET parts 0 name)
    list(GET parts 1 texts)
    add_test(NAME ZhuJMSectionEzdxf_${name}
             COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                     ${shots}/${name}.dxf --types LINE,POLYLINE,CIRCLE,TEXT,DIMENSION --texts ${texts})
    set_tests_properties(ZhuJMSectionEzdxf_${name} PROPERTIES LABELS S21-D SKIP_RETURN_CODE 77
                         FIXTURES_REQUIRED zhujm_section_fixture)
    add_test(NAME ZhuJMSectionRender_${name}
             COMMAND $<TARGET_FILE:dxfrender>
                     ${shots}/${name}.dxf ${shots}/${name}.png --size 1400x1400)
    set_tests_properties(ZhuJMSectionRender_${name} PROPERTIES LABELS S21-D FIXTURES_REQUIRED zhujm_section_fixture)
  endforeach()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_columndraw_review [[${QB_PART_DIR}]])")
