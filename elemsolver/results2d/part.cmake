# Results of the 2D members read through their elements, and the
# continuous-beam calculator over the horizontal driver.
qb_part(LABEL S15-C
        SOURCES src/line_member_results.cpp
                src/yq_lxl.cpp
        TESTS ../tests/results2d/line_results_test.cpp
              ../tests/results2d/lxl_test.cpp
        TEST_FILTER "Results2D*")
