# Kernel: the persistent model objects and their records, node and element
# transformations, integration tables and the library's message routine.
qb_part(LABEL S12-A
        SOURCES src/record_io.cpp
                src/fem_object.cpp
                src/object_pool.cpp
                src/fem_coordinate.cpp
                src/fem_loads.cpp
                src/fem_node.cpp
                src/fem_element.cpp
                src/fem_zhucong.cpp
                src/fem_transforms.cpp
                src/base_element.cpp
                src/fem_messages.cpp
        TESTS ../tests/support/truss_bar.cpp
              ../tests/support/scratch_work.cpp
              ../tests/kernel/objects_test.cpp
              ../tests/kernel/records_test.cpp
              ../tests/kernel/transforms_test.cpp
              ../tests/kernel/integration_test.cpp
              ../tests/kernel/messages_test.cpp
        TEST_FILTER "FemObjects*:FemRecords*:FemTransforms*:FemIntegration*:FemMessages*")
