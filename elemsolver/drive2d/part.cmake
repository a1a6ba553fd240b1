# The horizontal 2D driver: lines divided into nodes, area members meshed
# into plate triangles, grillage beams, supports and the distribution of
# point, line and area loads; with the helpers the vertical driver shares.
qb_part(LABEL S15-B
        SOURCES src/driver_nodes.cpp
                src/mesh_input.cpp
                src/element_search.cpp
                src/h2d_driver.cpp
                src/h2d_area_mesh.cpp
                src/h2d_loads.cpp
                src/h2d_transfer.cpp
                src/driver_pipeline.cpp
                src/line_member_beams.cpp
                src/load_pieces.cpp
        TESTS ../tests/drive2d/h2d_models.cpp
              ../tests/drive2d/h2d_driver_test.cpp
              ../tests/drive2d/h2d_loads_test.cpp
              ../tests/drive2d/element_tree_test.cpp
              ../tests/drive2d/object_pool_test.cpp
              ../tests/drive2d/domain_probe_test.cpp
        TEST_FILTER "DriveH2D*:LoadsH2D*:*/LoadsH2DEquilibrium*")

# Plates whose elements are added after the fill.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/drive2d/plate_after_fill_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|PlateAfterFill*")

# The element of a line member at a point, by station along its line, and
# elements arriving in order put in the tree without a descent.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/drive2d/member_stations_test.cpp)
list(APPEND QB_PART_LABELS "PERF-3|MemberStations*:ElementTreeOrdered*")
