# Loads of the wharf data model, the weight-with-centroid record and its
# algebra, the member base, and the earth-pressure, distributed-force and
# residual-water profiles.
qb_part(LABEL S04-A
  SOURCES
    src/mt_load.cpp
    src/load_drawing.cpp
    src/mt_load_kinds.cpp
    src/polygon_parts.cpp
    src/goujian_gravity.cpp
    src/goujian_base.cpp
    src/tuyali.cpp
    src/tuyali_tables.cpp
    src/fenbuli.cpp
    src/shengyu_syl.cpp
  TESTS
    ../tests/loads/load_records_test.cpp
    ../tests/loads/load_drawing_test.cpp
    ../tests/loads/weight_test.cpp
    ../tests/loads/earth_profile_test.cpp
    ../tests/loads/residual_water_test.cpp
  TEST_FILTER "GmLoad*:GmWeight*:GmMember*:GmEarthProfile*:GmResidualWater*")
