# Model: the container CFemBase with its data check, the calculation
# pipeline (numbering, skyline assembly and solution of all load cases) and
# the binary model and result files.
qb_part(LABEL S12-B
        SOURCES src/fem_base.cpp
                src/fem_check.cpp
                src/fem_numbering.cpp
                src/element_node_lists.cpp
                src/elements_by_block.cpp
                src/fem_assembly.cpp
                src/fem_pipeline.cpp
                src/fem_model_file.cpp
        TESTS ../tests/support/test_model.cpp
              ../tests/support/model_builders.cpp
              ../tests/model/check_test.cpp
              ../tests/model/container_test.cpp
              ../tests/model/frames_test.cpp
              ../tests/model/blocked_test.cpp
              ../tests/model/iteration_test.cpp
              ../tests/model/model_file_test.cpp
              ../tests/model/blocked_steps_test.cpp
        TEST_FILTER "FemCheck*:FemContainer*:FemFrames*:FemBlocked*:FemIteration*:*/FemIteration*:FemModelFile*")

# An element with diagonal stiffness assembled as nodal springs are.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/model/diagonal_element_test.cpp)
list(APPEND QB_PART_LABELS "S30-B|FemDiagonalElement*")

# Block files without a work path, and block files that cannot be written.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/model/block_files_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|FemBlockFiles*")
# A profile within the memory budget kept in core, writing no block files.
list(APPEND QB_PART_LABELS "PERF-3|FemInCoreStore*")

# Skyline addresses and blocks of a profile past 2^31 entries.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/model/large_profile_test.cpp)
list(APPEND QB_PART_LABELS "PERF-2|LargeProfileAddresses*")
