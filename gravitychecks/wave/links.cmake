# The wave rules' interpolation tables come from QuayTables, their reports go
# through CalcFrame's writer.
target_link_libraries(GravityChecks PUBLIC QuayTables CalcFrame)

# Developer tool: the whole wave chain of one case on the terminal and, with
# a file name, as a document. Built beside the tests, never shipped.
add_executable(wavecheck ${CMAKE_CURRENT_LIST_DIR}/tools/wavecheck_main.cpp)
set_target_properties(wavecheck PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(wavecheck PRIVATE qb_options GravityChecks GravityModel CalcFrame)
# The default example end to end: standing wave by 8.1.4 with the crest
# foot and trough uplift of the closed-form pressures.
add_test(NAME GcWaveCheckDefaultExample
         COMMAND $<TARGET_FILE:wavecheck> 2 5 10 8 0 10.25
                 ${CMAKE_BINARY_DIR}/wavecheck_default.rtf)
set_tests_properties(GcWaveCheckDefaultExample PROPERTIES LABELS S06-B
  PASS_REGULAR_EXPRESSION "L = 36\\.5628 m.*立波 \\(0\\).*clause 8\\.1\\.4.*-8\\.0000 +7\\.5488.*-1\\.6335 +16\\.7430.*uplift pressure at the base: 9\\.4233")
