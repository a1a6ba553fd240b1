# Flanged rules: T, inverted-T and I sections by both editions.
qb_part(LABEL S18-C
  SOURCES
    src/flanged_common.cpp
    src/pj_beam_i_98.cpp
    src/pj_beam_i_2011.cpp
    src/flanged_torsion.cpp
    src/pj_beam_i_98_shear.cpp
    src/pj_beam_i_2011_torsion.cpp
  TESTS
    ../tests/flangedrules/flanged_test.cpp
  TEST_FILTER "CrFlanged*")
