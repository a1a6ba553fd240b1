# The wave-pressure profile of one water level and the further wave data.
qb_part(LABEL S03-A
  SOURCES
    src/bl_profile.cpp
    src/bl_record.cpp
    src/bl_draw.cpp
  TESTS
    ../tests/wave/wave_profile_test.cpp
    ../tests/wave/wave_record_test.cpp
  TEST_FILTER "GmWave*")
