# Plane problem models: CFemH2D and CFemV2D with their element families by
# type tag, node binding, hinge treatment and model drawings.
qb_part(LABEL S15-A
        SOURCES src/plane_element_registry.cpp
                src/registered_beams.cpp
                src/fem_plane_models.cpp
                src/fem_plane_drawings.cpp
        TESTS ../tests/model2d/plane_models_test.cpp
        TEST_FILTER "FemPlaneModel*")
