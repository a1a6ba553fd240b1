# Column rules of the 1998 code: the class frame, member quantities,
# rectangles and the appendix-E tables of small-eccentric compression.
qb_part(LABEL S20-A
  SOURCES
    src/pj_column_98.cpp
    src/pj_column_98_member.cpp
    src/pj_column_98_rect.cpp
    src/pj_column_98_xiao.cpp
    src/column_xi_table.cpp
  TESTS
    ../tests/columnrules/col98_frame_test.cpp
    ../tests/columnrules/col98_member_test.cpp
    ../tests/columnrules/col98_rect_test.cpp
    ../tests/columnrules/col98_xi_table_test.cpp
  TEST_FILTER "ColRules98*")
