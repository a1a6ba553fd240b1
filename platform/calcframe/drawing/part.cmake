# The drawing model: DXF drawings, the canvas, the 3D drawing, shape fonts,
# contour fields, R12 DXF files and the renderers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QB_CAIRO REQUIRED IMPORTED_TARGET cairo)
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
  TESTS
  TEST_FILTER "Drawing*")
