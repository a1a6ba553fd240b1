# Plane and space geometry: point types, measures, crossings, regions with
# arc edges, the loose quadtree, random orders and the CAD colour index.
qb_part(LABEL PF-3
        SOURCES src/geo_types.cpp src/geo_measure.cpp src/geo_crossing.cpp
                src/geo_arc_crossing.cpp src/geo_domain.cpp src/geo_shape.cpp
                src/geo_arrays.cpp src/random_order.cpp src/ring_node.cpp
                src/quad_tree.cpp src/cad_color.cpp
        TESTS tests/geo_types_test.cpp tests/geo_measure_test.cpp
              tests/geo_crossing_test.cpp tests/geo_region_test.cpp
              tests/geo_arrays_test.cpp tests/quad_tree_test.cpp
              tests/cad_color_test.cpp
        TEST_FILTER "Geom*")
