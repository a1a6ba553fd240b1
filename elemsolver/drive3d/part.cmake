# The 3D driver CFemEasy3D: its node trees and numbering, line division in
# space and in a member's plane, the area meshing with its retries and
# disturbances, shells with self weight and water pressure, and the nodes
# of rigid plates.
qb_part(LABEL S16-C
        SOURCES src/fem_node_key_tree.cpp
                src/easy3d_lifecycle.cpp
                src/easy3d_nodes.cpp
                src/mesh_aids.cpp
                src/line_dividers.cpp
                src/area_meshing.cpp
                src/shell_elements.cpp
                src/rigid_plate_nodes.cpp
        TESTS ../tests/drive3d/drive3d_models.cpp
              ../tests/drive3d/drive3d_nodes_test.cpp
              ../tests/drive3d/drive3d_meshing_test.cpp
              ../tests/drive3d/drive3d_dividers_test.cpp
              ../tests/drive3d/drive3d_curved_test.cpp
        TEST_FILTER "FemDrive3D*")
