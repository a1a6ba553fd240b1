# Column section design driver: the flow, the rules calls by shape, the bar
# selection and the serviceability steps.
qb_part(LABEL S21-B
  SOURCES
    src/zhujm_flow.cpp
    src/zhujm_shapes.cpp
    src/zhujm_select.cpp
    src/zhujm_crack.cpp
  TESTS
    ../tests/columndesign/zhujm_driver_test.cpp
  TEST_FILTER "SdColumnDesign*")
list(APPEND QB_PART_LABELS "RL-3|SdColumnRefused*")
list(APPEND QB_PART_LABELS "RL-4|SdColumnRanges*")
