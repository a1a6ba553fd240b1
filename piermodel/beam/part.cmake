# The beam: shape, plan rectangle, drawings, 3D prisms, XML element and
# text record, and its editing table; the 3D display switches and the span
# records of continuous-beam lines.
qb_part(LABEL S25-C
  SOURCES
    src/pdqw_liang.cpp
    src/pdqw_liang_io.cpp
    src/pdqw_liang_draw.cpp
    src/pdqw_liang_3d.cpp
    src/pdqw_liang_table.cpp
  TESTS
    ../tests/beam/pdqw_liang_test.cpp
    ../tests/beam/pdqw_liang_io_test.cpp
    ../tests/beam/pdqw_liang_3d_test.cpp
    ../tests/beam/pdqw_liang_table_test.cpp
  TEST_FILTER "PmBeam*")
