# The drawing model: DXF drawings, the canvas, the 3D drawing, shape fonts,
# contour fields, R12 DXF files, the renderers and Show_DXF.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QB_CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(QB_ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(QB_FREETYPE REQUIRED IMPORTED_TARGET freetype2 fontconfig)

# The stroke source of the Western font, compiled into the library as the
# built-in font.
set(qb_strokes ${QB_PART_DIR}/fonts/txt.strokes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qb_strokes})
file(READ ${qb_strokes} qb_strokes_text)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/builtin_strokes.cpp
     CONTENT "// Generated from fonts/txt.strokes.\n#include \"calcframe/shape_font.h\"\nstd::string_view calcframe::BuiltinStrokeSource() {\n    return R\"QBSTROKES(@qb_strokes_text@)QBSTROKES\";\n}\n"
     @ONLY)
list(APPEND QB_PART_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/builtin_strokes.cpp)

qb_part(LABEL PF-5
  SOURCES
    src/shape_font.cpp
    src/shx_font.cpp
    src/dxf.cpp
    src/dxf_geometry.cpp
    src/dxf_bounds.cpp
    src/dxf_insert.cpp
    src/dxf_dimension.cpp
    src/dxf_hatch.cpp
    src/dxf_text_codes.cpp
    src/dxf_write.cpp
    src/dxf_read.cpp
    src/base_sgt.cpp
    src/dxf_3d.cpp
    src/chang.cpp
    src/dxf_render.cpp
    src/render_svg.cpp
    src/render_png.cpp
    src/png_encode.cpp
    src/render_wmf.cpp
    src/show_dxf.cpp
  TESTS
    tests/fixture_drawing.cpp
    tests/shape_font_test.cpp
    tests/dxf_model_test.cpp
    tests/insert_test.cpp
    tests/canvas_test.cpp
    tests/dxf_file_test.cpp
    tests/chang_test.cpp
    tests/render_test.cpp
    tests/show_dxf_test.cpp
    tests/dxf_fuzz_test.cpp
  TEST_FILTER "Drawing*")
qb_part(LABEL PF-R TESTS tests/greek_glyph_test.cpp tests/taper_render_test.cpp
        TEST_FILTER "GreekGlyph*:TaperRender*")
qb_part(LABEL UX-1 SOURCES src/text_overlap.cpp TESTS tests/text_overlap_test.cpp TEST_FILTER "TextOverlap*")
qb_part(LABEL UX-2 SOURCES src/text_strokes.cpp TESTS tests/text_strokes_test.cpp TEST_FILTER "TextStrokes*")
# Figure text readable where the figure is seen whole; labels off fills.
qb_part(LABEL FIX-4 SOURCES src/text_size.cpp TESTS tests/text_size_test.cpp TEST_FILTER "TextSize*")
# Labels apart: against each other, off strokes, none left out.
list(APPEND QB_PART_LABELS "UX-3|LabelsApart*")
qb_part(LABEL UX-2 TESTS tests/prime_glyph_test.cpp TEST_FILTER "PrimeGlyph*")
qb_part(LABEL UX-2 TESTS tests/label_ink_test.cpp TEST_FILTER "LabelInk*")
qb_part(LABEL RL-1 TESTS tests/dxf_hostile_test.cpp TEST_FILTER "DxfHostile*")
qb_part(LABEL PERF-2 TESTS tests/png_encoding_test.cpp TEST_FILTER "PngEncoding*")
qb_part(LABEL RL-2 TESTS tests/non_finite_sizes_test.cpp TEST_FILTER "NonFiniteSizes*")

cmake_language(DEFER CALL target_link_libraries CalcFrame PRIVATE PkgConfig::QB_CAIRO PkgConfig::QB_ZLIB)

# Shape fonts, generated at build time into the install folder and each
# plug-in folder.
function(qb_drawing_shape_fonts part_dir)
  add_executable(shxgen ${part_dir}/tools/shxgen.cpp)
  set_target_properties(shxgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(shxgen PRIVATE qb_options CalcFrame WinPort PkgConfig::QB_FREETYPE)
  set(outputs)
  foreach(folder "" "GRQW/" "PDQW/")
    set(txt ${QB_INSTALL_DIR}/${folder}TXT.SHX)
    set(hz ${QB_INSTALL_DIR}/${folder}HZTXT.SHX)
    add_custom_command(OUTPUT ${txt} ${hz}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QB_INSTALL_DIR}/${folder}
      COMMAND $<TARGET_FILE:shxgen> western ${part_dir}/fonts/txt.strokes ${txt}
      COMMAND $<TARGET_FILE:shxgen> big ${part_dir}/fonts/txt.strokes ${hz}
      DEPENDS shxgen ${part_dir}/fonts/txt.strokes
      COMMENT "Shape fonts in ${QB_INSTALL_DIR}/${folder}")
    list(APPEND outputs ${txt} ${hz})
  endforeach()
  add_custom_target(qb_shape_fonts ALL DEPENDS ${outputs})

  # The label check of the figures' tests (overlapping text pairs).
  add_executable(dxflabels ${part_dir}/tools/dxflabels.cpp)
  set_target_properties(dxflabels PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_compile_definitions(dxflabels PRIVATE QB_FONT_DIR="${QB_INSTALL_DIR}/")
  target_link_libraries(dxflabels PRIVATE qb_options CalcFrame WinPort)
  add_dependencies(dxflabels qb_shape_fonts)

  add_executable(dxfrender ${part_dir}/tools/dxfrender.cpp)
  set_target_properties(dxfrender PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_compile_definitions(dxfrender PRIVATE QB_FONT_DIR="${QB_INSTALL_DIR}/")
  target_link_libraries(dxfrender PRIVATE qb_options CalcFrame WinPort)
  add_dependencies(dxfrender qb_shape_fonts)

  qb_add_fuzz_target(dxf_fuzz SOURCES ${part_dir}/tools/dxf_fuzz.cpp LIBS CalcFrame
                     CORPUS ${part_dir}/tests/corpus/dxf ${part_dir}/tests/fixtures/all_entities.dxf)
  target_compile_definitions(CalcFrameTests PRIVATE QB_DXF_CORPUS="${part_dir}/tests/corpus/dxf/"
                                                    QB_DRAWING_FIXTURES="${part_dir}/tests/fixtures/")

  # The test suite reads the fonts from the install folder.
  add_dependencies(CalcFrameTests qb_shape_fonts)
  target_link_libraries(CalcFrameTests PRIVATE PkgConfig::QB_CAIRO)  # reads PNGs back

  set(fixture ${part_dir}/tests/fixtures/all_entities.dxf)
  add_test(NAME DrawingEzdxfAudit
           COMMAND ${QB_SYSTEM_PYTHON} ${part_dir}/tests/ezdxf_check.py ${fixture})
  set_tests_properties(DrawingEzdxfAudit PROPERTIES LABELS PF-5 SKIP_RETURN_CODE 77)
  add_test(NAME DrawingRenderReview
           COMMAND ${CMAKE_COMMAND} -DRENDER=$<TARGET_FILE:dxfrender> -DFIXTURE=${fixture}
                   -DOUT=${CMAKE_BINARY_DIR}/screenshots -P ${part_dir}/tests/render_review.cmake)
  set_tests_properties(DrawingRenderReview PROPERTIES LABELS PF-5)
endfunction()
# Deferred arguments are expanded late: bake the folder in now.
cmake_language(EVAL CODE "cmake_language(DEFER CALL qb_drawing_shape_fonts [[${QB_PART_DIR}]])")
