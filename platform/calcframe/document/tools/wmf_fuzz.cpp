// Fuzz target of the WMF reader: read whatever the bytes hold and render
// it. Built by qb_add_fuzz_target.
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
