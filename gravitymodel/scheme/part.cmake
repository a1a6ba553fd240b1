# The gravity-wharf project and design scheme, the backfill weights and the
# section's validation against the project.
qb_part(LABEL S05-D
  SOURCES
    src/grqw_gongcheng.cpp
    src/grqw_fangan.cpp
    src/tianliao.cpp
    src/duanmian_check.cpp
  TESTS
    ../tests/scheme/fangan_test.cpp
    ../tests/scheme/tianliao_test.cpp
    ../tests/scheme/duanmian_check_test.cpp
    ../tests/scheme/default_scheme_test.cpp
    tools/default_scheme.cpp
  TEST_FILTER "GmScheme*:GmBackfill*:GmSectionCheck*")

# The default project and scheme of the tools' host-mode tests, written
# into tests/fixtures/scheme/default/ by this program (the test
# GmSchemeFixture compares them with a fresh write).
function(qb_gravitymodel_scheme_fixture part_dir)
  add_executable(gravitymodel_default_scheme ${part_dir}/tools/default_scheme_main.cpp
                                             ${part_dir}/tools/default_scheme.cpp)
  set_target_properties(gravitymodel_default_scheme PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(gravitymodel_default_scheme PRIVATE qb_options GravityModel CalcFrame)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_scheme_fixture [[${QB_PART_DIR}]])")

qb_add_fuzz_target(scheme_fuzz SOURCES ${QB_PART_DIR}/tools/scheme_fuzz.cpp LIBS GravityModel CalcFrame
                   CORPUS ${QB_PART_DIR}/../tests/fixtures/scheme/default/scheme.txt MAX_LEN 4096)
