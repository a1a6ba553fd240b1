# Shear rules: shear and shear with torsion of rectangular beams by both
# editions.
qb_part(LABEL S18-B
  SOURCES
    src/shear_notes.cpp
    src/torsion_type.cpp
    src/pj_beam_98_shear.cpp
    src/pj_beam_2011_shear.cpp
  TESTS
    ../tests/shearrules/shear_test.cpp
  TEST_FILTER "CrShear*")

# The 1998 shear-torsion stirrup lines print the ratio their minimum checks.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/shearrules/torsion_stirrup_ratio98_test.cpp)
list(APPEND QB_PART_LABELS "FIX-2|CrTorsionStirrupRatio98*")
