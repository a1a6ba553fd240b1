# The calculation samples the plate members of the finite-element model.
target_link_libraries(IrregularSlabCore PUBLIC ElemSolver)

# The result file's reader from arbitrary bytes; the stored result files are
# the seeds.
qb_add_fuzz_target(yxb_result_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/yxb_result_fuzz.cpp
                   LIBS IrregularSlabCore CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/result_seeds)
