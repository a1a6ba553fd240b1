# Column rules of the 1998 code: circular sections and the stirrups.
qb_part(LABEL S20-B
  SOURCES
    src/round_section.cpp
    src/pj_column_98_round.cpp
    src/pj_column_98_shear.cpp
  TESTS
    ../tests/columnround/col98_round_test.cpp
    ../tests/columnround/col98_shear_test.cpp
  TEST_FILTER "ColRound98*:ColShear98*")
