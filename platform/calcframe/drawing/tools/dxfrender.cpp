// Developer tool: renders a DXF file.
//   dxfrender in.dxf out.{png,svg,wmf} [--size WxH] [--fonts DIR]
// WxH: pixels for PNG (default 1200x900), millimetres for SVG and WMF
// (default 200x150). Fonts: TXT.SHX and HZTXT.SHX from DIR (default: the
// build's install folder).
#include <cstdio>
#include <string>

#include <winport/format.h>

#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"
#include "calcframe/shx.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dxfrender in.dxf out.{png,svg,wmf} [--size WxH] [--fonts DIR]\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    std::string fonts = QB_FONT_DIR;
    double w = 0, h = 0;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--size") {
            const std::string v = argv[i + 1];
            const auto x = v.find('x');
            if (x == std::string::npos) return 2;
            w = winport::Atof(v.substr(0, x));
            h = winport::Atof(v.substr(x + 1));
        } else if (opt == "--fonts") {
            fonts = argv[i + 1];
        }
    }
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    DXF dxf;
    if (dxf.Read_FileDxf_To_Mem(in) != 1) {
        std::fprintf(stderr, "dxfrender: cannot read %s\n", in.c_str());
        return 1;
    }
    calcframe::RenderOptions options;
    options.margin = 0.05;
    const std::string ext = out.size() >= 4 ? out.substr(out.size() - 4) : "";
    int ok = 0;
    if (ext == ".png") ok = calcframe::WritePng(dxf, out, w > 0 ? static_cast<int>(w) : 1200, h > 0 ? static_cast<int>(h) : 900, options);
    else if (ext == ".svg") ok = calcframe::WriteSvg(dxf, out, w > 0 ? w : 200, h > 0 ? h : 150, options);
    else if (ext == ".wmf") ok = calcframe::WriteWmf(dxf, out, w > 0 ? w : 200, h > 0 ? h : 150, options);
    if (!ok) {
        std::fprintf(stderr, "dxfrender: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
