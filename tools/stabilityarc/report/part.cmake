# The stability tool's result file and result sketch.
qb_part(LABEL S08-C
  SOURCES
    src/zhengti_res_file.cpp
    src/zhengti_result_sketch.cpp
  TESTS
    ../tests/report/zt_res_file_test.cpp
    ../tests/report/zt_result_sketch_test.cpp
  TEST_FILTER "ZtReport*")
