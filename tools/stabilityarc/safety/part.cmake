# The safety factor of a circle, the consolidation of slices, the input
# checks and the calculation of a given circle.
qb_part(LABEL S08-A
  SOURCES
    src/ztwd_tu_tiao.cpp
    src/zhengti_res.cpp
    src/zhengti_consolidation.cpp
    src/ztwd_sou_suo.cpp
    src/zhengti_check.cpp
    src/zhengti_value_check.cpp
    src/zhengti_run.cpp
  TESTS
    ../tests/safety/zt_safety_test.cpp
  TEST_FILTER "ZtSafety*")
list(APPEND QB_PART_LABELS "PERF-3|ZtSliceEvaluator*:ZtSliceWeights*")
list(APPEND QB_PART_LABELS "RL-5|ZtValueRefused*")
