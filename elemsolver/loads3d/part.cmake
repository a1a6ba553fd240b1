# The fill of the 3D driver CFemEasy3D: its pipeline (FillFemData, the
# meshing stage and the shells with their area loads), supports and
# rigid-plate groups, line members as 3D beams, the element searches, line
# loads on beams and shell edges, point, area and transferred loads.
qb_part(LABEL S16-D
        SOURCES src/fill_pipeline3d.cpp
                src/supports3d.cpp
                src/line_members3d.cpp
                src/load_frames.cpp
                src/element_search3d.cpp
                src/line_loads3d.cpp
                src/point_area_loads3d.cpp
        TESTS ../tests/loads3d/loads3d_models.cpp
              ../tests/loads3d/loads3d_supports_test.cpp
              ../tests/loads3d/loads3d_beams_test.cpp
              ../tests/loads3d/loads3d_search_test.cpp
              ../tests/loads3d/loads3d_equilibrium_test.cpp
              ../tests/loads3d/loads3d_fill_test.cpp
        TEST_FILTER "FemLoads3D*:FemFill3D*")

# Area loads along global Z on quadrilaterals as on triangles; point loads
# on points no element uses told and skipped.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/loads3d/area_load_along_z_test.cpp
                          ${QB_PART_DIR}/../tests/loads3d/bare_node_load_test.cpp)
list(APPEND QB_PART_LABELS "FIX-3|FemAreaLoadAlongZ*:FemPointLoadOnBareNode*")
# Area loads along the normal of an inclined slab, and the element drawings
# of a vertical one.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/loads3d/area_load_drawn_test.cpp)
list(APPEND QB_PART_LABELS "FIX-4|FemAreaLoadAlongNormal*:FemAreaLoadDrawn*")
