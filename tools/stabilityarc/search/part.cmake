# The search for the most dangerous circle, its worker and its progress.
qb_part(LABEL S08-B
  SOURCES
    src/ztwd_centre_scan.cpp
    src/ztwd_circle_pool.cpp
    src/ztwd_search.cpp
    src/zhengti_search_run.cpp
    src/dlg_ztwd_sou_suo.cpp
  TESTS
    ../tests/search/zt_search_test.cpp
    ../tests/search/zt_search_worker_test.cpp
  TEST_FILTER "ZtSearch*")
list(APPEND QB_PART_LABELS "PERF-3|ZtWorkerThreads*")
