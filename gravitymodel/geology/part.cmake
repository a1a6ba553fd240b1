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
    src/slice_clip.cpp
    src/borehole.cpp
    src/geology.cpp
    src/geology_check.cpp
    src/geology_draw.cpp
    src/geological_section.cpp
    src/strip_load.cpp
    src/terrain_tables.cpp
  TESTS
    ../tests/geology/terrain_test.cpp
    ../tests/geology/soil_domain_test.cpp
    ../tests/geology/soil_domain_draw_test.cpp
    ../tests/geology/section_soil_test.cpp
    ../tests/geology/domain_weight_test.cpp
    ../tests/geology/borehole_test.cpp
    ../tests/geology/geology_test.cpp
    ../tests/geology/strip_load_test.cpp
    ../tests/geology/terrain_tables_test.cpp
  TEST_FILTER "GmTerrain*:GmDomain*:GmBorehole*:GmGeology*:GmStripLoad*")

# A strip narrower than the tolerance.
list(APPEND QB_PART_TESTS ${QB_PART_DIR}/../tests/geology/strip_load_narrow_test.cpp)
list(APPEND QB_PART_LABELS "FIX-1|GmNarrowStripLoad*")
list(APPEND QB_PART_LABELS "RL-3|GmRefusedGeology*")

# The review drawing: written by a tool, rendered to
# <build>/screenshots/gravitymodel_geology.png.
function(qb_gravitymodel_geology_fixture part_dir)
  add_executable(gravitymodel_geology_fixture ${part_dir}/tools/geology_fixture_main.cpp)
  set_target_properties(gravitymodel_geology_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(gravitymodel_geology_fixture PRIVATE qb_options GravityModel)

  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME GravityModelGeologyDir COMMAND ${CMAKE_COMMAND} -E make_directory ${shots})
  add_test(NAME GravityModelGeologyDraw
           COMMAND $<TARGET_FILE:gravitymodel_geology_fixture>
                   ${shots}/gravitymodel_geology.dxf)
  set_tests_properties(GravityModelGeologyDir PROPERTIES LABELS S04-B FIXTURES_SETUP gravitymodel_geology_dir)
  set_tests_properties(GravityModelGeologyDraw PROPERTIES LABELS S04-B FIXTURES_SETUP gravitymodel_geology
                       FIXTURES_REQUIRED gravitymodel_geology_dir)
  add_test(NAME GravityModelGeologyRenderReview
           COMMAND $<TARGET_FILE:dxfrender>
                   ${shots}/gravitymodel_geology.dxf ${shots}/gravitymodel_geology.png --size 2000x1200)
  set_tests_properties(GravityModelGeologyRenderReview PROPERTIES LABELS S04-B FIXTURES_REQUIRED gravitymodel_geology)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_geology_fixture [[${QB_PART_DIR}]])")

qb_add_fuzz_target(geology_fuzz SOURCES ${QB_PART_DIR}/tools/geology_fuzz.cpp LIBS GravityModel CalcFrame
                   CORPUS ${QB_PART_DIR}/../tests/fixtures/geology MAX_LEN 4096)
list(APPEND QB_PART_LABELS "PERF-3|GmSliceClip*")
