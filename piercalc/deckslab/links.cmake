# The slab is solved by ElemSolver's horizontal 2D driver and plate
# triangles; its text record is read into a fuzz target from the deck
# harness's fixtures.
target_link_libraries(PierCalc PUBLIC ElemSolver)
qb_add_fuzz_target(piercalc_deckslab_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_deckslab_fuzz.cpp
                   LIBS PierCalc CORPUS ${PROJECT_SOURCE_DIR}/tests/deckharness/fixtures)
