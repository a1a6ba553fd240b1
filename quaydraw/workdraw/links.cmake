# The scratch-folder helper of the WinPort tests; the settings fuzz target;
# the review drawing of the toolkit.
if(TARGET QuayDrawTests)
  target_include_directories(QuayDrawTests PRIVATE ${PROJECT_SOURCE_DIR}/platform/winport/tests)
endif()

qb_add_fuzz_target(drawset_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/drawset_fuzz.cpp LIBS QuayDraw
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/workdraw/corpus)
target_include_directories(drawset_fuzz PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests)

add_executable(quaydraw_workdraw_fixture ${CMAKE_CURRENT_LIST_DIR}/tools/workdraw_fixture_main.cpp
               ${CMAKE_CURRENT_LIST_DIR}/../tests/workdraw/workdraw_fixture.cpp)
set_target_properties(quaydraw_workdraw_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_include_directories(quaydraw_workdraw_fixture PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests)
target_link_libraries(quaydraw_workdraw_fixture PRIVATE qb_options QuayDraw)

set(shots ${CMAKE_BINARY_DIR}/screenshots)
add_test(NAME QuayDrawWorkDrawDir COMMAND ${CMAKE_COMMAND} -E make_directory ${shots})
set_tests_properties(QuayDrawWorkDrawDir PROPERTIES LABELS S03-B FIXTURES_SETUP quaydraw_workdraw_dir)
add_test(NAME QuayDrawWorkDrawWrite
         COMMAND $<TARGET_FILE:quaydraw_workdraw_fixture> ${shots}/quaydraw_workdraw.dxf)
set_tests_properties(QuayDrawWorkDrawWrite PROPERTIES LABELS S03-B FIXTURES_SETUP quaydraw_workdraw
                     FIXTURES_REQUIRED quaydraw_workdraw_dir)
add_test(NAME QuayDrawWorkDrawEzdxfAudit
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${shots}/quaydraw_workdraw.dxf --types LINE,POLYLINE,CIRCLE,TEXT,DIMENSION --texts 1:50)
set_tests_properties(QuayDrawWorkDrawEzdxfAudit PROPERTIES LABELS S03-B SKIP_RETURN_CODE 77
                     FIXTURES_REQUIRED quaydraw_workdraw)
add_test(NAME QuayDrawWorkDrawLabels
         COMMAND $<TARGET_FILE:dxflabels>
                 --labels-only --any-size ${shots}/quaydraw_workdraw.dxf)
set_tests_properties(QuayDrawWorkDrawLabels PROPERTIES LABELS S03-B FIXTURES_REQUIRED quaydraw_workdraw)
add_test(NAME QuayDrawWorkDrawRenderReview
         COMMAND $<TARGET_FILE:dxfrender>
                 ${shots}/quaydraw_workdraw.dxf ${shots}/quaydraw_workdraw.png --size 2200x1600)
set_tests_properties(QuayDrawWorkDrawRenderReview PROPERTIES LABELS S03-B FIXTURES_REQUIRED quaydraw_workdraw)
