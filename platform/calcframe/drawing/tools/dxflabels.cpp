// Drawing check: the text entities of DXF files that sit on or against
// each other, that a stroke of the figure (a curve, a support symbol) cuts
// or a fill (a coloured band) covers, and the texts (dimension texts
// among them) under the least readable height, a fortieth of the figure as
// a view shows it whole.
//   dxflabels file.dxf... [--fonts DIR] [--labels-only] [--any-size]
// Prints each crowding pair, each cut label and each small text; exit 1
// when a file has one (or cannot be read), else 0. --labels-only: cut
// labels are printed but pass. --any-size: small texts are printed but
// pass: a drawing printed at its scale, whose text heights the drawing
// standard sets, or figures of a design the host program takes, too
// crowded for labels at the readable height. Fonts: TXT.SHX and HZTXT.SHX from DIR (default:
// the build's install folder).
#include <cstdio>
#include <string>
#include <vector>

#include "calcframe/dxf.h"
#include "calcframe/shx.h"
#include "calcframe/text_overlap.h"
#include "calcframe/text_size.h"

int main(int argc, char** argv) {
    std::string fonts = QB_FONT_DIR;
    std::vector<std::string> files;
    bool labelsOnly = false;
    bool anySize = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fonts" && i + 1 < argc)
            fonts = argv[++i];
        else if (arg == "--labels-only")
            labelsOnly = true;
        else if (arg == "--any-size")
            anySize = true;
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: dxflabels file.dxf... [--fonts DIR] [--labels-only] [--any-size]\n");
        return 2;
    }
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    int status = 0;
    for (const std::string& file : files) {
        DXF dxf;
        if (dxf.Read_FileDxf_To_Mem(file) != 1) {
            std::printf("%s: cannot read\n", file.c_str());
            status = 1;
            continue;
        }
        const std::vector<calcframe::TextOverlap> overlaps = calcframe::OverlappingTexts(dxf);
        std::printf("%s: %zu crowding label pairs\n", file.c_str(), overlaps.size());
        for (const calcframe::TextOverlap& o : overlaps) {
            const auto& a = static_cast<const ACAD_TEXT&>(*dxf.GetEntity(o.first));
            const auto& b = static_cast<const ACAD_TEXT&>(*dxf.GetEntity(o.second));
            std::printf("  \"%s\" at (%.3f, %.3f) and \"%s\" at (%.3f, %.3f)\n", a.text.c_str(), a.pt.x, a.pt.y,
                        b.text.c_str(), b.pt.x, b.pt.y);
        }
        const std::vector<calcframe::TextOnStroke> cuts = calcframe::TextsOnStrokes(dxf);
        std::printf("%s: %zu labels cut by strokes\n", file.c_str(), cuts.size());
        for (const calcframe::TextOnStroke& c : cuts) {
            const auto& t = static_cast<const ACAD_TEXT&>(*dxf.GetEntity(c.text));
            std::printf("  \"%s\" at (%.3f, %.3f) cut by entity %d (type %d)\n", t.text.c_str(), t.pt.x, t.pt.y,
                        c.stroke, dxf.GetEntity(c.stroke)->GetType());
        }
        const float least = calcframe::LeastTextHeight(dxf);
        const std::vector<calcframe::SmallText> small = calcframe::SmallTexts(dxf, least);
        std::printf("%s: %zu texts under the least height %.3f\n", file.c_str(), small.size(), least);
        for (const calcframe::SmallText& t : small) {
            const ACAD_ENTITY& e = *dxf.GetEntity(t.entity);
            const std::string& what = e.GetType() == DXF_TEXT ? static_cast<const ACAD_TEXT&>(e).text
                                                              : static_cast<const ACAD_DIMENSION&>(e).text;
            std::printf("  \"%s\" (entity %d) %.3f high\n", what.c_str(), t.entity, t.height);
        }
        if (!overlaps.empty() || (!anySize && !small.empty()) || (!labelsOnly && !cuts.empty())) status = 1;
    }
    return status;
}
