# The section spine of a gravity wharf: the rubble bed and the store of the
# actions computed for the section.
qb_part(LABEL S05-C
  SOURCES
    src/jichuang.cpp
    src/duanmian_hezai.cpp
  TESTS
    ../tests/section/rubble_bed_test.cpp
    ../tests/section/section_actions_test.cpp
  TEST_FILTER "GmRubbleBed*:GmSectionActions*")
