# Plate triangles: the thin TGC-9 and thick/thin TCGC-T9 plate-bending
# triangles with their loads, records, nodal results and drawings, and the
# constant-strain plane triangle whose interpolation they share.
qb_part(LABEL S14-A
        SOURCES src/plan_tri3.cpp
                src/plate_element_common.cpp
                src/plate_tri3.cpp
                src/plate_tri3_thick.cpp
                src/plate_tri_element.cpp
                src/plate_tri_loads.cpp
                src/ele_plate_tri3.cpp
                src/ele_plate_tri3_thick.cpp
                src/plate_tri_drawing.cpp
                src/registered_plates.cpp
        TESTS ../tests/platetri/plate_builders.cpp
              ../tests/platetri/formulation_test.cpp
              ../tests/platetri/element_test.cpp
              ../tests/platetri/slab_test.cpp
        TEST_FILTER "FemPlateTri*")
list(APPEND QB_PART_LABELS "PERF-3|PlateTri3KeptSetUp*")
