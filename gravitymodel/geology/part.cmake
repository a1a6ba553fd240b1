# Soil geometry of the wharf: terrain lines and their slope-row form, the
# soil-layer domain of nodes and regions, its split at a water line and the
# weights of soil regions.
qb_part(LABEL S04-B
  SOURCES
    src/geo_terrain.cpp
    src/geo_terrain_draw.cpp
    src/soil_domain.cpp
    src/soil_domain_draw.cpp
    src/soil_domain_check.cpp
    src/section_soil.cpp
    src/domain_weight.cpp
  TESTS
    ../tests/geology/terrain_test.cpp
    ../tests/geology/soil_domain_test.cpp
    ../tests/geology/soil_domain_draw_test.cpp
    ../tests/geology/section_soil_test.cpp
    ../tests/geology/domain_weight_test.cpp
  TEST_FILTER "GmTerrain*:GmDomain*")
