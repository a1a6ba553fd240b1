// Fuzz target of the RTF reader: read whatever the bytes hold, write the
// document again and read that back. With Clang it links libFuzzer;
// otherwise main() runs the files given on the command line through it.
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

#ifndef QB_LIBFUZZER
#include <string>

#include <winport/text_file.h>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string bytes;
        if (!winport::ReadFileBytes(argv[i], bytes)) return 1;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
}
#endif
