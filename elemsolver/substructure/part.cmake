# Substructures: the super element with its equivalent load, static
# condensation into it, its place in the model's assembly, and the
# unsymmetric solution path.
qb_part(LABEL S12-C
        SOURCES src/ele_super3d.cpp
                src/super_assembly.cpp
                src/condensation.cpp
                src/unsymmetric_path.cpp)
