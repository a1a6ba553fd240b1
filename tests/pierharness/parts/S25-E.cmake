# Structural segments on a pile platform: the platform fixture and the
# segment command.
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/segment_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/segment_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/segment_test.cpp)
list(APPEND PIERHARNESS_LABELS "S25-E|PhSegment*")

# The segment command on the committed fixtures: no check error; its
# document must equal the fixture and its drawings pass ezdxf.
set(pierharness_segment_out ${CMAKE_BINARY_DIR}/shots/pierharness-segment)
add_test(NAME PierHarnessSegmentRun
         COMMAND $<TARGET_FILE:pierharness> segment ${CMAKE_CURRENT_LIST_DIR}/../fixtures ${pierharness_segment_out})
add_test(NAME PierHarnessSegmentSameXml
         COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_LIST_DIR}/../fixtures/platform.xml
                 ${pierharness_segment_out}/platform.xml)
# Every drawing it writes through ezdxf: the plan, each section, the model.
qb_add_check_script(PierHarnessSegmentDxf LABELS S25-E SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tests/segment_dxf_check.cmake
                    ARGS -DOUT=${pierharness_segment_out})
set_tests_properties(PierHarnessSegmentRun PROPERTIES LABELS S25-E FIXTURES_SETUP pierharness_segment)
set_tests_properties(PierHarnessSegmentSameXml PROPERTIES LABELS S25-E FIXTURES_REQUIRED pierharness_segment)
set_tests_properties(PierHarnessSegmentDxf PROPERTIES FIXTURES_REQUIRED pierharness_segment)
