# Soil geometry of the wharf: terrain lines and their slope-row form, the
# soil-layer domain of nodes and regions and its split at a water line.
qb_part(LABEL S04-B
  SOURCES
    src/geo_terrain.cpp
    src/geo_terrain_draw.cpp
    src/soil_domain.cpp
    src/section_soil.cpp
  TESTS
    ../tests/geology/terrain_test.cpp
    ../tests/geology/soil_domain_test.cpp
    ../tests/geology/section_soil_test.cpp
  TEST_FILTER "GmTerrain*:GmDomain*")
