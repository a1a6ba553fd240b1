# The member's data file from arbitrary bytes, with the calculation up to
# the losses on every member taken; the example files and the damaged ones
# of the tests are the seeds.
qb_add_fuzz_target(wanqu_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/wanqu_data_fuzz.cpp
                   LIBS TendonCalc CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/default.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/rows_2121.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/version0.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/regression)
