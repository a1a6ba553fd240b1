# The other-parameters table of the axial member is a grade-cell table.
target_link_libraries(TendonCalc PUBLIC MaterialCells)
# The axial member's data file from arbitrary bytes, with the calculation
# and its report on every member the check takes; the data tests' files are
# the seeds.
qb_add_fuzz_target(zhouxin_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/zhouxin_data_fuzz.cpp
                   LIBS TendonCalc CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/axial/default.dat
                          ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/axial/changed.dat)
if(TEST zhouxin_data_fuzzCorpus)
  set_property(TEST zhouxin_data_fuzzCorpus APPEND PROPERTY LABELS S22-E)
endif()
