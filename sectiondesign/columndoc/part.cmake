# Column documents: the short result prompt, the input and design-force
# sketches and the reinforcement sketch of a column section.
qb_part(LABEL S21-C
  SOURCES
    src/zhujm_prompt.cpp
    src/zhujm_result_sketch.cpp
    src/zhujm_data_sketch.cpp
    src/zhujm_force_sketch.cpp
  TESTS
    ../tests/columndoc/zhujm_prompt_test.cpp
    ../tests/columndoc/zhujm_sketch_test.cpp
    ../tests/columndoc/zhujm_input_sketch_test.cpp
  TEST_FILTER "SdColumnDoc*:SdColumnSketch*")
