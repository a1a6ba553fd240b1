# The vertical 2D driver: lines and arcs divided into nodes, area members
# meshed into plane triangles, frame beams, supports and springs, the line
# loads with their directions in the plane, and its contour fields.
qb_part(LABEL S15-C
        SOURCES src/v2d_driver.cpp
                src/v2d_area_mesh.cpp
                src/v2d_loads.cpp
                src/v2d_contours.cpp
        TESTS ../tests/drivev2d/v2d_models.cpp
              ../tests/drivev2d/v2d_driver_test.cpp
              ../tests/drivev2d/v2d_loads_test.cpp
        TEST_FILTER "DriveV2D*:*/DriveV2D*")
