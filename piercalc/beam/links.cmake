# The beam record as a fuzz target; the first byte of an input sets the
# read-request flag.
qb_add_fuzz_target(piercalc_beam_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piercalc_beam_fuzz.cpp
                   LIBS PierCalc CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/beam MAX_LEN 16384)
