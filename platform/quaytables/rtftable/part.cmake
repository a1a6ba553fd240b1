# Document table rows (CRTFTable), the version reader and the time line of
# the report header; the demo document.
qb_part(LABEL PF-8
  SOURCES
    src/rtf_table.cpp
    src/file_version.cpp
    src/output_time.cpp
  TESTS
    tools/demo_document.cpp
    tests/rtf_table_test.cpp
    tests/demo_structure_test.cpp
  TEST_FILTER "QtbRtf*")

function(qb_rtftable_tools part_dir)
  # Developer tool (not installed): the demo document as RTF and HTML.
  add_executable(rtfdemo ${part_dir}/tools/rtfdemo.cpp ${part_dir}/tools/demo_document.cpp)
  set_target_properties(rtfdemo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_compile_definitions(rtfdemo PRIVATE QB_FONT_DIR="${QB_INSTALL_DIR}/")
  target_link_libraries(rtfdemo PRIVATE qb_options QuayTables CalcFrame WinPort)
  add_dependencies(rtfdemo qb_shape_fonts)
  calcframe_add_resources(rtfdemo TYPE BITMAP FILES ${part_dir}/../../calcframe/document/tests/fixtures/101.png)

  # The test suite runs the demo document too.
  target_include_directories(QuayTablesTests PRIVATE ${part_dir}/tools)
  calcframe_add_resources(QuayTablesTests TYPE BITMAP FILES ${part_dir}/../../calcframe/document/tests/fixtures/101.png)

  # The demo document converted by LibreOffice (skipped without it).
  add_test(NAME DocumentLibreOfficeCheck
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-rtf-libreoffice.sh $<TARGET_FILE:rtfdemo>
                   ${CMAKE_BINARY_DIR}/document_check)
  set_tests_properties(DocumentLibreOfficeCheck PROPERTIES LABELS PF-8 SKIP_RETURN_CODE 77)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_rtftable_tools [[${QB_PART_DIR}]])")
