# Column rules of the 2011 code for symmetric rectangles: the force cases,
# the trials of eccentric compression, the equation systems and their
# solvers, the capacity checks and the stirrups.
qb_part(LABEL S20-C
  SOURCES
    src/pj_column_2011_cases.cpp
    src/pj_column_2011_trials.cpp
    src/pj_column_2011_equations.cpp
    src/pj_column_2011_checks.cpp
    src/pj_column_2011_shear.cpp
  TESTS
    ../tests/columnrect/col_rect_2011_design_test.cpp
    ../tests/columnrect/col_rect_2011_check_test.cpp
    ../tests/columnrect/col_rect_2011_shear_test.cpp
  TEST_FILTER "ColRect2011*")

# A designed section passes the check of its own areas.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/columnrect/col_check_at_balance_test.cpp)
list(APPEND QB_PART_LABELS "FIX-2|ColCheckAtBalance*")
