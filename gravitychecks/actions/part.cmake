# Actions and action combinations with their factors by code, the
# stability and base-pressure result records.
qb_part(LABEL S06-D
  SOURCES
    src/action_types.cpp
    src/action_factors.cpp
    src/mt_action.cpp
    src/action_combination.cpp
    src/wdjs_combination.cpp
    src/combination_report.cpp
    src/calc_item_choice.cpp
    src/wending_result.cpp
    src/jichuang_yingli.cpp
  TESTS
    ../tests/actions/action_factors_test.cpp
    ../tests/actions/action_combination_test.cpp
    ../tests/actions/action_record_test.cpp
    ../tests/actions/action_report_test.cpp
    ../tests/actions/wending_result_test.cpp
  TEST_FILTER "GcAction*")

# Names that would read as comment lines.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/actions/text_line_round_trip_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|GcTextLineRoundTrip*")
list(APPEND QB_PART_LABELS "RL-2|GcRefused*")
