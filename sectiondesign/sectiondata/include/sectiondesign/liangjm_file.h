#pragma once
// The member data file and the result file of flexural members both open
// with the tag line "LiangJM20". The line after it marks the kind; it is a
// comment, so every reader skips it and older unmarked files read as before.

#include <string>
#include <string_view>

#include "sectiondesign_export.h"

namespace sectiondesign {

inline constexpr std::string_view kLiangJMTag = "LiangJM20";
inline constexpr std::string_view kLiangJMDataMark = "##LiangJM20:data";
inline constexpr std::string_view kLiangJMResultMark = "##LiangJM20:result";

// The kinds of every tagged member file (flexural and column members).
enum class LiangJMFileKind { Unmarked, Data, Result };
using MemberFileKind = LiangJMFileKind;

// The kind mark of a tagged file from its stored bytes (the second line).
MemberFileKind MemberFileKindOf(std::string_view bytes, std::string_view dataMark, std::string_view resultMark);
SECTIONDESIGN_EXPORT LiangJMFileKind LiangJMKindOf(std::string_view bytes);

// Writes a whole file made in memory, atomically: 1, or 0 when it could
// not be written.
int WriteMemberFile(const std::string& path, std::string_view bytes);
int WriteLiangJMFile(const std::string& path, std::string_view bytes);

}  // namespace sectiondesign
