# The pile moduli come from the concrete grades of Materials; the pile's
# user grades are those of SectionDesign.
target_link_libraries(PierCalc PUBLIC Materials SectionDesign)
# The member and pile records as a fuzz target, replaying the records the
# tests write. Any text of enough lines is a force file whose records are
# written back, so runs cost by their length: the fuzzer makes short
# inputs, and the longer pile record is replayed from the corpus.
qb_add_fuzz_target(piercalc_pile_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_pile_fuzz.cpp
                   LIBS PierCalc CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/pile MAX_LEN 4096)
