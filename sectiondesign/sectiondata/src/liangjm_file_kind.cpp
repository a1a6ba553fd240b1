/*
 * Tells a member's data file from its result file by the mark on the second line, and writes
 * finished bytes to a path. The LiangJM functions are the general ones with this member's marks
 * filled in.
 */
#include "sectiondesign/liangjm_file.h"

#include <calcframe/text_file.h>

namespace sectiondesign {

MemberFileKind MemberFileKindOf(std::string_view bytes, std::string_view dataMark, std::string_view resultMark) {
    const std::size_t tagEnd = bytes.find('\n');
    if (tagEnd == std::string_view::npos) return MemberFileKind::Unmarked;
    std::string_view line = bytes.substr(tagEnd + 1);
    // Without a second line break the rest of the bytes is the line, so a file ending right after
    // the mark is still recognised.
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == dataMark) return MemberFileKind::Data;
    if (line == resultMark) return MemberFileKind::Result;
    return MemberFileKind::Unmarked;
}

LiangJMFileKind LiangJMKindOf(std::string_view bytes) {
    return MemberFileKindOf(bytes, kLiangJMDataMark, kLiangJMResultMark);
}

int WriteLiangJMFile(const std::string& path, std::string_view bytes) { return WriteMemberFile(path, bytes); }

int WriteMemberFile(const std::string& path, std::string_view bytes) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    file->WriteBytes(bytes);
    // A fault that shows only on closing also gives 0.
    return file->Close() ? 1 : 0;
}

}  // namespace sectiondesign
