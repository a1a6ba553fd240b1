# The prestressed member in axial tension: its data, data file and sketch,
# its input tables, and its calculation with the report.
qb_part(LABEL S22-E
  SOURCES
    src/zhouxin_data.cpp
    src/zhouxin_check.cpp
    src/zhouxin_tables.cpp
    src/zhouxin_frame.cpp
    src/zhouxin_sketch.cpp
    src/zhouxin_report.cpp
    src/zhouxin_stages.cpp
  TESTS
    ../tests/axial/zhouxin_data_test.cpp
    ../tests/axial/zhouxin_tables_test.cpp
    ../tests/axial/zhouxin_calc_test.cpp
  TEST_FILTER "TcAxial*")
