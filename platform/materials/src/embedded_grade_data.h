#pragma once
// The bytes of data/grades.txt, compiled in by the build (cmake/embed.cmake).

#include <string_view>

namespace materials::detail {

std::string_view EmbeddedGradeData();

}  // namespace materials::detail
