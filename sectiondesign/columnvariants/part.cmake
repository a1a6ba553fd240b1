# Column rules of the 2011 code for the further sections: the I section with
# unsymmetric bars, the ring and the square with a round hole.
qb_part(LABEL S21-B
  SOURCES
    src/pj_column_i_unsym.cpp
    src/pj_column_hx.cpp
    src/pj_column_ykfx.cpp
  TESTS
    ../tests/columnvariants/col_variant_ring_test.cpp
    ../tests/columnvariants/col_variant_ykfx_test.cpp
    ../tests/columnvariants/col_variant_unsym_test.cpp
  TEST_FILTER "CrColumnVariant*")
