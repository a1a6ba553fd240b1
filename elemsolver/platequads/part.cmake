# Plate quadrilaterals: the thin twelve-dof plate quadrilateral formulation
# (the elements, loads and the TACQ quadrilateral follow).
qb_part(LABEL S14-B
        SOURCES src/plate_qua4.cpp
        TESTS ../tests/platequads/thin_quad_test.cpp
        TEST_FILTER "FemPlateQuad*")
