# The iterative-solver driver on Eigen, with MATLAB dumps.
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
get_target_property(QB_EIGEN_INCLUDES Eigen3::Eigen INTERFACE_INCLUDE_DIRECTORIES)
include_directories(SYSTEM ${QB_EIGEN_INCLUDES})
qb_part(LABEL S12-C
        SOURCES src/iterative_driver.cpp
                src/matrix_dumps.cpp
        TESTS ../tests/iterative/iterative_test.cpp
        TEST_FILTER "FemIterative*")
