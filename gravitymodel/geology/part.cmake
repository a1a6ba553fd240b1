# Soil geometry of the wharf: terrain lines and their slope-row form.
qb_part(LABEL S04-B
  SOURCES
    src/geo_terrain.cpp
    src/geo_terrain_draw.cpp
  TESTS
    ../tests/geology/terrain_test.cpp
  TEST_FILTER "GmTerrain*")
