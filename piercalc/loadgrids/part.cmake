# The grids that edit the slab load set: wheels, machines, corner loads,
# case count, cases, point count and points, for the use and the
# construction period.
qb_part(LABEL S27-B
  SOURCES
    src/wheel_machine_grids.cpp
    src/case_grids.cpp
    src/point_grids.cpp
  TESTS
    ../tests/loadgrids/load_grids_test.cpp
  TEST_FILTER "PcLoadGrids*")
