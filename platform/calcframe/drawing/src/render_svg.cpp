// SVG back end: hand-written, texts as paths.
#include <winport/format.h>
#include <winport/text_file.h>

#include "calcframe/dxf_render.h"

namespace calcframe {

namespace {

// The mask keeps the result at six digits: 255 gives #0000ff.
std::string Hex(int rgb) { return winport::Format("#%06x", rgb & 0xFFFFFF); }

std::string Num(double v) { return winport::Format("%.3f", v); }

// Appends one path element per call to the caller's string, which must outlive the sink; later
// elements lie on top of earlier ones.
class SvgSink : public RenderSink {
public:
    explicit SvgSink(std::string& out) : out_(out) {}
    void Line(const std::vector<DevicePoint>& pts, int rgb, double width) override {
        if (pts.size() < 2) return;
        // A width of zero or less would make the line vanish, so it becomes 0.18, in millimetres
        // as set by the viewBox.
        out_ += "<path d=\"" + PathData({pts}, false) + "\" fill=\"none\" stroke=\"" + Hex(rgb) +
                "\" stroke-width=\"" + Num(width > 0 ? width : 0.18) + "\" stroke-linecap=\"round\"/>\n";
    }
    void Fill(const std::vector<std::vector<DevicePoint>>& rings, int rgb) override {
        if (rings.empty()) return;
        out_ += "<path d=\"" + PathData(rings, true) + "\" fill=\"" + Hex(rgb) + "\" fill-rule=\"evenodd\"/>\n";
    }

private:
    // Two points (1, 2) and (3, 4) give "M1.000 2.000 L3.000 4.000", with " Z" behind it when
    // closed. Each ring starts with its own M, so many rings share one element.
    static std::string PathData(const std::vector<std::vector<DevicePoint>>& rings, bool close) {
        std::string d;
        for (const auto& ring : rings) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                d += i == 0 ? 'M' : 'L';
                d += Num(ring[i].x);
                d += ' ';
                d += Num(ring[i].y);
                d += ' ';
            }
            if (close && !ring.empty()) d += "Z ";
        }
        // Each piece ends in a blank; the last one is taken off.
        if (!d.empty()) d.pop_back();
        return d;
    }
    std::string& out_;
};

}  // namespace

std::string RenderSvg(const DXF& dxf, double widthMm, double heightMm, const RenderOptions& base) {
    RenderOptions o = base;
    o.width = widthMm;
    o.height = heightMm;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox repeats the size in millimetres, so one user unit is one millimetre and the sink
    // needs no scaling.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(widthMm) + "mm\" height=\"" + Num(heightMm) +
           "mm\" viewBox=\"0 0 " + Num(widthMm) + " " + Num(heightMm) + "\">\n";
    // Comes first, so that the drawing lies over it.
    out += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(o.background) + "\"/>\n";
    // The sink writes straight into out, so the closing tag may only be added after RenderDxf
    // returns.
    SvgSink sink(out);
    RenderDxf(dxf, o, sink);
    out += "</svg>\n";
    return out;
}

int WriteSvg(const DXF& dxf, const std::string& path, double widthMm, double heightMm, const RenderOptions& base) {
    return winport::WriteFileAtomic(path, RenderSvg(dxf, widthMm, heightMm, base)) ? 1 : 0;
}

}  // namespace calcframe
