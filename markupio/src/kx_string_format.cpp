// The small formatter of kx::CString: %%, %d, %I64d, %g and %s, no widths.

#include "markupio/kx_string.h"

#include "winport/format.h"

#include <cassert>
#include <cstring>
#include <string>

namespace kx {

// The result is built in a local string and reaches this object only at the end, so a text item
// may point into this string's own buffer. A null format leaves the object as it was.
void CString::FormatItems(const char* format, std::span<const FormatItem> items) {
    if (!format) return;
    std::string out;
    std::size_t next = 0;
    // The next argument when it is of the wanted kind; a wrong kind or a
    // missing argument appends nothing.
    auto take = [&](FormatItem::Kind kind) -> const FormatItem* {
        if (next >= items.size()) {
            assert(!"kx::CString::Format: missing argument");
            return nullptr;
        }
        // The position moves on before the kind is checked, so a mismatched argument is used up
        // and later conversions still line up with theirs.
        const FormatItem& item = items[next++];
        if (item.kind() != kind) {
            assert(!"kx::CString::Format: argument of the wrong kind");
            return nullptr;
        }
        return &item;
    };
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char letter = *++p;
        // Leaving here keeps the loop's ++p from stepping past the terminator; a lone % at the end
        // adds nothing.
        if (letter == '\0') break;
        switch (letter) {
            case '%':
                out += '%';
                break;
            case 'd':
                if (const FormatItem* item = take(FormatItem::Kind::Integer))
                    out += std::to_string(item->integer());
                break;
            case 'I':
                if (std::strncmp(p + 1, "64d", 3) == 0) {
                    p += 3;
                    if (const FormatItem* item = take(FormatItem::Kind::Integer))
                        out += std::to_string(item->integer());
                }
                break;
            case 'g':
                if (const FormatItem* item = take(FormatItem::Kind::Floating))
                    out += winport::Format("%.35g", item->floating());
                break;
            case 's':
                if (const FormatItem* item = take(FormatItem::Kind::Text))
                    if (item->text()) out += item->text();
                break;
            default:
                // The percent sign is dropped and no argument is taken: "%5d" comes out as "5d".
                out += letter;
                break;
        }
    }
    AppendBytes(out.data(), static_cast<long long>(out.size()));
}

}  // namespace kx
