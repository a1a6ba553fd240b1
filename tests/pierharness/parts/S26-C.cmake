# The bent and pile calculations' exchange played on the pile fixture.
list(APPEND PIERHARNESS_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../src/exchange_command.cpp)
list(APPEND PIERHARNESS_TESTS ${CMAKE_CURRENT_LIST_DIR}/../tests/exchange_test.cpp)
list(APPEND PIERHARNESS_LABELS "S26-C|PhExchange*")

# The command on the committed fixture: the exchange files equal to the
# committed ones, the tables document opened by LibreOffice and within the
# page, every elevation read by ezdxf.
qb_add_check_script(PierHarnessExchangeDocuments LABELS S26-C
                    SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../tests/exchange_document_check.cmake
                    ARGS -DHARNESS=$<TARGET_FILE:pierharness> -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/../fixtures/pile
                         -DGOLDEN=${CMAKE_CURRENT_LIST_DIR}/../fixtures/exchange
                         -DOUT=${CMAKE_BINARY_DIR}/shots/pierharness-exchange)
