# The surface work of area members: local frames of every domain kind, the
# development record of cones, the domain measures in the domain's plane,
# meshing coordinates and the shells' reference directions.
qb_part(LABEL S16-B
        SOURCES src/domain_frames.cpp
                src/cone_record.cpp
                src/domain_measures.cpp
                src/surface_points.cpp
                src/cone_development.cpp
                src/column_development.cpp
                src/spiral_development.cpp
                src/curved_dispatch.cpp
        TESTS ../tests/surface3d/surface_frames_test.cpp
              ../tests/surface3d/surface_development_test.cpp
        TEST_FILTER "FemSurface3D*")

# The measures of a domain whose lines were given out of loop order.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/surface3d/domain_line_order_test.cpp)
list(APPEND QB_PART_LABELS "FIX-3|FemDomainLineOrder*")
