/*
 * Draws the explanatory pictures of the input tables and registers them as PNG images under the
 * names "bmp" plus an id. DrawAll composes each picture on a drawing of its own from outlines,
 * dimension lines and labels, and Register renders and stores it. The shapes use fixed sample
 * sizes, not the user's values. The ids are the link to the tables, so a change here has to be
 * made in structure_tables.cpp as well.
 */
#include "gravitymodel/table_pictures.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_render.h>
#include <ui/requests.h>

namespace gravitymodel {

namespace {

using Outline = std::vector<std::pair<float, float>>;
constexpr int kDimColour = 5;   // blue labels
constexpr int kFillColour = 8;  // grey fills
constexpr float kTextH = 0.45f;

// The breast wall's outline of a shape, bottom-left at (0, 0): b 4, h 3,
// b1 2.4, h1 1.2, h2 0.8, b2 0.6, chamfer 0.4.
Outline WallShape(int shape) {
    // Points run around the outline without repeating the first one, since DrawOutline closes it.
    // The first two points cut off the bottom-left corner as the chamfer. Any shape other than 0
    // to 2 gets the outline of shape 3.
    switch (shape) {
        case 0: return {{0, 0.4f}, {0.4f, 0}, {4, 0}, {4, 3}, {0, 3}};
        case 1: return {{0, 0.4f}, {0.4f, 0}, {4, 0}, {2.4f, 3}, {0, 3}};
        case 2: return {{0, 0.4f}, {0.4f, 0}, {4, 0}, {4, 1.2f}, {2.4f, 3}, {0, 3}};
        default: return {{0, 0.4f}, {0.4f, 0}, {4, 0}, {4, 1.2f}, {3.0f, 2.0f}, {3.0f, 3}, {0, 3}};
    }
}

void DrawOutline(CBase_SGT& c, const Outline& o) {
    for (std::size_t i = 0; i < o.size(); ++i) {
        const auto [x1, y1] = o[i];
        // The remainder joins the last point back to the first; an empty outline draws nothing.
        const auto [x2, y2] = o[(i + 1) % o.size()];
        c.Draw_Line(x1, y1, x2, y2, 1.0f);
    }
}

void Label(CBase_SGT& c, float x, float y, const std::string& text) {
    // The push and pop keep the label colour from reaching whatever is drawn next.
    c.Push_ENV();
    c.SetCurColor(kDimColour);
    c.Draw_Text(x, y, kTextH, 0.0f, text);
    c.Pop_ENV();
}

// A dimension line with ticks from (x1, y1) to (x2, y2) and its label.
void Dim(CBase_SGT& c, float x1, float y1, float x2, float y2, const std::string& label, float lx, float ly) {
    c.Push_ENV();
    c.SetCurColor(kDimColour);
    c.Draw_Line(x1, y1, x2, y2, 1.0f);
    // The exact comparison holds because callers pass the same constant for both ends of a level
    // line. Other lines get level ticks, which suits upright ones but not slanted ones.
    const bool level = y1 == y2;
    const float t = 0.15f;
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (level)
            c.Draw_Line(x, y - t, x, y + t, 1.0f);
        else
            c.Draw_Line(x - t, y, x + t, y, 1.0f);
    }
    c.Pop_ENV();
    Label(c, lx, ly, label);
}

// Renders a drawing to w by h and stores it under its id. An empty result registers nothing, and
// as DrawAll completes just once there is no second attempt.
void Register(int id, const CBase_SGT& c, int w, int h) {
    calcframe::RenderOptions options;
    options.margin = 0.06;
    const std::string png = calcframe::RenderPng(c, w, h, options);
    if (png.empty()) return;
    ui::RegisterImage("bmp" + std::to_string(id), std::vector<std::uint8_t>(png.begin(), png.end()));
}

// The shape with its size dimensions.
void ShapeSizes(CBase_SGT& c, int shape) {
    // Dimensions build up with the shape: b, h and the chamfer for all, b1 from shape 1, h1 from
    // shape 2, h2 and b2 for shape 3.
    DrawOutline(c, WallShape(shape));
    Dim(c, 0, -0.6f, 4, -0.6f, "b", 1.9f, -1.2f);
    Dim(c, -0.6f, 0, -0.6f, 3, "h", -1.3f, 1.4f);
    Label(c, 0.45f, 0.15f, "b'");
    Label(c, 0.1f, 0.5f, "h'");
    if (shape >= 1) Dim(c, 0, 3.5f, 2.4f, 3.5f, "b1", 1.0f, 3.7f);
    if (shape >= 2) Dim(c, 4.6f, 0, 4.6f, 1.2f, "h1", 4.8f, 0.5f);
    if (shape == 3) {
        Dim(c, 4.6f, 2.0f, 4.6f, 3, "h2", 4.8f, 2.4f);
        Dim(c, 2.4f, 3.5f, 3.0f, 3.5f, "b2", 2.5f, 3.7f);
    }
}

void DrawAll() {
    for (int shape = 0; shape < 4; ++shape) {
        auto icon = CBase_SGT::NewMemDxf();
        DrawOutline(*icon, WallShape(shape));
        // Gives ids 18000 to 18003, the list the shape cell of the breast wall table offers.
        Register(18000 + shape, *icon, 64, 48);
    }
    // Same order as GetBMP in the breast wall table; both lists must change together.
    static constexpr int kSizePictures[4] = {18017, 18018, 18016, 18015};
    for (int shape = 0; shape < 4; ++shape) {
        auto sizes = CBase_SGT::NewMemDxf();
        ShapeSizes(*sizes, shape);
        Register(kSizePictures[shape], *sizes, 240, 180);
    }

    // A cell with its fill: the service height to the fill top, the
    // construction height to a lower level.
    auto fill = CBase_SGT::NewMemDxf();
    DrawOutline(*fill, {{0, 0}, {0.4f, 0}, {0.4f, 5}, {0, 5}});
    DrawOutline(*fill, {{3.4f, 0}, {3.8f, 0}, {3.8f, 5}, {3.4f, 5}});
    fill->Draw_Line(0, 0, 3.8f, 0, 1.0f);
    fill->Push_ENV();
    fill->SetCurColor(kFillColour);
    // The fill stops at 4.0 while the walls rise to 5, so its top can be seen as the service
    // height Hs. The line at 2.6 marks the lower construction height Hc.
    const float xs[4] = {0.4f, 3.4f, 3.4f, 0.4f}, ys[4] = {0, 0, 4.0f, 4.0f};
    fill->Draw_Hatch(4, xs, ys, "solid", "", 0.0f, 1.0f);
    fill->Pop_ENV();
    fill->Draw_Line(0.4f, 2.6f, 3.4f, 2.6f, 1.0f);
    Dim(*fill, 4.3f, 0, 4.3f, 4.0f, "Hs", 4.5f, 2.0f);
    Dim(*fill, -0.5f, 0, -0.5f, 2.6f, "Hc", -1.4f, 1.2f);
    Register(18011, *fill, 260, 180);

    // The breast wall with a hole, with a trench, and embedded.
    auto hole = CBase_SGT::NewMemDxf();
    DrawOutline(*hole, WallShape(0));
    // The hole's side lies 1.2 from the front (e) and its top at 2.0, which is 1.0 below the wall
    // top at 3 (d). These are the two distances the table asks for.
    DrawOutline(*hole, {{1.2f, 1.2f}, {2.2f, 1.2f}, {2.2f, 2.0f}, {1.2f, 2.0f}});
    Dim(*hole, 0, -0.6f, 1.2f, -0.6f, "e", 0.5f, -1.2f);
    Dim(*hole, 4.6f, 2.0f, 4.6f, 3, "d", 4.8f, 2.4f);
    Dim(*hole, 1.2f, 0.8f, 2.2f, 0.8f, "b", 1.6f, 0.2f);
    Dim(*hole, 2.5f, 1.2f, 2.5f, 2.0f, "h", 2.7f, 1.4f);
    Register(18013, *hole, 300, 180);

    auto trench = CBase_SGT::NewMemDxf();
    // The trench is a notch in the outline itself: 1.0 wide, with its floor at 2.2, so 0.8 deep
    // from the top at 3.
    DrawOutline(*trench, {{0, 0}, {4, 0}, {4, 3}, {2.2f, 3}, {2.2f, 2.2f}, {1.2f, 2.2f}, {1.2f, 3}, {0, 3}});
    Dim(*trench, 0, 3.5f, 1.2f, 3.5f, "e", 0.5f, 3.8f);
    Dim(*trench, 4.6f, 2.2f, 4.6f, 3, "h", 4.8f, 2.5f);
    Dim(*trench, 1.2f, 2.0f, 2.2f, 2.0f, "b", 1.6f, 1.4f);
    Register(18014, *trench, 300, 180);

    auto embed = CBase_SGT::NewMemDxf();
    DrawOutline(*embed, WallShape(0));
    // The two lines beside the wall show the surface of the structure it sits in, 0.8 above the
    // wall bottom, which is the depth t.
    embed->Draw_Line(-1.0f, 0.8f, 0, 0.8f, 1.0f);
    embed->Draw_Line(4, 0.8f, 5.0f, 0.8f, 1.0f);
    Dim(*embed, 5.4f, 0, 5.4f, 0.8f, "t", 5.6f, 0.2f);
    Register(18019, *embed, 260, 180);
}

}  // namespace

void RegisterTablePictures() {
    static std::once_flag once;
    // Tables may call this on every fill, also from several threads: the drawing runs once and
    // other callers wait for it. If DrawAll throws, the flag stays unset and the next call tries
    // again.
    std::call_once(once, DrawAll);
}

}  // namespace gravitymodel
