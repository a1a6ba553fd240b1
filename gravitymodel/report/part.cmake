# Report header and option lists shared by every gravity-wharf tool, and the
# line access of the data model's text records.
qb_part(LABEL S03-A
  SOURCES
    src/option_lists.cpp
    src/report_header.cpp
    src/record_lines.cpp
  TESTS
    ../tests/report/report_header_test.cpp
    ../tests/report/option_lists_test.cpp
    ../tests/report/geometry_contract_test.cpp
  TEST_FILTER "GmReport*:GmOptions*:GmGeometryContract*")

# Texts on lines of their own that would read as comments.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/report/text_line_round_trip_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|GmTextLineRoundTrip*")

# Nested records refuse the versions and flags their format does not define.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/report/nested_records_test.cpp)
list(APPEND QB_PART_LABELS "RL-5|GmNestedRecords*")
