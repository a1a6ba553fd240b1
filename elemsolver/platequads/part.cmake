# Plate quadrilaterals: the thin twelve-dof plate quadrilateral and the TACQ
# thick/thin plate quadrilateral with their loads, records, nodal results and
# drawings.
qb_part(LABEL S14-B
        SOURCES src/plate_qua4.cpp
                src/plate_qua4_thick.cpp
                src/plate_qua4_thick_loads.cpp
                src/ele_plate_qua4_thick.cpp
                src/ele_plate_qua4_thick_drawing.cpp
                src/registered_plate_quads.cpp
        TESTS ../tests/platequads/thin_quad_test.cpp
              ../tests/platequads/tacq_formulation_test.cpp
              ../tests/platequads/tacq_element_test.cpp
              ../tests/platequads/quad_slab_test.cpp
        TEST_FILTER "FemPlateQuad*")
