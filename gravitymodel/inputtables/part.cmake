# Input tables of the wharf data and the gravity-wharf structure: geology
# and soil domains, design data, operating conditions and cranes, the
# structure, and the section picker.
qb_part(LABEL S04-D
  SOURCES
    src/geology_tables.cpp
    src/grqw_catch.cpp
    src/design_tables.cpp
    src/condition_tables.cpp
    src/structure_tables.cpp
    src/table_pictures.cpp
  TESTS
    ../tests/inputtables/geology_tables_test.cpp
    ../tests/inputtables/grqw_catch_test.cpp
    ../tests/inputtables/design_tables_test.cpp
    ../tests/inputtables/condition_tables_test.cpp
    ../tests/inputtables/structure_tables_test.cpp
  TEST_FILTER "GmInputTable*:GmPicker*")

# The tables under the Qt front end (the one review screenshot); GravityModel
# links no Qt, so this is an executable of its own.
function(qb_gravitymodel_tables_qt part_dir)
  if(NOT TARGET QtUi)
    return()
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  qb_add_test_executable(gravitymodel_tables_qt_tests
    SOURCES ${part_dir}/../tests/inputtables_qt/main.cpp ${part_dir}/../tests/inputtables_qt/tables_screenshot_test.cpp
    LIBS GravityModel QtUi Ui CalcFrame WinPort Qt6::Widgets)
  target_compile_definitions(gravitymodel_tables_qt_tests PRIVATE
                             GRAVITYMODEL_REVIEW_DIR="${CMAKE_BINARY_DIR}/screenshots")
  qb_discover_tests(gravitymodel_tables_qt_tests LABEL S04-D
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_gravitymodel_tables_qt [[${QB_PART_DIR}]])")
