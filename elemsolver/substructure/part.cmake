# Substructures: the super element with its equivalent load, static
# condensation into it, its place in the model's assembly, and the
# unsymmetric solution path.
qb_part(LABEL S12-C
        SOURCES src/ele_super3d.cpp
                src/super_assembly.cpp
                src/condensation.cpp
                src/unsymmetric_path.cpp
        TESTS ../tests/support/dense_element.cpp
              ../tests/support/chain_models.cpp
              ../tests/substructure/condense_test.cpp
              ../tests/substructure/super_test.cpp
              ../tests/substructure/soil_test.cpp
              ../tests/substructure/unsymmetric_test.cpp
        TEST_FILTER "FemCondense*:FemSuper*:FemSoil*:FemUnsym*")
