# Wall up: ElemSolver's continuous beam; the blocks of spans, finals, strip
# spans and roots read from arbitrary bytes, the tests' fixtures as seeds.
target_link_libraries(CaissonRebar PUBLIC ElemSolver)
qb_add_fuzz_target(caisson_span_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/caisson_span_fuzz.cpp
                   LIBS CaissonRebar CalcFrame CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/span)
