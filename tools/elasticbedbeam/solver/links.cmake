# Developer tool: the calculation of a data folder printed, built beside the
# tests, never shipped.
add_executable(djlrun ${CMAKE_CURRENT_LIST_DIR}/../tests/djlrun_main.cpp)
set_target_properties(djlrun PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(djlrun PRIVATE qb_options ElasticBedBeamCore)
add_test(NAME DjlRunDefault
         COMMAND $<TARGET_FILE:djlrun>
                 ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/djl-default)
set_tests_properties(DjlRunDefault PROPERTIES LABELS S30-B
  PASS_REGULAR_EXPRESSION "positions: 141 \\(analysed 141\\)[^#]*span 2 design")
