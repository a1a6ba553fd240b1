# Solver: the equation-solver object CFemFun (skyline LDL^T in core and out of
# core, unsymmetric blocked LU, dense and blocked static condensation) and
# its private work folder.
qb_part(LABEL S12-A
        SOURCES src/work_folder.cpp
                src/block_io.cpp
                src/fem_fun.cpp
                src/skyline_kernels.cpp
                src/skyline_layout.cpp
                src/skyline_solver.cpp
                src/skyline_ldlt.cpp
                src/unsymmetric_solver.cpp
                src/dense_condense.cpp
                src/block_condense.cpp
        TESTS ../tests/support/profile_matrix.cpp
              ../tests/support/skyline_runs.cpp
              ../tests/solver/skyline_test.cpp
              ../tests/solver/work_folder_test.cpp
              ../tests/solver/unsymmetric_test.cpp
              ../tests/solver/dense_condense_test.cpp
              ../tests/solver/block_condense_test.cpp
              ../tests/solver/block_files_test.cpp
        TEST_FILTER "Skyline*:SolverWorkFolder*:Unsymmetric*:DenseCondense*:BlockCondense*")
