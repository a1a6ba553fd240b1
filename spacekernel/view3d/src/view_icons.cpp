// The tool-bar button pictures of the 3D views, drawn as small drawings on
// a 16 × 16 grid and rendered to PNG at the bar's button size.

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <calcframe/dxf_render.h>
#include <ui/requests.h>

#include "spacekernel/view_resources.h"

using namespace view3d_res;

namespace {

constexpr int kInk = 250;      // near black
constexpr int kBlue = 5;
constexpr int kRed = 1;
constexpr int kGreen = 3;

// Collects the strokes of one picture as CAD entities in a drawing held in memory, so the ordinary
// drawing renderer can turn them into a PNG. Coordinates run from 0 to 16 with y upwards.
class Icon {
public:
    Icon() { dxf_.New_MemDxf(); }

    void Line(float x1, float y1, float x2, float y2, int colour = kInk) {
        auto e = std::make_unique<ACAD_LINE>();
        e->p1 = {x1, y1, 0};
        e->p2 = {x2, y2, 0};
        e->m_nColor = colour;
        dxf_.Add(std::move(e));
    }
    // Writing the test as i + 1 < size keeps an empty list from wrapping below zero. Closing needs
    // more than two points, since with two it would only repeat the same line.
    void Path(std::vector<CFPoint> pts, bool closed, int colour = kInk) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, colour);
        if (closed && pts.size() > 2) Line(pts.back().x, pts.back().y, pts.front().x, pts.front().y, colour);
    }
    // Takes the corners in order around the outline; the swap below turns that into the order a
    // SOLID stores.
    void Fill(CFPoint a, CFPoint b, CFPoint c, CFPoint d, int colour) {
        auto e = std::make_unique<ACAD_SOLID>();
        e->pts[0] = a;
        e->pts[1] = b;
        e->pts[2] = d;  // the file order goes 1, 2, 4, 3 around the outline
        e->pts[3] = c;
        e->m_nColor = colour;
        dxf_.Add(std::move(e));
    }
    void Circle(float x, float y, float r, int colour = kInk) {
        auto e = std::make_unique<ACAD_CIRCLE>();
        e->center = {x, y, 0};
        e->radius = r;
        e->m_nColor = colour;
        dxf_.Add(std::move(e));
    }
    // Angles are in degrees and run counterclockwise, so 30 to 330 leaves the gap on the right.
    void Arc(float x, float y, float r, float from, float to, int colour = kInk) {
        auto e = std::make_unique<ACAD_ARC>();
        e->center = {x, y, 0};
        e->radius = r;
        e->startAngle = from;
        e->endAngle = to;
        e->m_nColor = colour;
        dxf_.Add(std::move(e));
    }
    std::vector<std::uint8_t> Png(int size) const {
        // The fixed window keeps one scale for all icons; fitted to its contents, a small drawing
        // would be blown up. At size 32 one grid unit is two pixels.
        const CFRect window{0, 0, 16, 16};
        calcframe::RenderOptions options;
        options.background = 0xF0F0F0;
        options.window = &window;
        const std::string png = calcframe::RenderPng(dxf_, size, size, options);
        return {png.begin(), png.end()};
    }

private:
    DXF dxf_;
};

// A cube in oblique view; the face of the view direction filled.
void Cube(Icon& icon, int face) {
    const CFPoint f[4] = {{2, 2, 0}, {11, 2, 0}, {11, 11, 0}, {2, 11, 0}};
    const CFPoint b[4] = {{5, 5, 0}, {14, 5, 0}, {14, 14, 0}, {5, 14, 0}};
    switch (face) {
        case kFrontView: icon.Fill(f[0], f[1], f[2], f[3], kBlue); break;
        case kBackView: icon.Fill(b[0], b[1], b[2], b[3], kBlue); break;
        case kTopView: icon.Fill(f[3], f[2], b[2], b[3], kBlue); break;
        case kBottomView: icon.Fill(f[0], f[1], b[1], b[0], kBlue); break;
        case kLeftView: icon.Fill(f[0], b[0], b[3], f[3], kBlue); break;
        case kRightView: icon.Fill(f[1], b[1], b[2], f[2], kBlue); break;
        default: break;
    }
    icon.Path({f[0], f[1], f[2], f[3]}, true);
    icon.Path({b[0], b[1], b[2], b[3]}, true);
    for (int i = 0; i < 4; ++i) icon.Line(f[i].x, f[i].y, b[i].x, b[i].y);
}

void Arrow(Icon& icon, float x1, float y1, float x2, float y2, int colour = kInk) {
    icon.Line(x1, y1, x2, y2, colour);
    const float dx = x2 - x1, dy = y2 - y1;
    // The lower limit avoids a division by zero when both ends are the same point.
    const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
    // A step of 3 units along the arrow, whatever its length. The barbs go back by this step and
    // 0.7 of it to each side: an arrow from (2, 8) to (14, 8) gets barbs ending at (11, 10.1) and
    // (11, 5.9).
    const float ux = dx / len * 3, uy = dy / len * 3;
    icon.Line(x2, y2, x2 - ux - uy * 0.7f, y2 - uy + ux * 0.7f, colour);
    icon.Line(x2, y2, x2 - ux + uy * 0.7f, y2 - uy - ux * 0.7f, colour);
}

// Draws the letter in the lower right corner, x 10 to 15 and y 1 to 7, beside the rotation arc.
// Anything other than X or Y comes out as Z.
void Letter(Icon& icon, char letter) {
    switch (letter) {
        case 'X': icon.Line(10, 1, 15, 7, kRed); icon.Line(10, 7, 15, 1, kRed); break;
        case 'Y': icon.Path({{10, 7, 0}, {12.5f, 4, 0}, {15, 7, 0}}, false, kGreen); icon.Line(12.5f, 4, 12.5f, 1, kGreen); break;
        default: icon.Path({{10, 7, 0}, {15, 7, 0}, {10, 1, 0}, {15, 1, 0}}, false, kBlue); break;
    }
}

// Draws the picture for a command id and returns it as PNG bytes. Ids without a case of their own
// go to Cube, which fills the face that matches the id.
std::vector<std::uint8_t> IconPng(int id, int size) {
    Icon icon;
    switch (id) {
        case kPerspective: icon.Path({{1, 3, 0}, {15, 1, 0}, {15, 15, 0}, {1, 13, 0}}, true); icon.Path({{5, 6, 0}, {11, 5, 0}, {11, 11, 0}, {5, 10, 0}}, true, kBlue); break;
        case kParallel: icon.Path({{2, 2, 0}, {14, 2, 0}, {14, 14, 0}, {2, 14, 0}}, true); icon.Path({{5, 5, 0}, {11, 5, 0}, {11, 11, 0}, {5, 11, 0}}, true, kBlue); break;
        case kIsoFrontView: Cube(icon, 0); Arrow(icon, 1, 15, 5, 11, kRed); break;
        case kIsoBackView: Cube(icon, 0); Arrow(icon, 15, 1, 11, 5, kRed); break;
        case kZoomAll: icon.Path({{4, 4, 0}, {12, 4, 0}, {12, 12, 0}, {4, 12, 0}}, true, kBlue); Arrow(icon, 4, 4, 1, 1); Arrow(icon, 12, 12, 15, 15); Arrow(icon, 12, 4, 15, 1); Arrow(icon, 4, 12, 1, 15); break;
        // The loop draws the dashed top and bottom edges of the window, each dash 1.5 long,
        // starting at x 1, 4, 7, 10 and 13.
        case kZoomWindow: for (float x = 1; x < 15; x += 3) { icon.Line(x, 15, x + 1.5f, 15); icon.Line(x, 6, x + 1.5f, 6); } icon.Circle(7, 10, 3, kBlue); icon.Line(9, 8, 14, 2); break;
        case kZoomIn: icon.Circle(7, 9, 5, kBlue); icon.Line(4, 9, 10, 9); icon.Line(7, 6, 7, 12); icon.Line(11, 5, 15, 1); break;
        case kZoomOut: icon.Circle(7, 9, 5, kBlue); icon.Line(4, 9, 10, 9); icon.Line(11, 5, 15, 1); break;
        case kNoneHand: icon.Path({{4, 15, 0}, {4, 3, 0}, {7, 6, 0}, {10, 1, 0}, {12, 2, 0}, {9, 7, 0}, {13, 8, 0}}, true); break;
        case kMoveEyeHand: Arrow(icon, 8, 8, 8, 15); Arrow(icon, 8, 8, 8, 1); Arrow(icon, 8, 8, 1, 8); Arrow(icon, 8, 8, 15, 8); break;
        // The arrow starts at the lower end of the arc, where 330 degrees gives about (13.2, 5).
        // Its shaft is only 0.2 long and serves to point the head, which keeps its full size.
        case kRotateEyeHand: icon.Arc(8, 8, 6, 30, 330, kBlue); Arrow(icon, 13.2f, 5, 13.2f, 5.2f, kBlue); break;
        case kRotateX: icon.Arc(6, 9, 5, 30, 330, kBlue); Letter(icon, 'X'); break;
        case kRotateY: icon.Arc(6, 9, 5, 30, 330, kBlue); Letter(icon, 'Y'); break;
        case kRotateZ: icon.Arc(6, 9, 5, 30, 330, kBlue); Letter(icon, 'Z'); break;
        case kMoveLeft: Arrow(icon, 14, 8, 2, 8, kBlue); break;
        case kMoveRight: Arrow(icon, 2, 8, 14, 8, kBlue); break;
        case kMoveUp: Arrow(icon, 8, 2, 8, 14, kBlue); break;
        case kMoveDown: Arrow(icon, 8, 14, 8, 2, kBlue); break;
        // Bars 2.4 high at a spacing of 2.8, the lowest from y 1 to 3.4 and the highest from 12.2
        // to 14.6. The colour indices are 10, 50, 90, 130 and 170, a coarse sample of the table
        // the legend itself uses.
        case kShowLegend: for (int k = 0; k < 5; ++k) icon.Fill({3, 2.8f * k + 1, 0}, {8, 2.8f * k + 1, 0}, {8, 2.8f * k + 3.4f, 0}, {3, 2.8f * k + 3.4f, 0}, 10 * (1 + 4 * k)); break;
        case kOptions: for (float y : {3.0f, 8.0f, 13.0f}) icon.Line(2, y, 14, y); icon.Circle(5, 13, 1.5f, kBlue); icon.Circle(11, 8, 1.5f, kBlue); icon.Circle(7, 3, 1.5f, kBlue); break;
        case kExportDxf: icon.Path({{3, 1, 0}, {13, 1, 0}, {13, 11, 0}, {9, 15, 0}, {3, 15, 0}}, true); Arrow(icon, 5, 7, 11, 7, kRed); break;
        case kEnableSelect: icon.Path({{2, 15, 0}, {2, 5, 0}, {5, 8, 0}, {8, 3, 0}}, false); icon.Path({{9, 1, 0}, {15, 1, 0}, {15, 7, 0}, {9, 7, 0}}, true, kRed); break;
        default: Cube(icon, id); break;
    }
    return icon.Png(size);
}

}  // namespace

// Registration and the tool bars both build the name here, so they must pass the same size.
// Command 7 at size 24 gives view3d-tool-24-7.
std::string ViewToolIconName(int id, int size) {
    return "view3d-tool-" + std::to_string(size) + "-" + std::to_string(id);
}

// Each bar calls this when it is created, but the work is done once per process, and call_once
// makes a second thread wait until the images are there.
void RegisterViewToolIcons() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int bar : {kViewBar, kNavigateBar, kShortBar, kDxfBar}) {
            const int size = ViewToolBarButtonSize(bar);
            for (int id : ViewToolBarButtons(bar))
                if (id != 0 && !ui::FindImage(ViewToolIconName(id, size)))
                    ui::RegisterImage(ViewToolIconName(id, size), IconPng(id, size));
        }
    });
}
