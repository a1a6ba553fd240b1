# The 2D calculation model's objects and geometry, and the plane problem
# models: CFemH2D and CFemV2D with their element families by
# type tag, node binding, hinge treatment and model drawings.
qb_part(LABEL S15-A
        SOURCES src/plane_element_registry.cpp
                src/registered_beams.cpp
                src/fem_plane_models.cpp
                src/fem_plane_drawings.cpp
                src/js_objects.cpp
                src/js_line.cpp
                src/js_domain.cpp
        TESTS ../tests/model2d/plane_models_test.cpp
              ../tests/model2d/model_objects_test.cpp
        TEST_FILTER "FemPlaneModel*:FemJsModel*")
