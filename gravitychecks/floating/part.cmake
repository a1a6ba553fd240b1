# Floating stability of a caisson: parameters with their hydrostatics, file
# block, centroid table and input tables; the check and its report; the
# filling of the parameters from a rectangular caisson.
qb_part(LABEL S06-E
  SOURCES
    src/fuyou_from_caisson.cpp
    src/fuyou_jisuan.cpp
    src/fuyou_param.cpp
    src/fuyou_record.cpp
    src/fuyou_tables.cpp
  TESTS
    ../tests/floating/fuyou_test.cpp
  TEST_FILTER "GcFloat*")
list(APPEND QB_PART_LABELS "RL-3|GcFywdRecordRefused*")
list(APPEND QB_PART_LABELS "RL-5|GcFywdRecordNested*")
