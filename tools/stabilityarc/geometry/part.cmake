# The model of a calculation, the slip surface of a circle and its slices.
qb_part(LABEL S08-A
  SOURCES
    src/ztwd_hua_mian.cpp
    src/zhengti_model.cpp
    src/zhengti_surface.cpp
    src/zhengti_slices.cpp
  TESTS
    ../tests/geometry/zt_geom_test.cpp
  TEST_FILTER "ZtGeom*")
