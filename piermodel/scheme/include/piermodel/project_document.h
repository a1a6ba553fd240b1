#pragma once
// The high-pile project file: the XML document of a scheme's data and the
// text side file of its ship loads. A document is read into a scratch
// scheme and taken only when it is whole and sound; the rules below are
// shared by CPDQWFAData::LoadData and the fuzz target.

#include <string>
#include <string_view>

#include "piermodel_export.h"

class CPDQWFAData;

namespace pier {

// The newest document version this model reads and the one it writes.
inline constexpr int kProjectFileVersion = 5;
// Largest project or side file that is read.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t{64} << 20;

enum ProjectReadStatus { kProjectDamaged = 0, kProjectTaken = 1, kProjectNotADocument = -1 };

// Reads the document (and the side file's text when cb is not null) into a
// scratch scheme. kProjectTaken: `out` took what the file holds for its
// version and G_nFileVersion is the file's; otherwise `out` and
// G_nFileVersion are unchanged and `fault` says why ("文件格式错误!" when the
// first element is not PDQWData).
PIERMODEL_EXPORT int ReadProjectDocument(std::string_view xml, const std::string* cb, CPDQWFAData& out,
                                         std::string& fault);

// The side file of a document: the path less every trailing lower-case
// 'x', 'm' and 'l', then "cb" (plan.xml → plan.cb, plan.XML → plan.XMLcb).
PIERMODEL_EXPORT std::string ProjectSideFilePath(const std::string& path);

}  // namespace pier
