# The check stages of both editions composed in the tools' order on members
# from arbitrary bytes; the stage fixtures and the member files of the data
# tests are the seeds.
qb_add_fuzz_target(wanqu_stages_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/wanqu_stages_fuzz.cpp
                   LIBS TendonCalc CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/stages
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/default.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/rows_2121.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/version0.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/member/regression
                          ${CMAKE_CURRENT_LIST_DIR}/fuzz/regression)
