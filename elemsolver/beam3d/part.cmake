# The space frame beam with its loads, records, results and drawings.
qb_part(LABEL S13-B
        SOURCES src/ele_beam3d.cpp
                src/beam3d_loads.cpp
                src/beam3d_drawing.cpp
        TESTS ../tests/beam3d/beam3d_test.cpp
        TEST_FILTER "FemBeam3D*")
