# The record readers as a fuzz target, replaying the record fixtures.
qb_add_fuzz_target(piermodel_records_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_records_fuzz.cpp
                   LIBS PierModel CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/records)
