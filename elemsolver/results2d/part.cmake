# Results of the 2D members read through their elements, the continuous-
# beam calculator over the horizontal driver and its contour fields.
qb_part(LABEL S15-C
        SOURCES src/line_member_results.cpp
                src/area_member_results.cpp
                src/yq_lxl.cpp
                src/h2d_contours.cpp
                src/contour_drawing.cpp
        TESTS ../tests/results2d/line_results_test.cpp
              ../tests/results2d/lxl_test.cpp
              ../tests/results2d/contour_test.cpp
              ../tests/results2d/area_results_test.cpp
        TEST_FILTER "Results2D*:ContourH2D*")
