# Polyline and polygon routines over any point type with public x and y,
# with the interval, volume and rectangle helpers that go with them.
qb_part(LABEL PF-3
        SOURCES src/segment_meet.cpp src/measures.cpp src/double_rect.cpp src/int_sort.cpp
        TESTS tests/polyline_cut_test.cpp tests/polyline_query_test.cpp
              tests/polyline_domain_test.cpp tests/measures_test.cpp
        TEST_FILTER "Polyline*")
