# The pile moduli come from the concrete grades of Materials; the pile's
# user grades are those of SectionDesign.
target_link_libraries(PierCalc PUBLIC Materials SectionDesign)
# The member and pile records as a fuzz target, replaying the records the
# tests write.
qb_add_fuzz_target(piercalc_pile_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_pile_fuzz.cpp
                   LIBS PierCalc CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/pile)
