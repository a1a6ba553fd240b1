# Code rules: the base of every design-code class, the beam flexure rules of
# both editions and the tendon quantities.
qb_part(LABEL S18-A
  SOURCES
    src/pj_goujian.cpp
    src/pj_yyl_param.cpp
    src/grade_search.cpp
    src/flexure_vars.cpp
    src/pj_beam_98.cpp
    src/pj_beam_2011.cpp
    src/pj_beam_2011_vars.cpp
    src/pj_beam_2011_tendons.cpp
  TESTS
    ../tests/coderules/beam_base_test.cpp
    ../tests/coderules/flexure_test.cpp
    ../tests/coderules/tendon_test.cpp
    ../tests/coderules/numeric_test.cpp
  TEST_FILTER "CrBase*:CrFlexure*:CrTendon*:CrNumeric*")

# The minimum compression-steel ratio of the 2011 code classes.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/coderules/compression_minimum_2011_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|CrCompressionMinimum2011*")
