# The mesh generator over the triangulator core: the checked description,
# the outline's division, the core run, the structured grid.
qb_part(LABEL S15-B
        SOURCES src/tri_core.cpp
                src/tri_generator.cpp
                src/tri_checks.cpp
                src/tri_data.cpp
                src/tri_generator_regular.cpp
                src/tri_polygon_splitter.cpp
        TESTS ../tests/trimesh/tri_generator_test.cpp
              ../tests/trimesh/polygon_splitter_test.cpp
        TEST_FILTER "TriMesh*")
