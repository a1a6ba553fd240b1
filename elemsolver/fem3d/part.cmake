# The 3D problem model CFem3D: element factory by tag, node binding, hinge
# treatment, the crossing beams' check and the model drawings.
qb_part(LABEL S16-B
        SOURCES src/fem_3d.cpp
                src/fem_3d_drawings.cpp
                src/beam_crossings.cpp
        TESTS ../tests/fem3d/fem3d_model_test.cpp
        TEST_FILTER "Fem3DModel*")
# The binary model file with 3D elements and the result file after it.
qb_add_fuzz_target(fem3d_model_fuzz SOURCES ${QB_PART_DIR}/fuzz/fem3d_model_fuzz.cpp LIBS ElemSolver CalcFrame
                   CORPUS ${QB_PART_DIR}/fuzz/corpus)
set_tests_properties(fem3d_model_fuzzCorpus PROPERTIES LABELS "RL-1;S16-B")
