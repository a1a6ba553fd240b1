# The prestressed flexural member: its data, data file, sketch and lifting
# moment, and the check of what a calculation can take.
qb_part(LABEL S22-B
  SOURCES
    src/wanqu_data.cpp
    src/wanqu_sketch.cpp
    src/member_check.cpp
  TESTS
    ../tests/member/wanqu_data_test.cpp
    ../tests/member/wanqu_sketch_test.cpp
  TEST_FILTER "TcMember*")

# The steel tables' limits in the reader and the check.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/member/member_limits_test.cpp)
list(APPEND QB_PART_LABELS "RL-4|TcCountsRefused*")
