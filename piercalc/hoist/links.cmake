# Both hoisting record readers as a fuzz target, replaying the hoisting
# fixtures.
qb_add_fuzz_target(piercalc_hoist_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_hoist_fuzz.cpp
                   LIBS PierCalc CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/hoist)
