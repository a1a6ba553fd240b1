# The irregular slab's calculation: moments at a point, edge and mid-span
# results with their text records; the result object and its files; the
# plate model of the slab, its solve and what is read from it.
qb_part(LABEL S29-C
  SOURCES
    src/yxb_moments.cpp
    src/yxb_result.cpp
    src/yxb_model_build.cpp
    src/yxb_ji_suan.cpp
    src/yxb_slab_results.cpp
  TESTS
    ../tests/calc/yxb_moments_test.cpp
    ../tests/calc/yxb_result_test.cpp
    ../tests/calc/yxb_calc_test.cpp
    ../tests/calc/yxb_run_test.cpp
  TEST_FILTER "YxbMoments*:YxbResult*:YxbCalc*:*/YxbCalcPlates.*:*/YxbCalcRun.*")

# Closed forms, equilibrium of every load case and repeated runs.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/calc/yxb_repeat_run_test.cpp
                          ${QB_PART_DIR}/../tests/calc/yxb_equilibrium_test.cpp
                          ${QB_PART_DIR}/../tests/calc/yxb_plate_forms_test.cpp)
list(APPEND QB_PART_LABELS "FIX-2|YxbRunRepeat*:*/YxbEquilibrium.*:YxbPlateForms*")

# A failed mesh is told in the slab's words.
list(APPEND QB_PART_LABELS "RL-5|YxbSolveWords*")
