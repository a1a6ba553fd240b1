# Writes a C++ source holding the bytes of a file.
#   cmake -DINPUT=<file> -DOUTPUT=<source> -P embed.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}; do not edit.\n"
  "#include \"embedded_grade_data.h\"\n"
  "namespace materials::detail {\n"
  "namespace { const char kBytes[] = {${bytes} '\\0'}; }\n"
  "std::string_view EmbeddedGradeData() { return {kBytes, sizeof kBytes - 1}; }\n"
  "}  // namespace materials::detail\n")
