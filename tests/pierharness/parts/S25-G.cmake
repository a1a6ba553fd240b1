# The scheme as a project file: the committed scheme (pier-default), the
# new, project and check commands; the check dialog shows in Qt with --gui.
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/pier_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/scheme_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/project_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/check_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/project_test.cpp)
list(APPEND PIERHARNESS_LABELS "S25-G|PhProject*")
find_package(Qt6 REQUIRED COMPONENTS Widgets)
list(APPEND PIERHARNESS_LIBS QtUi Qt6::Widgets)

# The project command on the committed scheme: no check error, the files
# saved equal to the fixture, every drawing through ezdxf.
set(pierharness_project_out ${CMAKE_BINARY_DIR}/shots/pierharness-project)
add_test(NAME PierHarnessProjectRun
         COMMAND $<TARGET_FILE:pierharness> project ${CMAKE_CURRENT_LIST_DIR}/../fixtures/pier-default
                 ${pierharness_project_out})
add_test(NAME PierHarnessProjectSameXml
         COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_LIST_DIR}/../fixtures/pier-default/pier.xml
                 ${pierharness_project_out}/pier.xml)
add_test(NAME PierHarnessProjectSameCb
         COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_LIST_DIR}/../fixtures/pier-default/pier.cb
                 ${pierharness_project_out}/pier.cb)
qb_add_check_script(PierHarnessProjectDxf LABELS S25-G SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tests/project_dxf_check.cmake
                    ARGS -DOUT=${pierharness_project_out})
set_tests_properties(PierHarnessProjectRun PROPERTIES LABELS S25-G FIXTURES_SETUP pierharness_project)
set_tests_properties(PierHarnessProjectSameXml PierHarnessProjectSameCb PROPERTIES
                     LABELS S25-G FIXTURES_REQUIRED pierharness_project)
set_tests_properties(PierHarnessProjectDxf PROPERTIES FIXTURES_REQUIRED pierharness_project)
