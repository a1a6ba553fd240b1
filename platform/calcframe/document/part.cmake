# Calculation documents: the document model, the RTF writer CRTF with its
# markup, tables and pictures, typeset formulas, the WMF reader, RTF in and
# out, the HTML rendition, resources and the report view loaders.
qb_part(LABEL PF-8
  SOURCES
    src/doc_model.cpp
    src/doc_layout.cpp
    src/number_runs.cpp
    src/picture_bytes.cpp
    src/rtf_write.cpp
    src/rtf_read.cpp
    src/html.cpp
    src/yq_metafile.cpp
    src/formula_parse.cpp
    src/formula_layout.cpp
    src/resources.cpp
    src/markup.cpp
    src/rtf.cpp
    src/rtf_grid_table.cpp
    src/rtf_pictures.cpp
    src/rich_edit.cpp
  TESTS
    tests/markup_test.cpp
    tests/rtf_roundtrip_test.cpp
    tests/grid_table_test.cpp
    tests/picture_test.cpp
    tests/formula_test.cpp
    tests/html_test.cpp
    tests/resources_test.cpp
    tests/document_fuzz_test.cpp
  TEST_FILTER "CfDoc*")
qb_part(LABEL PF-R TESTS tests/document_fixes_test.cpp TEST_FILTER "DocumentFixes*")
qb_part(LABEL UX-2 TESTS tests/number_runs_test.cpp TEST_FILTER "NumberRuns*:DocumentRules*")
qb_part(LABEL UX-2 TESTS tests/check_cell_print_test.cpp TEST_FILTER "CheckCellPrint*")
qb_part(LABEL UX-1 SOURCES src/formula_steps.cpp
  TESTS tests/markup_runs_test.cpp tests/paper_layout_test.cpp tests/formula_steps_test.cpp
  TEST_FILTER "MarkupRuns*:PaperLayout*:FormulaSteps*")

# Resources embedded in a module, registered under the target's name:
#   calcframe_add_resources(<target> TYPE <type> FILES <file>...)
# Each resource is named after its file without the extension.
function(calcframe_add_resources target)
  cmake_parse_arguments(ARG "" "TYPE" "FILES" ${ARGN})
  if(NOT ARG_TYPE OR NOT ARG_FILES)
    message(FATAL_ERROR "calcframe_add_resources(${target}): TYPE and FILES are required")
  endif()
  get_property(count TARGET ${target} PROPERTY QB_RESOURCE_COUNT)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR next "${count} + 1")
  set_property(TARGET ${target} PROPERTY QB_RESOURCE_COUNT ${next})
  set(files)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(abs ${file} ABSOLUTE)
    list(APPEND files ${abs})
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources_${count}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND $<TARGET_FILE:resembed> ${out} ${target} ${ARG_TYPE} ${files}
    DEPENDS resembed ${files}
    COMMENT "Resources ${ARG_TYPE} of ${target}")
  target_sources(${target} PRIVATE ${out})
  # Each generated file names its data alike (kData<n>, kRegistration): it
  # compiles on its own, never in a unity batch with another.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Formula pictures: each <name>.formula (the writer's formula notation)
# typeset at build time into the "WMF" resource <name> of the target.
#   calcframe_add_formula_pictures(<target> <file>...)
function(calcframe_add_formula_pictures target)
  set(pictures)
  foreach(file IN LISTS ARGN)
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(stem ${file} NAME_WE)
    set(wmf ${CMAKE_CURRENT_BINARY_DIR}/formula_pictures/${target}/${stem}.wmf)
    add_custom_command(OUTPUT ${wmf}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/formula_pictures/${target}
      COMMAND $<TARGET_FILE:formulapic> ${abs} ${wmf}
      DEPENDS formulapic qb_shape_fonts ${abs}
      COMMENT "Formula picture ${stem}")
    list(APPEND pictures ${wmf})
  endforeach()
  calcframe_add_resources(${target} TYPE WMF FILES ${pictures})
endfunction()

function(qb_document_tools part_dir)
  add_executable(resembed ${part_dir}/tools/resembed.cpp)
  set_target_properties(resembed PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(resembed PRIVATE qb_options)

  add_executable(formulapic ${part_dir}/tools/formulapic.cpp)
  set_target_properties(formulapic PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_compile_definitions(formulapic PRIVATE QB_FONT_DIR="${QB_INSTALL_DIR}/")
  target_link_libraries(formulapic PRIVATE qb_options CalcFrame WinPort)
  add_dependencies(formulapic qb_shape_fonts)

  foreach(kind rtf wmf)
    qb_add_fuzz_target(${kind}_fuzz SOURCES ${part_dir}/tools/${kind}_fuzz.cpp LIBS CalcFrame
                       CORPUS ${part_dir}/tests/corpus/${kind})
  endforeach()

  # The test suite: the sample formula pictures and a bitmap as resources.
  file(GLOB formulas CONFIGURE_DEPENDS ${part_dir}/tests/fixtures/*.formula)
  calcframe_add_formula_pictures(CalcFrameTests ${formulas})
  calcframe_add_resources(CalcFrameTests TYPE BITMAP FILES ${part_dir}/tests/fixtures/101.png)
  target_compile_definitions(CalcFrameTests PRIVATE QB_DOCUMENT_FIXTURES="${part_dir}/tests/fixtures/")
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_document_tools [[${QB_PART_DIR}]])")
list(APPEND QB_PART_LABELS "UX-3|MarkupShownText*")
