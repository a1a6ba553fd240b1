# Element drawings as a whole: what every drawn element class draws for each
# kind and what it leaves on the canvas.
qb_part(LABEL S13-D
        TESTS ../tests/drawings/drawing_nodes.cpp
              ../tests/drawings/plate_line_labels_test.cpp
              ../tests/drawings/kind_table_test.cpp
              ../tests/drawings/space_beam_diagrams_test.cpp
              ../tests/drawings/element_rows_test.cpp
        TEST_FILTER "FemDrawings*")
