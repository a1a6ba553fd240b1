// Fuzz target of the RTF reader: read whatever the bytes hold, write the
// document again and read that back. Built by qb_add_fuzz_target.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calcframe/doc_html.h"
#include "calcframe/doc_rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    calcframe::doc::Document document;
    if (calcframe::doc::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), document) != 1) return 0;
    calcframe::doc::Document again;
    calcframe::doc::ReadRtf(calcframe::doc::WriteRtf(document), again);
    calcframe::doc::ToHtml(document);
    return 0;
}
