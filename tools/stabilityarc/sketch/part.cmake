# The stability tool's input sketch.
qb_part(LABEL S08-B
  SOURCES
    src/zhengti_sketch.cpp
  TESTS
    ../tests/sketch/zt_sketch_test.cpp
  TEST_FILTER "ZtSketch*")
qb_part(LABEL UX-2
  TESTS
    ../tests/sketch/zt_water_mark_test.cpp
  TEST_FILTER "ZtWaterMark*")
