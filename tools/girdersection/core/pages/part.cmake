# The input page with its design and selection tabs, the cross-beam dialog
# and the picture choice.
qb_part(LABEL S21-C
  SOURCES
    src/ljm_templates.cpp
    src/ljm_picture_choice.cpp
    src/ljm_input_page.cpp
    src/ljm_design_tab.cpp
    src/ljm_selection_tab.cpp
    src/ljm_cross_beam_dialog.cpp
  TESTS
    ../tests/pages/ljm_pages_test.cpp
  TEST_FILTER "LjmPage*:LjmPicture*:LjmSwitch*:LjmEditor*:LjmPick*")
