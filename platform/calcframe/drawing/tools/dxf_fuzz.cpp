// Fuzz target of the DXF reader: read, measure, write and render whatever
// the bytes hold. Built by qb_add_fuzz_target.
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
