# Wave pressures on vertical walls: wave state and clause choice, standing
# and breaking wave profiles, the cut of a profile to a level range.
qb_part(LABEL S06-B
  SOURCES
    src/wave_texts.cpp
    src/wave_state.cpp
    src/wave_standing.cpp
    src/wave_breaking.cpp
    src/wave_load.cpp
  TESTS
    ../tests/wave/wave_test_support.cpp
    ../tests/wave/wave_state_test.cpp
    ../tests/wave/wave_standing_test.cpp
    ../tests/wave/wave_breaking_test.cpp
    ../tests/wave/wave_load_test.cpp
  TEST_FILTER "GcWave*")
