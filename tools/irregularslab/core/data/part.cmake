# The slab data object: its data file, input checks, input sketch and
# figure tabs, and the reinforcement range check.
qb_part(LABEL S29-B
  SOURCES
    src/yxb_data.cpp
    src/yxb_data_file.cpp
    src/yxb_data_check.cpp
    src/yxb_rebar_check.cpp
  TESTS
    ../tests/data/yxb_data_file_test.cpp
    ../tests/data/yxb_data_check_test.cpp
    ../tests/data/yxb_data_sketch_test.cpp
    ../tests/data/yxb_rebar_check_test.cpp
  TEST_FILTER "YxbData*:YxbRebar*")

# A count beyond the bytes left refused with its reason.
list(APPEND QB_PART_LABELS "FIX-2|YxbRefusedCounts*")

# Values no slab can have refused by the data check.
list(APPEND QB_PART_LABELS "RL-4|YxbRanges*")

# A value held twice is one value; the mesher's bounds are the slab check's.
list(APPEND QB_PART_LABELS "RL-5|YxbHeldOnce*:YxbMeshBounds*:YxbCountsNamed*")
