# Axes, short-axis points, caps, beams and cranes: the members fixture and
# the members command.
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/members_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/members_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/members_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/members_test.cpp)
list(APPEND PIERHARNESS_LABELS "S25-C|PhMembers*")

# The members command on the committed fixtures: it checks the prism volumes
# itself; its drawings go to ezdxf and its document must equal the fixture.
set(pierharness_members_out ${CMAKE_BINARY_DIR}/shots/pierharness-members)
add_test(NAME PierHarnessMembersRun
         COMMAND $<TARGET_FILE:pierharness> members ${CMAKE_CURRENT_LIST_DIR}/../fixtures ${pierharness_members_out})
add_test(NAME PierHarnessMembersSameXml
         COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_LIST_DIR}/../fixtures/members.xml
                 ${pierharness_members_out}/members.xml)
add_test(NAME PierHarnessMembersPlanDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${pierharness_members_out}/members.dxf --types LINE,TEXT,CIRCLE,POLYLINE,POINT,DIMENSION
                 --texts 桩台前沿线,海侧)
add_test(NAME PierHarnessMembers3dDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${pierharness_members_out}/members3d.dxf --types 3DFACE --texts=)
set_tests_properties(PierHarnessMembersRun PROPERTIES LABELS S25-C FIXTURES_SETUP pierharness_members)
set_tests_properties(PierHarnessMembersSameXml PROPERTIES LABELS S25-C FIXTURES_REQUIRED pierharness_members)
set_tests_properties(PierHarnessMembersPlanDxf PierHarnessMembers3dDxf PROPERTIES
                     LABELS S25-C SKIP_RETURN_CODE 77 FIXTURES_REQUIRED pierharness_members)
