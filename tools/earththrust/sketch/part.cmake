# The result figures and the report diagrams of the earth-pressure tool.
qb_part(LABEL S07-B
  SOURCES
    src/profile_diagram.cpp
    src/result_sketch.cpp
  TESTS
    ../tests/sketch/result_sketch_test.cpp
  TEST_FILTER "EtSketch*")
