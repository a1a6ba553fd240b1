# Formula classes of the membrane elements: stiffness, loads and stresses of
# the drilling triangle and quadrilaterals, the six-node triangle and the
# four-to-nine-node quadrilateral.
qb_part(LABEL S13-B
        SOURCES src/plane_stress.cpp src/plan_tri3_rot.cpp src/plan_qua4_rot.cpp
                src/plan_tri6_dc.cpp src/plan_qua8_dc.cpp src/plan_qua4_rot_area.cpp
        TESTS ../tests/planeformulas/plan_tri3_rot_test.cpp
              ../tests/planeformulas/plan_qua4_rot_test.cpp
              ../tests/planeformulas/plan_tri6_dc_test.cpp
              ../tests/planeformulas/plan_qua8_dc_test.cpp
              ../tests/planeformulas/plan_qua4_rot_area_test.cpp
              ../tests/planeformulas/cook_membrane_test.cpp
        TEST_FILTER "PlanTri3Rot*:PlanQua4Rot*:PlanTri6DC*:PlanQua8DC*:PlanQua4RotArea*:PlanCook*")
