# Design conditions of the wharf (ship, wave with its wave length, water
# level, current, wind, ice, seismic data), operating conditions with the
# portal cranes and their wheel loads, and the wharf project with its file.
qb_part(LABEL S04-C
  SOURCES
    src/bo_lang.cpp
    src/design_conditions.cpp
    src/crane_records.cpp
    src/crane_draw.cpp
    src/crane_wheel_load.cpp
    src/gongyi_tiaojian.cpp
    src/base_info.cpp
    src/gongcheng.cpp
    src/gongcheng_check.cpp
  TESTS
    ../tests/conditions/bo_lang_test.cpp
    ../tests/conditions/design_conditions_test.cpp
    ../tests/conditions/crane_records_test.cpp
    ../tests/conditions/crane_load_test.cpp
    ../tests/conditions/gongcheng_test.cpp
  TEST_FILTER "GmConditions*:GmCrane*:GmProject*")

# The default material lists, copied into the folder of the gravity
# plug-ins, which is the program folder a gravity tool runs from.
function(qb_gravitymodel_default_materials part_dir)
  set(outputs)
  foreach(name DefaultGJ.cl DefaultTL.cl)
    add_custom_command(OUTPUT ${QB_INSTALL_DIR}/GRQW/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_INSTALL_DIR}/GRQW
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${part_dir}/data/${name} ${QB_INSTALL_DIR}/GRQW/${name}
      DEPENDS ${part_dir}/data/${name}
      COMMENT "Default materials ${name} in ${QB_INSTALL_DIR}/GRQW")
    list(APPEND outputs ${QB_INSTALL_DIR}/GRQW/${name})
  endforeach()
  add_custom_target(gravitymodel_default_materials ALL DEPENDS ${outputs})
  if(TARGET GravityModelTests)
    add_dependencies(GravityModelTests gravitymodel_default_materials)
    target_compile_definitions(GravityModelTests PRIVATE GRAVITYMODEL_PLUGIN_DIR="${QB_INSTALL_DIR}/GRQW/")
  endif()

  # The project file readers on arbitrary bytes; the corpus replays in
  # every build.
  qb_add_fuzz_target(project_file_fuzz SOURCES ${part_dir}/tools/project_file_fuzz.cpp LIBS GravityModel CalcFrame
                     CORPUS ${part_dir}/../tests/fixtures/conditions)
  if(TEST project_file_fuzzCorpus)
    set_property(TEST project_file_fuzzCorpus APPEND PROPERTY LABELS S04-C)
  endif()
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_default_materials [[${QB_PART_DIR}]])")

# A project file that is damaged or from a newer version is refused whole.
qb_part(LABEL RL-2 TESTS ../tests/conditions/project_refused_test.cpp TEST_FILTER "GmRefusedProject*")
