#include "calcframe/tag_line.h"

#include <winport/encoding.h>

namespace calcframe {

int WriteTagLine(TextFile* f, std::string_view tag) {
    if (!f) return 0;
    f->Puts(tag);
    f->Puts("\n");
    return 1;
}

int CheckTagLine(TextFile* f, std::string_view tag) {
    std::string line;
    if (!f || !f->ReadPhysicalLine(line)) return 0;
    if (line.ends_with('\n')) line.pop_back();
    if (line.ends_with('\r')) line.pop_back();
    return line == winport::Utf8ToGbk(tag).text ? 1 : 0;
}

}  // namespace calcframe
