# The stability tool's result file, result sketch and document.
qb_part(LABEL S08-C
  SOURCES
    src/zhengti_res_file.cpp
    src/zhengti_result_sketch.cpp
    src/zhengti_consolidation_doc.cpp
    src/zhengti_document.cpp
  TESTS
    ../tests/report/zt_res_file_test.cpp
    ../tests/report/zt_result_sketch_test.cpp
    ../tests/report/zt_consolidation_doc_test.cpp
    ../tests/report/zt_document_test.cpp
  TEST_FILTER "ZtReport*")
