// Build tool: draws the hoisting tool's fixed sketch, a precast member
// hanging from a crane hook by slings on four lifting rings, and writes it
// as the DXF the figure reads and the WMF the input page shows.
//   diaoyunsketch <output folder> [--fonts DIR]
// Units are millimetres of the sketch sheet.

#include <cmath>
#include <cstdio>
#include <string>

#include <calcframe/dxf.h>
#include <calcframe/dxf_render.h>
#include <calcframe/shx.h>
#include <winport/text_file.h>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLabelHeight = 6.0f;

class Sketch {
public:
    Sketch() {
        dxf_.New_MemDxf();
        dxf_.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    }
    void Line(float x1, float y1, float x2, float y2, const char* colour = "7") {
        dxf_.Write_Line(x1, y1, 0, x2, y2, 0, 0, "0", colour, "CONTINUOUS");
    }
    void Rectangle(float x1, float y1, float x2, float y2, const char* colour = "7") {
        Line(x1, y1, x2, y1, colour);
        Line(x2, y1, x2, y2, colour);
        Line(x2, y2, x1, y2, colour);
        Line(x1, y2, x1, y1, colour);
    }
    // An arc from a0 to a1 (degrees, counter-clockwise) as short lines.
    void Arc(float cx, float cy, float r, float a0, float a1, const char* colour) {
        constexpr int kSteps = 24;
        for (int i = 0; i < kSteps; ++i) {
            const float t0 = (a0 + (a1 - a0) * static_cast<float>(i) / kSteps) * kPi / 180.0f;
            const float t1 = (a0 + (a1 - a0) * static_cast<float>(i + 1) / kSteps) * kPi / 180.0f;
            Line(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1), colour);
        }
    }
    void Text(float x, float y, const std::string& text, float height = kLabelHeight) {
        dxf_.Write_Text(x, y, 0, height, 0, text, "HZ", "0", "3", "CONTINUOUS");
    }
    DXF& Drawing() { return dxf_; }

private:
    DXF dxf_;
};

void DrawHoisting(Sketch& s) {
    // The member: a long precast beam.
    const float left = 0, right = 120, bottom = 0, top = 12;
    s.Rectangle(left, bottom, right, top);
    // Four lifting rings cast into its top face, each a loop of bar.
    const float rings[] = {15, 45, 75, 105};
    const float hookX = 60, hookY = 70;
    for (float x : rings) {
        s.Line(x - 2, top, x - 2, top + 2, "1");
        s.Line(x + 2, top, x + 2, top + 2, "1");
        s.Arc(x, top + 2, 2, 0, 180, "1");
        // The sling from the ring's crown to the hook.
        s.Line(x, top + 4, hookX, hookY - 8, "5");
    }
    // The hook: a shank, the eye above it and the bend the slings hang in.
    s.Line(hookX, hookY - 2, hookX, hookY + 8, "4");
    s.Arc(hookX, hookY + 10, 2, 0, 360, "4");
    s.Arc(hookX, hookY - 5, 3, 180, 450, "4");
    s.Line(hookX, hookY + 12, hookX, hookY + 22, "8");
    s.Text(hookX + 5, hookY + 1, "吊钩");
    s.Text(rings[0] - 13, top + 6, "吊环");
    s.Text(left + 44, bottom - 9, "预制构件");
    s.Text(hookX + 26, hookY - 25, "吊索");
    s.Text(hookX + 4, hookY + 16, "F(构件总重力)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: diaoyunsketch <output folder> [--fonts DIR]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fonts = argc == 4 ? argv[3] : QB_FONT_DIR;
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    Sketch sketch;
    DrawHoisting(sketch);
    sketch.Drawing().Write_Tables();
    const CFRect frame = sketch.Drawing().GetFRect();
    const double width = frame.x2 - frame.x1 + 10, height = frame.y2 - frame.y1 + 10;
    // Its labels as text records: the input page's picture draws them again
    // in the shape fonts, smoothed as every sketch's labels, where outlines
    // filled and stroked at a few pixels ran into blobs.
    calcframe::RenderOptions options;
    options.textRecords = true;
    const std::string wmf = calcframe::RenderWmf(sketch.Drawing(), width, height, options);
    const std::string dxfPath = folder + "/DIAOYUN.dxf";
    const std::string wmfPath = folder + "/DIAOYUN.wmf";
    if (sketch.Drawing().Write_MemDxf_To_File(dxfPath, 1) != 1 || wmf.empty() ||
        !winport::WriteFileAtomic(wmfPath, wmf)) {
        std::fprintf(stderr, "diaoyunsketch: cannot write the sketch into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
