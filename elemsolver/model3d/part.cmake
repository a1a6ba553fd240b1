# The 3D calculation model: its objects and records, the container with its
# linking, data check and structure file, the geometry of lines and planar
# domains, arcs and the recognition of curved domains.
qb_part(LABEL S16-A
        SOURCES src/js_objects3d.cpp
                src/js_records3d.cpp
                src/js_line3d_geometry.cpp
                src/js_arc3d.cpp
                src/js_domain3d_geometry.cpp
                src/js_domain3d_shapes.cpp
                src/fem_data_easy3d.cpp
                src/fem_data_easy3d_check.cpp
                src/fem_data_easy3d_file.cpp
                src/space3d_helpers.cpp
                src/model3d_compare.cpp
                src/run_message_box.cpp
        TESTS ../tests/model3d/model3d_records_test.cpp
              ../tests/model3d/model3d_geometry_test.cpp
              ../tests/model3d/model3d_arcs_test.cpp
              ../tests/model3d/model3d_container_test.cpp
        TEST_FILTER "FemModel3D*")
qb_add_fuzz_target(structure3d_fuzz SOURCES ${QB_PART_DIR}/fuzz/structure3d_fuzz.cpp LIBS ElemSolver CalcFrame
                   CORPUS ${QB_PART_DIR}/fuzz/corpus)
# The structure file's replay belongs to the model's tests as well.
set_tests_properties(structure3d_fuzzCorpus PROPERTIES LABELS "RL-1;S16-A")
