// Build tool: draws the section illustrations of the two section tools and
// writes each as a placeable WMF named after its resource.
//   sectionpic <output folder> [--fonts DIR]
// Every picture is an outline in millimetres with its reinforcement and the
// names of the sizes the input tables ask for.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/dxf.h>
#include <calcframe/dxf_render.h>
#include <calcframe/shx.h>
#include <winport/text_file.h>

namespace {

// Draws the illustrations one by one into memory drawings, renders each to WMF bytes and writes
// them to the output folder. main sets the fonts, then gives every entry of Pictures() a fresh
// Sketch; the entry's function builds the section from Sketch's shapes, which all end in
// Write_Line or Write_Text. Sections start at the origin with y upwards, and most sizes and the
// titles lie outside the outline, often at negative coordinates. That works because the picture
// size is taken from the finished drawing's extents.
constexpr float kLabelHeight = 4.0f;
// The section's name under it: its Chinese glyphs are filled, and below
// this height they run together in the input page's small picture.
constexpr float kTitleHeight = 7.0f;
constexpr float kPi = 3.14159265f;

// Owns one drawing and reduces every shape to straight lines and text. The colour strings tell the
// parts apart: 7 for outlines, 8 for dashed lines, 1 for bars and the force line, 4 for sizes, 3
// for text.
class Sketch {
public:
    Sketch() { dxf_.New_MemDxf(); }
    void Line(float x1, float y1, float x2, float y2, const char* colour = "7") {
        dxf_.Write_Line(x1, y1, 0, x2, y2, 0, 0, "0", colour, "CONTINUOUS");
    }
    // The modulo closes the loop, so callers do not repeat the first point: with four points the
    // last edge runs from index 3 to (3 + 1) % 4 = 0.
    void Outline(const std::vector<std::pair<float, float>>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& a = points[i];
            const auto& b = points[(i + 1) % points.size()];
            Line(a.first, a.second, b.first, b.second);
        }
    }
    // Cuts the line into equal pieces about 4 long and draws those with an even index. A line of
    // 100 gives 25 pieces and 13 dashes, with one at each end; a line of 50 gives 12 pieces and
    // ends in a gap. Anything shorter than 4 gives no pieces and draws nothing.
    void Dashed(float x1, float y1, float x2, float y2) {
        const float length = std::hypot(x2 - x1, y2 - y1);
        const int dashes = static_cast<int>(length / 4.0f);
        for (int i = 0; i < dashes; i += 2) {
            const float t0 = static_cast<float>(i) / static_cast<float>(dashes);
            const float t1 = static_cast<float>(i + 1) / static_cast<float>(dashes);
            Line(x1 + (x2 - x1) * t0, y1 + (y2 - y1) * t0, x1 + (x2 - x1) * t1, y1 + (y2 - y1) * t1, "8");
        }
    }
    // Drawn as a polygon of 24 sides, 15 degrees each. At the largest radius used, 40, a side lies
    // at most about 0.34 inside the true arc.
    void Circle(float cx, float cy, float r, const char* colour = "1") {
        constexpr int kSides = 24;
        for (int i = 0; i < kSides; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / kSides;
            const float a1 = 2 * kPi * static_cast<float>(i + 1) / kSides;
            Line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), colour);
        }
    }
    // A bar: a small filled-looking ring.
    void Bar(float cx, float cy) {
        Circle(cx, cy, 1.4f);
        Circle(cx, cy, 0.7f);
    }
    void Bars(float x1, float x2, float y, int count) {
        // Spreads the bars evenly with the first centre on x1 and the last on x2: from 6 to 44
        // with four bars they lie at 6, 18.67, 31.33 and 44. The division by count - 1 requires a
        // count of at least 2.
        for (int i = 0; i < count; ++i)
            Bar(x1 + (x2 - x1) * static_cast<float>(i) / static_cast<float>(count - 1), y);
    }
    void Text(float x, float y, const std::string& text, float height = kLabelHeight) {
        dxf_.Write_Text(x, y, 0, height, 0, text, "", "0", "3", "CONTINUOUS");
    }
    // A horizontal size line under or over a span, with its name.
    void SizeX(float x1, float x2, float y, const std::string& name) {
        Line(x1, y, x2, y, "4");
        Line(x1, y - 1.5f, x1, y + 1.5f, "4");
        Line(x2, y - 1.5f, x2, y + 1.5f, "4");
        Text((x1 + x2) / 2 - 2.0f, y + 1.0f, name);
    }
    // A vertical size line beside a span, with its name.
    void SizeY(float x, float y1, float y2, const std::string& name) {
        Line(x, y1, x, y2, "4");
        Line(x - 1.5f, y1, x + 1.5f, y1, "4");
        Line(x - 1.5f, y2, x + 1.5f, y2, "4");
        Text(x + 1.5f, (y1 + y2) / 2 - 2.0f, name);
    }
    const DXF& Drawing() const { return dxf_; }

private:
    DXF dxf_;
};

// Rectangle b × h with bottom and top bars, as and the title.
void Rectangle(Sketch& s, float b, float h, const char* title) {
    s.Outline({{0, 0}, {b, 0}, {b, h}, {0, h}});
    s.Bars(6, b - 6, 6, 4);
    s.Bars(6, b - 6, h - 6, 2);
    s.SizeX(0, b, -8, "b");
    s.SizeY(b + 8, 0, h, "h");
    // This size ends at 6 because the bottom bars are centred at that height; the two have to
    // change together.
    s.SizeY(-8, 0, 6, "as");
    s.Text(b / 2 - 4, 12, "As");
    s.Text(b / 2 - 4, h - 18, "As'");
    s.Text(0, -20, title, kTitleHeight);
}

// A flanged outline from the bottom up: (width, height) blocks centred.
void Flanged(Sketch& s, const std::vector<std::pair<float, float>>& blocks, const char* title,
             const std::vector<std::string>& names) {
    // The widest block sets the overall width, and the others are centred on its middle.
    float widest = 0;
    for (const auto& block : blocks) widest = std::max(widest, block.first);
    std::vector<std::pair<float, float>> right, left;
    float y = 0;
    for (const auto& [w, h] : blocks) {
        // x is the block's right edge and widest - x its mirrored left edge. For a block 80 wide
        // under one of 90, x is (90 + 80) / 2 = 85 and the left edge is 5.
        const float x = (widest + w) / 2;
        right.emplace_back(x, y);
        right.emplace_back(x, y + h);
        left.emplace_back(widest - x, y);
        left.emplace_back(widest - x, y + h);
        y += h;
    }
    // Going up the right side and back down the reversed left side gives one continuous loop; the
    // steps between blocks of different width come out as horizontal edges.
    std::vector<std::pair<float, float>> outline = right;
    for (auto it = left.rbegin(); it != left.rend(); ++it) outline.push_back(*it);
    s.Outline(outline);
    // The bottom bars follow the first block's width and the top bars the last one's, so the list
    // must hold at least one block.
    const float bottom = blocks.front().first;
    s.Bars((widest - bottom) / 2 + 6, (widest + bottom) / 2 - 6, 6, 4);
    const float top = blocks.back().first;
    s.Bars((widest - top) / 2 + 6, (widest + top) / 2 - 6, y - 6, 3);
    s.SizeY(widest + 8, 0, y, "h");
    float level = 0;
    for (std::size_t i = 0; i < blocks.size() && i < names.size(); ++i) {
        if (!names[i].empty()) {
            const float w = blocks[i].first;
            // The first block's size goes under the section, the last one's above it, and those
            // between at half their block's height. Heights of 15, 60 and 15 give -8, 15 + 30 = 45
            // and 90 + 4 = 94.
            const float at = i == 0 ? -8.0f : i + 1 == blocks.size() ? y + 4 : level + blocks[i].second / 2;
            s.SizeX((widest - w) / 2, (widest + w) / 2, at, names[i]);
        }
        // Advances for a block with an empty name too, or the sizes after it would sit too low.
        level += blocks[i].second;
    }
    s.Text(0, -20, title, kTitleHeight);
}

// h is the precast part and layer the concrete on top of it. With 70 and 25 the dashed joint lies
// at 70, the outline ends at 95 and the top bars sit at 89, inside the layer.
void Composite(Sketch& s, float b, float h, float layer, const char* title) {
    s.Outline({{0, 0}, {b, 0}, {b, h + layer}, {0, h + layer}});
    s.Dashed(0, h, b, h);
    s.Bars(6, b - 6, 6, 4);
    s.Bars(6, b - 6, h + layer - 6, 2);
    s.SizeX(0, b, -8, "b");
    s.SizeY(b + 8, 0, h, "h1");
    s.SizeY(b + 8, h, h + layer, "h2");
    s.Text(4, h + layer / 2 - 2, "现浇层", 3.5f);
    s.Text(4, h / 2, "预制", 3.5f);
    s.Text(0, -20, title, kTitleHeight);
}

// A layer of 0 means a plain slab: the joint is left out and the height is called h instead of
// h1+h2. The strip is drawn 100 wide but labelled 1000, so the outline is not to scale.
void Slab(Sketch& s, float layer, const char* title) {
    const float b = 100, h = 24;
    s.Outline({{0, 0}, {b, 0}, {b, h + layer}, {0, h + layer}});
    if (layer > 0) s.Dashed(0, h, b, h);
    s.Bars(5, b - 5, 5, 9);
    s.SizeX(0, b, -8, "b=1000");
    s.SizeY(b + 8, 0, h + layer, layer > 0 ? "h1+h2" : "h");
    s.Text(0, -20, title, kTitleHeight);
}

// Two pile stubs, 12 wide, hang 24 below the cap. They take up the space under it, so the width
// goes above the cap and the title down to -34 instead of the usual -20.
void PileCap(Sketch& s) {
    const float b = 100, h = 40;
    s.Outline({{0, 0}, {b, 0}, {b, h}, {0, h}});
    for (float x : {15.0f, 85.0f}) {
        s.Line(x - 6, 0, x - 6, -24);
        s.Line(x + 6, 0, x + 6, -24);
        s.Dashed(x - 6, 6, x + 6, 6);
    }
    s.Bars(6, b - 6, 12, 6);
    s.SizeX(0, b, h + 4, "b");
    s.SizeY(b + 8, 0, h, "h");
    s.Text(0, -34, "桩帽", kTitleHeight);
}

// hole is the inner radius, 0 for a solid section. The centre at (r, r) makes the outline start at
// 0 like the other sections. Bars sit in mid-wall, at (40 + 26) / 2 = 33 for the ring, or 6 inside
// the edge, at 34, for the solid circle.
void Circular(Sketch& s, float hole, const char* title) {
    const float r = 40;
    s.Circle(r, r, r, "7");
    if (hole > 0) s.Circle(r, r, hole, "7");
    const float barRadius = hole > 0 ? (r + hole) / 2 : r - 6;
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 10;
        s.Bar(r + barRadius * std::cos(a), r + barRadius * std::sin(a));
    }
    s.SizeX(0, 2 * r, -8, "D");
    if (hole > 0) s.SizeX(r - hole, r + hole, r - 4, "d");
    s.Text(0, -20, title, kTitleHeight);
}

// D names the hole here, while in Circular D is the outer diameter and d the hole.
void SquareWithHole(Sketch& s) {
    const float b = 80, h = 80;
    s.Outline({{0, 0}, {b, 0}, {b, h}, {0, h}});
    s.Circle(b / 2, h / 2, 22, "7");
    s.Bars(6, b - 6, 6, 4);
    s.Bars(6, b - 6, h - 6, 4);
    s.SizeX(0, b, -8, "b");
    s.SizeY(b + 8, 0, h, "h");
    s.SizeX(b / 2 - 22, b / 2 + 22, h / 2 - 4, "D");
    s.Text(0, -20, "圆孔方形截面", kTitleHeight);
}

// Unlike Rectangle, it has three bars on both faces and a centre line marked N,M.
void ColumnRectangle(Sketch& s) {
    const float b = 60, h = 80;
    s.Outline({{0, 0}, {b, 0}, {b, h}, {0, h}});
    s.Bars(6, b - 6, 6, 3);
    s.Bars(6, b - 6, h - 6, 3);
    s.SizeX(0, b, -8, "b");
    s.SizeY(b + 8, 0, h, "h");
    s.Text(b / 2 - 4, 12, "As");
    s.Text(b / 2 - 4, h - 18, "As'");
    s.Line(b / 2, h / 2 - 12, b / 2, h / 2 + 12, "1");
    s.Text(b / 2 + 2, h / 2 + 6, "N,M");
    s.Text(0, -20, "矩形截面", kTitleHeight);
}

// The name serves both as the resource name and as the stem of the file main writes.
struct Picture {
    const char* name;
    std::function<void(Sketch&)> draw;
};

std::vector<Picture> Pictures() {
    return {
        {"IDR_WMF_JM_JX", [](Sketch& s) { Rectangle(s, 50, 90, "矩形截面"); }},
        {"IDR_WMF_JM_SHEN",
         [](Sketch& s) {
             Rectangle(s, 40, 120, "深梁");
             // Four dashed lines across the 40 wide beam, each stopping 3 short of the faces.
             for (float y : {30.0f, 50.0f, 70.0f, 90.0f}) s.Dashed(3, y, 37, y);
         }},
        {"IDR_WMF_JM_GZX",
         [](Sketch& s) { Flanged(s, {{80, 15}, {30, 60}, {90, 15}}, "工字形截面", {"bf", "b", "bf'"}); }},
        {"IDR_WMF_JM_TX", [](Sketch& s) { Flanged(s, {{30, 75}, {90, 15}}, "T形截面", {"b", "bf'"}); }},
        {"IDR_WMF_JM_DTX", [](Sketch& s) { Flanged(s, {{90, 20}, {30, 70}}, "倒T形截面", {"bf", "b"}); }},
        {"IDR_WMF_JM_HLX1",
         [](Sketch& s) { Flanged(s, {{40, 20}, {80, 20}, {40, 50}}, "花篮形截面1", {"b", "bf", "bf''"}); }},
        {"IDR_WMF_JM_HLX2",
         [](Sketch& s) { Flanged(s, {{40, 20}, {80, 20}, {40, 30}, {70, 15}}, "花篮形截面2", {"b", "bf", "", "bf'"}); }},
        {"IDR_WMF_JM_JX_DH", [](Sketch& s) { Composite(s, 50, 70, 25, "叠合矩形截面"); }},
        {"IDR_WMF_JM_BAN", [](Sketch& s) { Slab(s, 0, "板"); }},
        {"IDR_WMF_JM_BAN_DH", [](Sketch& s) { Slab(s, 12, "叠合板"); }},
        {"IDR_WMF_JM_ZHUANGMAO", PileCap},
        {"IDR_WMF_ZJM_JX", ColumnRectangle},
        {"IDR_WMF_ZJM_YX", [](Sketch& s) { Circular(s, 0, "圆形截面"); }},
        {"IDR_WMF_ZJM_HX", [](Sketch& s) { Circular(s, 26, "环形截面"); }},
        {"IDR_WMF_ZJM_YKFX", SquareWithHole},
    };
}

}  // namespace

// Returns 2 for a wrong number of arguments and 1 at the first picture that cannot be rendered or
// written; pictures finished before that stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: sectionpic <output folder> [--fonts DIR]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fonts = argc == 4 ? argv[3] : QB_FONT_DIR;
    // Both fonts are set before the loop, since every picture carries Latin size names and a
    // Chinese title.
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    for (const Picture& picture : Pictures()) {
        Sketch sketch;
        picture.draw(sketch);
        const CFRect frame = sketch.Drawing().GetFRect();
        // The extents include the sizes and the title, not just the section, and 10 is added each
        // way to leave a margin.
        const double width = frame.x2 - frame.x1 + 10, height = frame.y2 - frame.y1 + 10;
        const std::string bytes = calcframe::RenderWmf(sketch.Drawing(), width, height);
        const std::string path = folder + "/" + picture.name + ".wmf";
        if (bytes.empty() || !winport::WriteFileAtomic(path, bytes)) {
            std::fprintf(stderr, "sectionpic: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
