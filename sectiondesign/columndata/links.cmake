# Column data: the member data file and the result file from arbitrary
# bytes; the stored files of the tests are the seeds.
qb_add_fuzz_target(zhujm_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/zhujm_fuzz.cpp LIBS SectionDesign CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/zhujm)
