# Shear rules: shear and shear with torsion of rectangular beams by both
# editions.
qb_part(LABEL S18-B
  SOURCES
    src/shear_notes.cpp
    src/pj_beam_98_shear.cpp
    src/pj_beam_2011_shear.cpp
  TESTS
    ../tests/shearrules/shear_test.cpp
  TEST_FILTER "CrShear*")
