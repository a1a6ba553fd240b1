# The flat shells of the 3D model: the triangle (membrane with drilling
# rotations and the TCGC-T9 plate) and the quadrilateral (area-coordinate
# membrane and the TACQ plate), with formulas, loads, records, local frames,
# results in reference axes, node averaging and drawings.
qb_part(LABEL S14-C
        SOURCES src/shell_tri3_thick.cpp
                src/shell_qua4_thick.cpp
                src/ele_shell_tri3_thick.cpp
                src/ele_shell_qua4_thick.cpp
                src/shell_loads.cpp
                src/shell_drawing.cpp
        TESTS ../tests/shells/shell_formulation_test.cpp
              ../tests/shells/shell_element_test.cpp
              ../tests/shells/shell_models_test.cpp
        TEST_FILTER "FemShell*")
