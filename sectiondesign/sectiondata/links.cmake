# Section data: the tool data base and the material records, tables and
# grade cells.
target_link_libraries(SectionDesign PUBLIC QuayTables Materials MaterialCells)

# The flexural member files from arbitrary bytes; the stored member files of
# the tests are the seeds.
qb_add_fuzz_target(liangjm_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/liangjm_fuzz.cpp LIBS SectionDesign CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/liangjm)
