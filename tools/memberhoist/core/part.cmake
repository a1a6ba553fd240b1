# The hoisting tool: data and its file, the input table, the ring-bar area
# with its sketch and document, the result file, the pages and the run.
qb_part(LABEL S33-A
  SOURCES
    src/diaoyun_data.cpp
    src/diaoyun_calc.cpp
    src/diaoyun_pages.cpp
  TESTS
    ../tests/core/diaoyun_test.cpp
  TEST_FILTER "Dy*")
# The input page's picture with its labels as texts.
list(APPEND QB_PART_LABELS "UX-3|HoistPicture*")
list(APPEND QB_PART_LABELS "RL-4|MemberHoistRanges*")
# No document left beside data it was not computed from.
list(APPEND QB_PART_LABELS "FIX-4|HoistStaleDocument*")
