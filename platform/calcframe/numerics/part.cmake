# Numerics: dense matrix products and solvers, vector helpers, direction
# matrices, piecewise-linear interpolation and bisection.
qb_part(LABEL PF-4
        SOURCES src/matrix_products.cpp
                src/linear_solvers.cpp
                src/vector_helpers.cpp
                src/direction_matrices.cpp
                src/interpolation.cpp
                src/bisection.cpp
        TESTS tests/matrix_products_test.cpp
              tests/linear_solvers_test.cpp
              tests/vector_helpers_test.cpp
              tests/direction_matrices_test.cpp
              tests/interpolation_test.cpp
              tests/bisection_test.cpp
        TEST_FILTER "Numerics*")
