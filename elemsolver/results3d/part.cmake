# The results of a solved 3D model through its driver CFemEasy3D: values
# at points of area and line members, along segments and sections, the
# results of line members by fraction, their diagrams and the contour
# fields, the put-aside files of a solved model and the SAP2000 text
# export of the mesh.
qb_part(LABEL S16-E
        SOURCES src/point_results3d.cpp
                src/line_results3d.cpp
                src/diagrams3d.cpp
                src/line_member_results3d.cpp
                src/contours3d.cpp
                src/files3d.cpp
                src/sap_export3d.cpp
                src/shell_row_cache.cpp
        TESTS ../tests/results3d/results3d_points_test.cpp
              ../tests/results3d/results3d_lines_test.cpp
              ../tests/results3d/results3d_diagrams_test.cpp
              ../tests/results3d/results3d_line_members_test.cpp
              ../tests/results3d/results3d_contours_test.cpp
              ../tests/results3d/results3d_files_test.cpp
              ../tests/results3d/results3d_sap_test.cpp
        TEST_FILTER "FemResults3D*")
qb_add_fuzz_target(fem3d_files_fuzz SOURCES ${QB_PART_DIR}/fuzz/fem3d_files_fuzz.cpp LIBS ElemSolver CalcFrame
                   CORPUS ${QB_PART_DIR}/fuzz/corpus)
set_tests_properties(fem3d_files_fuzzCorpus PROPERTIES LABELS "RL-1;S16-E")
