# Slabs, hollow-core pieces, fenders, berthing members and bollards: the
# deck fixture and the deck command.
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/deck_document.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/deck_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/deck_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/deck_test.cpp)
list(APPEND PIERHARNESS_LABELS "S25-D|PhDeck*")

# The deck command on the committed fixtures: it checks the closed forms
# itself; its drawings go to ezdxf and its document must equal the fixture.
set(pierharness_deck_out ${CMAKE_BINARY_DIR}/shots/pierharness-deck)
add_test(NAME PierHarnessDeckRun
         COMMAND $<TARGET_FILE:pierharness> deck ${CMAKE_CURRENT_LIST_DIR}/../fixtures ${pierharness_deck_out})
add_test(NAME PierHarnessDeckSameXml
         COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_LIST_DIR}/../fixtures/deck.xml
                 ${pierharness_deck_out}/deck.xml)
add_test(NAME PierHarnessDeckPlanDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${pierharness_deck_out}/deck.dxf --types LINE,POLYLINE,DIMENSION,CIRCLE,ARC --texts=)
add_test(NAME PierHarnessDeck3dDxf
         COMMAND ${QB_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/platform/calcframe/drawing/tests/ezdxf_check.py
                 ${pierharness_deck_out}/deck3d.dxf --types 3DFACE --texts=)
set_tests_properties(PierHarnessDeckRun PROPERTIES LABELS S25-D FIXTURES_SETUP pierharness_deck)
set_tests_properties(PierHarnessDeckSameXml PROPERTIES LABELS S25-D FIXTURES_REQUIRED pierharness_deck)
set_tests_properties(PierHarnessDeckPlanDxf PierHarnessDeck3dDxf PROPERTIES
                     LABELS S25-D SKIP_RETURN_CODE 77 FIXTURES_REQUIRED pierharness_deck)
