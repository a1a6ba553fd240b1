# Wave forces on piles by the code formulas and by the handbook method,
# the current force and the combined wave-current force, and the wave
# uplift on the deck with its report.
qb_part(LABEL S27-A
  SOURCES
    src/wave_length.cpp
    src/bo_lang_js.cpp
    src/bo_lang_handbook.cpp
    src/js_fu_tuo_li.cpp
  TESTS
    ../tests/wave/bo_lang_js_test.cpp
    ../tests/wave/bo_lang_handbook_test.cpp
    ../tests/wave/js_fu_tuo_li_test.cpp
  TEST_FILTER "PcWave*:PcUplift*:PcWaveCurrent*:*/PcWave*")
