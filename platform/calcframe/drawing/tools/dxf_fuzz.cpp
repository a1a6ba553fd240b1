// Fuzz target of the DXF reader: read, measure, write and render whatever
// the bytes hold. With Clang it links libFuzzer; otherwise main() runs the
// files given on the command line through it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"

namespace {

struct NullSink : calcframe::RenderSink {
    void Line(const std::vector<calcframe::DevicePoint>&, int, double) override {}
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DXF dxf;
    if (dxf.ReadDxfBytes(std::string_view(reinterpret_cast<const char*>(data), size)) != 1) return 0;
    dxf.GetFRect();
    DXF again;
    again.ReadDxfBytes(dxf.WriteDxfBytes());
    NullSink sink;
    calcframe::RenderDxf(dxf, {}, sink);
    return 0;
}

#ifndef QB_LIBFUZZER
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
