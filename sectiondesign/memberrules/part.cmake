# Member rules: pile caps and deep beams by both editions.
qb_part(LABEL S18-B
  SOURCES
    src/pj_beam_zhuangmao.cpp
    src/deep_beam_rules.cpp
    src/pj_beam_shen_98.cpp
    src/pj_beam_shen_2011.cpp
  TESTS
    ../tests/memberrules/pile_cap_test.cpp
    ../tests/memberrules/deep_beam_test.cpp
  TEST_FILTER "CrPileCap*:CrDeepBeam*")

# Deep beams of five depths and more against hand values.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/memberrules/deep_beam_long_span_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|CrLongDeepBeam*")
