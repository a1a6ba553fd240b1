# Prestress calculators: the loss base, the prestressed beam section and the
# prestressed column with its input record.
qb_part(LABEL S19-E
  SOURCES
    src/yyl_cal_base.cpp
    src/beam_yyl_section.cpp
    src/beam_yyl_stress.cpp
    src/beam_yyl_search.cpp
    src/colu_yyl_data.cpp
    src/colu_yyl_calc.cpp
  TESTS
    ../tests/tendons/loss_test.cpp
    ../tests/tendons/beam_yyl_calc_test.cpp
    ../tests/tendons/beam_yyl_search_test.cpp
    ../tests/tendons/colu_yyl_calc_test.cpp
    ../tests/tendons/colu_yyl_data_test.cpp
  TEST_FILTER "SdLoss*:SdBeamYylCalc*:SdColuYyl*")
