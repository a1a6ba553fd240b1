# Combination kinds of the gravity-wharf checks; the records read from
# arbitrary bytes, the blocks of the tests' fixtures as seeds.
target_link_libraries(CaissonRebar PUBLIC GravityChecks)
qb_add_fuzz_target(caisson_records_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/caisson_records_fuzz.cpp
                   LIBS CaissonRebar CalcFrame CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/records)
