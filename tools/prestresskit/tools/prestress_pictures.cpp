// Build tool: draws the section illustrations of the two prestressed member
// tools and writes each as a placeable WMF named after its resource.
//   prestresspic <output folder> [--fonts DIR]
// IDR_KXB: a hollow-core slab with its holes and tendons, sizes b, h, D,
// h1, b1; IDR_TXL: a T-beam with haunches, sizes b, h, bf', hf', dh'.
// Outlines in millimetres of a typical member, sizes named, not valued.

#include <cstdio>
#include <string>
#include <vector>

#include <calcframe/dxf_render.h>
#include <calcframe/shx.h>
#include <drawpens/pen_sgt.h>
#include <winport/text_file.h>

namespace {


void Outline(CPenSGT& pen, const std::vector<float>& xs, const std::vector<float>& ys) {
    pen.Draw_PLine(6, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 1);
}

void Size(CPenSGT& pen, float x1, float y1, float x2, float y2, float px, float py, const char* name) {
    pen.Draw_AlignedDim(2, x1, y1, x2, y2, px, py, "TC", name);
}

void HollowSlab(CPenSGT& pen) {
    const float b = 2000, h = 500, D = 300, h1 = 100, b1 = 100;
    const int n = 4;
    Outline(pen, {0, b, b, 0}, {0, 0, h, h});
    const float step = D + (b - n * D - 2 * b1) / (n - 1);
    for (int i = 0; i < n; ++i) pen.Draw_Circle(6, b1 + D / 2 + step * static_cast<float>(i), h1 + D / 2, D / 2);
    const float tendons[] = {0, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130, 130};
    pen.Draw_DotSteel(90, 50, 0, 14, tendons);
    Size(pen, 0, 0, b, 0, b / 2, -240, "b");
    Size(pen, 0, 0, 0, h, -240, h / 2, "h");
    Size(pen, b1, h1 + D / 2, b1 + D, h1 + D / 2, b1 + D / 2, h1 + D / 2, "D");
    Size(pen, b, 0, b, h1, b + 120, h1 / 2, "h1");
    Size(pen, 0, h, b1, h, b1 / 2, h + 120, "b1");
}

void TeeBeam(CPenSGT& pen) {
    // The flange and haunches drawn deeper than a real beam's, so their sizes read.
    const float b = 370, h = 2500, bf = 2150, hf = 380, dh = 300;
    const float left = -(bf - b) / 2, right = (bf + b) / 2;
    Outline(pen, {0, b, b, right, right, left, left, 0}, {0, 0, h - hf - dh, h - hf, h, h, h - hf, h - hf - dh});
    const float rows[] = {0, 120, 120};
    pen.Draw_DotSteel(65, 90, 0, 2, rows);
    pen.Draw_DotSteel(65, 210, 0, 2, rows);
    Size(pen, 0, 0, b, 0, b / 2, -240, "b");
    Size(pen, left, 0, left, h, left - 240, h / 2, "h");
    Size(pen, left, h, right, h, b / 2, h + 240, "bf'");
    Size(pen, right, h - hf, right, h, right + 160, h - hf / 2, "hf'");
    Size(pen, right, h - hf - dh, right, h - hf, right + 480, h - hf - dh / 2, "dh'");
}

// The scale sets the labels' size: the tall T-beam needs larger ones.
struct Picture {
    const char* name;
    void (*draw)(CPenSGT&);
    float scale;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: prestresspic <output folder> [--fonts DIR]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fonts = argc == 4 ? argv[3] : QB_FONT_DIR;
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    for (const Picture& picture : {Picture{"IDR_KXB", HollowSlab, 25.0f}, Picture{"IDR_TXL", TeeBeam, 70.0f}}) {
        CPenSGT pen;
        pen.SetCurBiLi(picture.scale, false);
        picture.draw(pen);
        const CFRect frame = pen.GetFRect();
        // A tenth of the larger side as margin, drawn at the picture's scale.
        const double w = frame.x2 - frame.x1, hgt = frame.y2 - frame.y1, margin = (w > hgt ? w : hgt) / 10;
        const std::string bytes = calcframe::RenderWmf(pen, (w + margin) / picture.scale, (hgt + margin) / picture.scale);
        const std::string path = folder + "/" + picture.name + ".wmf";
        if (bytes.empty() || !winport::WriteFileAtomic(path, bytes)) {
            std::fprintf(stderr, "prestresspic: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
