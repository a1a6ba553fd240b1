# Column rules of the 2011 code: the frame (prestressing part, coefficients,
# stability table, minimum ratios) and the copy of its capacity results
# into the column section result.
qb_part(LABEL S20-B
  SOURCES
    src/pj_yyl_column_2011.cpp
    src/pj_column_2011.cpp
    src/copy_capacity_res.cpp
  TESTS
    ../tests/column2011/col_frame_2011_test.cpp
  TEST_FILTER "ColFrame2011*")
