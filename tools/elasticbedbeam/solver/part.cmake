# The calculation: the foundation element and its solver on the horizontal
# 2D model, the analysis of one crane placement and the result object.
qb_part(LABEL S30-B
  SOURCES
    src/ele_di_ji_h2d.cpp
    src/fem_di_ji_h2d.cpp
    src/djl_result.cpp
    src/djl_fen_xi_model.cpp
    src/djl_fen_xi_results.cpp
    src/djl_fen_xi_envelope.cpp
    src/djl_positions.cpp
    src/djl_design.cpp
    src/djl_ji_suan.cpp
  TESTS
    ../tests/solver/foundation_element_test.cpp
    ../tests/solver/one_position_test.cpp
    ../tests/solver/walk_test.cpp
    ../tests/solver/design_test.cpp
    ../tests/solver/ji_suan_test.cpp
  TEST_FILTER "DjlSolve*:DjlRun*")
list(APPEND QB_PART_LABELS "RL-4|DjlRanges*")
