# Earth pressure behind and in front of a wall: the layer stack with its soil
# values by depth, the overburden, and every earth-pressure coefficient and
# failure-plane angle the earth-pressure tool multiplies with.
qb_part(LABEL S06-A
  SOURCES
    src/earth_layers.cpp
    src/earth_layer_record.cpp
    src/earth_coefficients.cpp
    src/earth_failure_plane.cpp
    src/earth_jts167.cpp
  TESTS
    ../tests/earth/earth_layers_test.cpp
    ../tests/earth/earth_coefficients_test.cpp
    ../tests/earth/earth_failure_plane_test.cpp
  TEST_FILTER "GcEarth*")
list(APPEND QB_PART_LABELS "RL-5|GcNestedEarthLayers*")
