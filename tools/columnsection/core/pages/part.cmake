# The input page with its design and selection tabs and the picture choice.
qb_part(LABEL S21-C
  SOURCES
    src/zjm_templates.cpp
    src/zjm_picture_choice.cpp
    src/zjm_input_page.cpp
    src/zjm_design_tab.cpp
    src/zjm_selection_tab.cpp
  TESTS
    ../tests/pages/zjm_pages_test.cpp
  TEST_FILTER "ZjmPage*:ZjmPicture*:ZjmSwitch*:ZjmEditor*:ZjmPick*")
