# Membrane elements of the plane models: the constant-strain triangle, the
# drilling triangle and quadrilaterals, the six-node triangle and the
# four-to-nine-node quadrilateral, with their loads, records, stresses and
# drawings.
qb_part(LABEL S13-C
        SOURCES src/plan_load_records.cpp
                src/plan_triangle_element.cpp
                src/ele_plan_tri3.cpp
                src/ele_plan_tri3_rot.cpp
                src/plan_triangle_loads.cpp
                src/membrane_drawing.cpp
                src/plan_triangle_drawing.cpp
                src/plan_quadrilateral_element.cpp
                src/ele_plan_qua4_rot.cpp
                src/plan_quadrilateral_drawing.cpp
                src/ele_plan_tri6_dc.cpp
                src/ele_plan_qua8_dce.cpp
                src/registered_membranes.cpp
        TESTS ../tests/membranes/membrane_fixture.cpp
              ../tests/membranes/triangles_test.cpp
              ../tests/membranes/quadrilaterals_test.cpp
              ../tests/membranes/higher_order_test.cpp
              ../tests/membranes/cook_kernel_test.cpp
        TEST_FILTER "FemMembrane*")
