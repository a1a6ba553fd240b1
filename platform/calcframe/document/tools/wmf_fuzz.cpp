// Fuzz target of the WMF reader: read whatever the bytes hold and render
// it. With Clang it links libFuzzer; otherwise main() runs the files given
// on the command line through it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calcframe/dxf_render.h"
#include "calcframe/yq_metafile.h"

namespace {

struct NullSink : calcframe::RenderSink {
    void Line(const std::vector<calcframe::DevicePoint>&, int, double) override {}
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CYqMetaFile metafile;
    if (metafile.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size)) != 1) return 0;
    const CFRect frame = metafile.GetFrame();
    calcframe::RenderOptions options;
    options.window = &frame;
    NullSink sink;
    calcframe::RenderDxf(metafile, options, sink);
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
