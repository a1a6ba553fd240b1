# Plates: the coefficient tables, embedded as "PLATE" resources
# "plate_uniform" and "plate_triangular" of the library, and their
# generator on ElemSolver's plate triangles and a Ritz plate solution (a
# developer tool, not part of the library). Its --check run recomputes a few columns on coarse meshes
# against the committed tables.
calcframe_add_resources(CaissonRebar TYPE PLATE FILES
  ${CMAKE_CURRENT_LIST_DIR}/data/plate_uniform.txt
  ${CMAKE_CURRENT_LIST_DIR}/data/plate_triangular.txt)

add_executable(caisson_plategen
  ${CMAKE_CURRENT_LIST_DIR}/tools/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/plate_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/plate_model.cpp)
set_target_properties(caisson_plategen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_link_libraries(caisson_plategen PRIVATE qb_options CaissonRebar ElemSolver CalcFrame WinPort)
if(TARGET CaissonRebarTests)
  add_dependencies(CaissonRebarTests caisson_plategen)
  # The Ritz plate solution of the generator is also the tests' check.
  target_include_directories(CaissonRebarTests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tools)
  add_test(NAME CaissonPlateTablesCheck
           COMMAND $<TARGET_FILE:caisson_plategen>
                   --check ${CMAKE_CURRENT_LIST_DIR}/data)
  set_tests_properties(CaissonPlateTablesCheck PROPERTIES LABELS S23-A)
endif()
