# The 2D calculation model's objects and geometry, and the plane problem
# models: CFemH2D and CFemV2D with their element families by
# type tag, node binding, hinge treatment and model drawings.
qb_part(LABEL S15-A
        SOURCES src/plane_element_registry.cpp
                src/registered_beams.cpp
                src/fem_plane_models.cpp
                src/fem_plane_drawings.cpp
                src/js_objects.cpp
                src/member_stations.cpp
                src/js_line.cpp
                src/js_domain.cpp
                src/fem_data_easy2d.cpp
                src/fem_data_easy2d_file.cpp
        TESTS ../tests/model2d/plane_models_test.cpp
              ../tests/model2d/model_objects_test.cpp
              ../tests/model2d/container_test.cpp
        TEST_FILTER "FemPlaneModel*:FemJsModel*:FemDataEasy2D*")
# Domains whose lines come out of loop order, around an arc.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/model2d/domain_line_order_test.cpp)
list(APPEND QB_PART_LABELS "FIX-4|FemPlaneDomainLineOrder*")
qb_add_fuzz_target(model2d_fuzz SOURCES ${QB_PART_DIR}/tools/model2d_fuzz.cpp LIBS ElemSolver CalcFrame
                   CORPUS ${QB_PART_DIR}/../tests/model2d/corpus)
# The text model's replay belongs to the model's tests as well.
set_tests_properties(model2d_fuzzCorpus PROPERTIES LABELS "RL-1;S15-A")
# The binary model file and the result file after it.
qb_add_fuzz_target(fem_model_fuzz SOURCES ${QB_PART_DIR}/fuzz/fem_model_fuzz.cpp LIBS ElemSolver CalcFrame
                   CORPUS ${QB_PART_DIR}/fuzz/corpus)
