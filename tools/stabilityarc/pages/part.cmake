# The stability tool's input page and its five sub-pages.
qb_part(LABEL S08-C
  SOURCES
    src/ztwd_input_page.cpp
    src/ztwd_basic_pages.cpp
    src/ztwd_fill_page.cpp
    src/ztwd_other_page.cpp
  TESTS
    ../tests/pages/zt_pages_test.cpp
  TEST_FILTER "ZtPage*")
list(APPEND QB_PART_LABELS "RL-5|ZtKeptAsShown*")
