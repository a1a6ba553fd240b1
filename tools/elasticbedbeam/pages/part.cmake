# The input page with its sub-pages, the figure and table pages, and the
# crane-position run with its dialog.
qb_part(LABEL S30-C
  SOURCES
    src/djl_sub_pages.cpp
    src/djl_input_page.cpp
    src/djl_result_pages.cpp
    src/djl_crane_anim.cpp
  TESTS
    ../tests/pages/pages_test.cpp
    ../tests/pages/crane_run_test.cpp
  TEST_FILTER "DjlPages*:DjlCraneRun*")
qb_part(LABEL UX-2
  TESTS
    ../tests/pages/crane_walk_test.cpp
  TEST_FILTER "DjlCraneWalk*")
