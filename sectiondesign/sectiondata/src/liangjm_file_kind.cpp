#include "sectiondesign/liangjm_file.h"

#include <calcframe/text_file.h>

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

int WriteLiangJMFile(const std::string& path, std::string_view bytes) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    file->WriteBytes(bytes);
    return file->Close() ? 1 : 0;
}

}  // namespace sectiondesign
