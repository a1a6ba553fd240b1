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

# The review drawing and document: written by a tool, the drawing rendered to
# <build>/screenshots/gravitymodel_loads.png, the document opened by
# LibreOffice (skipped without it). pdftotext puts a space between Chinese
# and Latin runs, so the column titles are looked for in their two runs.
function(qb_gravitymodel_loads_fixture part_dir)
  add_executable(gravitymodel_loads_fixture ${part_dir}/tools/loads_fixture_main.cpp)
  set_target_properties(gravitymodel_loads_fixture PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(gravitymodel_loads_fixture PRIVATE qb_options GravityModel)

  set(shots ${CMAKE_BINARY_DIR}/screenshots)
  add_test(NAME GravityModelLoadsDir COMMAND ${CMAKE_COMMAND} -E make_directory ${shots})
  set_tests_properties(GravityModelLoadsDir PROPERTIES LABELS S04-A FIXTURES_SETUP gravitymodel_loads_dir)
  add_test(NAME GravityModelLoadsWrite
           COMMAND $<TARGET_FILE:gravitymodel_loads_fixture>
                   ${shots}/gravitymodel_loads.dxf ${shots}/gravitymodel_loads.rtf)
  set_tests_properties(GravityModelLoadsWrite PROPERTIES LABELS S04-A FIXTURES_SETUP gravitymodel_loads
                       FIXTURES_REQUIRED gravitymodel_loads_dir)
  add_test(NAME GravityModelLoadsRenderReview
           COMMAND $<TARGET_FILE:dxfrender>
                   ${shots}/gravitymodel_loads.dxf ${shots}/gravitymodel_loads.png --size 2200x1400)
  set_tests_properties(GravityModelLoadsRenderReview PROPERTIES LABELS S04-A FIXTURES_REQUIRED gravitymodel_loads)
  add_test(NAME GravityModelLoadsLibreOffice
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-rtf-libreoffice.sh --rtf ${shots}/gravitymodel_loads.rtf
                   ${CMAKE_BINARY_DIR}/gravitymodel_loads_office
                   "土压力计算书" "依据规范：" "序号" "高度" "hi(m)" "压强" "pi(kPa)" "2'" "-8.000" "9.500")
  set_tests_properties(GravityModelLoadsLibreOffice PROPERTIES LABELS S04-A SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED gravitymodel_loads)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_loads_fixture [[${QB_PART_DIR}]])")
