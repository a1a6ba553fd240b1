# Text records, calculation bases, variable store, message sink and globals.
qb_part(LABEL PF-2
  SOURCES
    src/typed_format.cpp
    src/text_file.cpp
    src/line_reader.cpp
    src/field_scan.cpp
    src/file_utils.cpp
    src/tag_line.cpp
    src/load_fault.cpp
    src/whole_record.cpp
    src/js_data_base.cpp
    src/ji_suan_base.cpp
    src/js_result_base.cpp
    src/var_store.cpp
    src/messages.cpp
    src/globals.cpp
    src/shx.cpp
  TESTS
    tests/typed_format_test.cpp
    tests/text_file_test.cpp
    tests/line_reader_test.cpp
    tests/field_scan_test.cpp
    tests/file_utils_test.cpp
    tests/bases_test.cpp
    tests/var_store_test.cpp
    tests/messages_test.cpp
    tests/globals_test.cpp
    tests/records_fuzz_test.cpp
  TEST_FILTER "CfRec*")

# User texts that would read as comment lines.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/tests/line_start_escape_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|CfLineStartEscape*")

# Numbers that are not finite are noted while a file is read.
qb_part(LABEL RL-2 TESTS tests/non_finite_watch_test.cpp TEST_FILTER "NonFiniteWatch*")
list(APPEND QB_PART_LABELS "RL-4|NonFiniteIntField*")
list(APPEND QB_PART_LABELS "RL-5|NonFiniteLineNamed*")

# A newer tag of a tool's own family is told as a newer file.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/tests/newer_tag_test.cpp)
list(APPEND QB_PART_LABELS "RL-4|CfNewerTag*")
# A number field not taken whole is noted for the readers that refuse it.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/tests/partial_field_test.cpp)
list(APPEND QB_PART_LABELS "RL-4|CfPartialField*")
# A nested record's fault names its line and reaches the file's refusal.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/tests/record_fault_test.cpp)
list(APPEND QB_PART_LABELS "RL-5|CfNestedRecordFault*")
