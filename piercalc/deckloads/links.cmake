# Every record of the load set and the combinations, read from the deck
# harness's fixtures and the inputs the fuzzer found.
qb_add_fuzz_target(piercalc_deckloads_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_deckloads_fuzz.cpp
                   LIBS PierCalc CORPUS ${PROJECT_SOURCE_DIR}/tests/deckharness/fixtures
                                        ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/deckloads)
target_include_directories(piercalc_deckloads_fuzz PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests)
