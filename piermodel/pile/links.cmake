# The pile's record readers as a fuzz target, replaying the pile fixtures.
qb_add_fuzz_target(piermodel_pile_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_pile_fuzz.cpp
                   LIBS PierModel CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/pile)
