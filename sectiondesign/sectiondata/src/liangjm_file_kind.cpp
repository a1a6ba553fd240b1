#include "sectiondesign/liangjm_file.h"

namespace sectiondesign {

LiangJMFileKind LiangJMKindOf(std::string_view bytes) {
    const std::size_t tagEnd = bytes.find('\n');
    if (tagEnd == std::string_view::npos) return LiangJMFileKind::Unmarked;
    std::string_view line = bytes.substr(tagEnd + 1);
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == kLiangJMDataMark) return LiangJMFileKind::Data;
    if (line == kLiangJMResultMark) return LiangJMFileKind::Result;
    return LiangJMFileKind::Unmarked;
}

}  // namespace sectiondesign
