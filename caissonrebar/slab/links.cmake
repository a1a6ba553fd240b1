# Slab: the fuzz target of the slab's data block and steel file, the
# fixture slab's files and damaged copies as seeds; inputs up to 16 KB so
# that the fixture's whole block is a seed.
qb_add_fuzz_target(caisson_slab_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/caisson_slab_fuzz.cpp MAX_LEN 16384
                   LIBS CaissonRebar CalcFrame CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/slab)
