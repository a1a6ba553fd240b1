#pragma once
// FreeType faces shared by the bitmap text and the GL outline font: loaded
// once per file and kept for the process. Callers hold FaceLock() while they
// use a face (sizes and glyph slots are per face).

#include <mutex>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace spacekernel::view3d {

std::mutex& FaceLock();
// The face of the file, null when it cannot be loaded.
FT_Face FaceOf(const std::string& file);
// The file fontconfig matches to a family and weight (empty when none).
std::string MatchFontFamily(const std::string& family, int weight);

}  // namespace spacekernel::view3d
