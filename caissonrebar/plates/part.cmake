# Plates: moment coefficients of rectangular plates under uniform and
# triangular loads from the embedded tables, the case choice by edge
# conditions, and the edge shears of a plate.
qb_part(LABEL S23-A
  SOURCES
    src/plate_tables_data.cpp
    src/plate_uniform.cpp
    src/plate_uniform_choice.cpp
    src/plate_triangular.cpp
    src/plate_choice_common.cpp
    src/plate_shears.cpp
  TESTS
    ../tests/plates/plate_tables_test.cpp
    ../tests/plates/plate_choice_test.cpp
    ../tests/plates/plate_triangular_test.cpp
    ../tests/plates/plate_shears_test.cpp
    ../tests/plates/plate_ritz_test.cpp
  TEST_FILTER "CrPlate*:CrShear*")
