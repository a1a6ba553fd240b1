# Bar records, the inclined-section anticrack record and the bar-selection
# back ends.
qb_part(LABEL S17-B
  SOURCES
    src/bar_records.cpp
    src/anticrack_res.cpp
    src/bar_select.cpp
  TESTS
    ../tests/barselect/bar_records_test.cpp
    ../tests/barselect/bar_records_file_test.cpp
    ../tests/barselect/anticrack_res_test.cpp
    ../tests/barselect/bar_select_test.cpp
    ../tests/barselect/bar_select_oracle.cpp
    ../tests/barselect/brute_force_bars.cpp
  TEST_FILTER "SdBarRecord*:SdAnticrack*:SdSelect*-SdBarRecordFileReadBack*")
list(APPEND QB_PART_LABELS "RL-3|SdBarRecordFileReadBack*")
