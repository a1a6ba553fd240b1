# The earth-pressure engine of the tool: data object and data file, input
# sketch, key-point profiles, check and run, result file.
qb_part(LABEL S06-A
  SOURCES
    src/tuyali_data.cpp
    src/tuyali_file.cpp
    src/tuyali_sketch.cpp
    src/tuyali_key_points.cpp
    src/tuyali_zero_crossings.cpp
    src/tuyali_load_profiles.cpp
    src/tuyali_check.cpp
    src/tuyali_run.cpp
    src/tuyali_res.cpp
  TESTS
    ../tests/core/et_test_support.cpp
    ../tests/core/data_file_test.cpp
    ../tests/core/sketch_test.cpp
    ../tests/core/profiles_test.cpp
    ../tests/core/run_test.cpp
  TEST_FILTER "EtCore*")

# Resultants across a tension zone; texts that would read as comment lines.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/core/tension_zone_test.cpp
                          ${QB_PART_DIR}/../tests/core/text_line_round_trip_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|EtTensionZone*:EtTextLineRoundTrip*")
# Numbers the calculation cannot take, refused before it.
list(APPEND QB_PART_LABELS "RL-2|EtRefused*")
list(APPEND QB_PART_LABELS "RL-4|EtRanges*")
# What the file holds is what is read: one copy of a value held twice,
# counts within their ranges.
list(APPEND QB_PART_LABELS "RL-5|EtHeldTwice*:EtCountRefused*")
