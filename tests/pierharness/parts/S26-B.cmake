# The pile calculation played on a committed scheme: the pile fixture and
# the pile command.
list(APPEND PIERHARNESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../src/pile_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/pile_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/pile_test.cpp)
list(APPEND PIERHARNESS_LABELS "S26-B|PhPile*")
list(APPEND PIERHARNESS_LIBS PierCalc)

# The pile command on the committed fixture: every closed form met, its
# capacity document opened by LibreOffice and within the page.
qb_add_check_script(PierHarnessPileDocument LABELS S26-B SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tests/pile_document_check.cmake
                    ARGS -DHARNESS=$<TARGET_FILE:pierharness> -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/../fixtures/pile
                         -DOUT=${CMAKE_BINARY_DIR}/shots/pierharness-pile)
