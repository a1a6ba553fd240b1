# The isoparametric thick/thin plate quadrilateral TMQ with its loads,
# record, nodal results and drawing.
qb_part(LABEL S14-C
        SOURCES src/plate_qua4_thick_iso.cpp
                src/ele_plate_qua4_thick_iso.cpp
                src/ele_plate_qua4_thick_iso_drawing.cpp
        TESTS ../tests/platetmq/tmq_formulation_test.cpp
              ../tests/platetmq/tmq_element_test.cpp
              ../tests/platetmq/tmq_slab_test.cpp
        TEST_FILTER "FemPlateTmq*")
