# Column rules of the 2011 code for I sections: the frame (section
# properties, inputs, axial force, stirrups) and the design entry with its
# constructive ratios.
qb_part(LABEL S20-D
  SOURCES
    src/pj_column_i.cpp
    src/pj_column_i_design.cpp
    src/pj_column_i_equations.cpp
    src/pj_column_i_compression.cpp
    src/pj_column_i_bending.cpp
    src/pj_column_i_checks.cpp
    src/pj_column_i_tension.cpp
  TESTS
    ../tests/columni/col_i_frame_test.cpp
    ../tests/columni/col_i_equations_test.cpp
    ../tests/columni/col_i_compression_test.cpp
    ../tests/columni/col_i_bending_test.cpp
    ../tests/columni/col_i_check_test.cpp
    ../tests/columni/col_i_tension_test.cpp
  TEST_FILTER "ColISection*")
