# The one-node elastic support of the vertical-plane model.
qb_part(LABEL S13-B
        SOURCES src/ele_spring2d.cpp
        TESTS ../tests/spring/spring_test.cpp
        TEST_FILTER "FemSpring*")
