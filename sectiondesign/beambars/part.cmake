# Beam bar layout: layout schemes, the beam bar-selection object, the
# selection result with its provided steel and document texts.
qb_part(LABEL S17-C
  SOURCES
    src/fang_an.cpp
    src/beam_xuan_jin.cpp
    src/liang_xuan_jin_res.cpp
    src/provided_steel.cpp
  TESTS
    ../tests/beambars/fang_an_test.cpp
    ../tests/beambars/beam_xuan_jin_test.cpp
    ../tests/beambars/liang_xuan_jin_res_test.cpp
    ../tests/beambars/provided_steel_test.cpp
  TEST_FILTER "SdLayout*:SdBeamXuanJin*:SdXuanJinRes*:SdProvided*")
