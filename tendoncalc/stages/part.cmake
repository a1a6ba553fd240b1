# The check stages of the flexural member by JTJ 267-98: bending and
# cracks of the normal section, shear, inclined cracks and deflection, the
# construction stage, the anchorage zone, the preliminary steel area and
# the service sequence.
qb_part(LABEL S22-C
  SOURCES
    src/wanqu_bending.cpp
    src/wanqu_shear.cpp
    src/wanqu_construction.cpp
  TESTS
    ../tests/stages/stage_bending_test.cpp
    ../tests/stages/stage_shear_test.cpp
    ../tests/stages/stage_construction_test.cpp
    ../tests/stages/stage_document_test.cpp
  TEST_FILTER "TcStage*")
