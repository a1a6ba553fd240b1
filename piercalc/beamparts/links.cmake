# The beam parts' and pile cap's records as a fuzz target; the first byte
# of an input picks the record.
qb_add_fuzz_target(piercalc_beamparts_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_beamparts_fuzz.cpp
                   LIBS PierCalc CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/beamparts MAX_LEN 4096)
