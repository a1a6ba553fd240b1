# Developer tool: the combinations of an exchange file with their heads,
# actions and factors; --rewrite writes them back. Built beside the tests,
# never shipped.
add_executable(combdump ${CMAKE_CURRENT_LIST_DIR}/tools/combdump_main.cpp)
set_target_properties(combdump PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(combdump PRIVATE qb_options GravityChecks GravityModel CalcFrame)
# The records read through CalcFrame's line reader; the tables are QuayTables'.
target_link_libraries(GravityChecks PUBLIC QuayTables CalcFrame)

# The two-route exchange file: both routes with heads, actions and factors.
set(combdump_fixture ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/actions/exchange-two-routes.dat)
add_test(NAME GcActionCombDumpTwoRoutes
         COMMAND $<TARGET_FILE:combdump> ${combdump_fixture}
                 --rewrite ${CMAKE_BINARY_DIR}/combdump_rewrite.dat)
set_tests_properties(GcActionCombDumpTwoRoutes PROPERTIES LABELS S06-D
  PASS_REGULAR_EXPRESSION "route 1: 2 combinations.*波浪力参数：工作状态.*起重机工况：2.* 3\\) 波浪力 \\(主导\\).*系缆力: gamma 1\\.400 psi 0\\.700.*gamma_d 1\\.350.*墙后填料：否.*gamma_d 1\\.250.*route 2: 1 combinations.*组合类型：地震组合.*结构水平地震惯性力: gamma 1\\.000 psi 1\\.000")
# What --rewrite wrote reads back to the same dump.
add_test(NAME GcActionCombDumpRewrite
         COMMAND $<TARGET_FILE:combdump>
                 ${CMAKE_BINARY_DIR}/combdump_rewrite.dat)
set_tests_properties(GcActionCombDumpRewrite PROPERTIES LABELS S06-D DEPENDS GcActionCombDumpTwoRoutes
  PASS_REGULAR_EXPRESSION "route 1: 2 combinations.*施工期短暂组合.*route 2: 1 combinations.*gamma_d 1\\.250")

# The combination and base-pressure records from arbitrary bytes.
qb_add_fuzz_target(combination_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/combination_fuzz.cpp
                   LIBS GravityChecks CalcFrame
                   CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/actions)
