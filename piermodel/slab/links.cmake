# The deck member readers (slabs, hollow-core pieces, fenders, berthing
# members, bollards) as a fuzz target, replaying the deck fixtures.
qb_add_fuzz_target(piermodel_deck_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_deck_fuzz.cpp
                   LIBS PierModel CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/deck)
