#include "caissondialogs/dialog_pictures.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_render.h>
#include <calcframe/shx.h>
#include <gravitymodel/caisson_dialogs.h>
#include <ui/requests.h>

namespace caissondialogs {

namespace {

using PictureOutline = std::vector<std::pair<float, float>>;
constexpr int kPictureDimColour = 5;
constexpr float kPictureTextH = 0.32f;

void PictureOutlineOf(CBase_SGT& c, const PictureOutline& o, bool closed = true) {
    const std::size_t n = o.size();
    for (std::size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        const auto [x1, y1] = o[i];
        const auto [x2, y2] = o[(i + 1) % n];
        c.Draw_Line(x1, y1, x2, y2, 1.0f);
    }
}

// A dimension line with end ticks and its label at (lx, ly).
void PictureDim(CBase_SGT& c, float x1, float y1, float x2, float y2, const std::string& label, float lx, float ly) {
    c.Push_ENV();
    c.SetCurColor(kPictureDimColour);
    c.Draw_Line(x1, y1, x2, y2, 1.0f);
    const bool level = y1 == y2;
    constexpr float t = 0.12f;
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (level)
            c.Draw_Line(x, y - t, x, y + t, 1.0f);
        else
            c.Draw_Line(x - t, y, x + t, y, 1.0f);
    }
    c.Draw_Text(lx, ly, kPictureTextH, 0.0f, label);
    c.Pop_ENV();
}

void RegisterPicture(int id, const CBase_SGT& c, int w, int h) {
    calcframe::RenderOptions options;
    options.margin = 0.06;
    const std::string png = calcframe::RenderPng(c, w, h, options);
    if (png.empty()) return;
    ui::RegisterImage("bmp" + std::to_string(id), std::vector<std::uint8_t>(png.begin(), png.end()));
}

// The corbel in elevation against its wall: width along the top, root
// height at the wall, end height at the free end.
void DrawCorbel(CBase_SGT& c) {
    PictureOutlineOf(c, {{0, -1.5f}, {0, 2.2f}}, false);  // the wall face
    PictureOutlineOf(c, {{0, 2.2f}, {2.0f, 2.2f}, {2.0f, 1.6f}, {0, 0.8f}});
    PictureDim(c, 0, 2.7f, 2.0f, 2.7f, "牛腿宽度", 0.35f, 2.85f);
    PictureDim(c, -0.4f, 0.8f, -0.4f, 2.2f, "根部高", -1.45f, 1.4f);
    PictureDim(c, 2.4f, 1.6f, 2.4f, 2.2f, "端部高", 2.55f, 1.8f);
}

// The caisson's upper part across its cells with the chamber recess at the
// left end (sizes 1 to 3) and the width at the right end (size 4).
void DrawChamber(CBase_SGT& c) {
    PictureOutlineOf(c, {{0, 0}, {7.0f, 0}, {7.0f, 3.0f}, {0, 3.0f}});
    for (float x : {2.4f, 4.6f}) PictureOutlineOf(c, {{x, 0.6f}, {x + 0.3f, 0.6f}, {x + 0.3f, 3.0f}, {x, 3.0f}});
    // The recess: size 1 wide at the top, narrowing by size 2 over depth 3.
    PictureOutlineOf(c, {{0.6f, 3.0f}, {1.0f, 2.2f}, {1.6f, 2.2f}, {1.6f, 3.0f}}, false);
    PictureDim(c, 0, 3.5f, 0.6f, 3.5f, "尺寸1", -0.2f, 3.65f);
    PictureDim(c, 0.6f, 1.8f, 1.0f, 1.8f, "尺寸2", 0.4f, 1.35f);
    PictureDim(c, 2.0f, 2.2f, 2.0f, 3.0f, "尺寸3", 2.1f, 2.45f);
    PictureDim(c, 6.3f, 3.5f, 7.0f, 3.5f, "尺寸4", 6.1f, 3.65f);
    PictureOutlineOf(c, {{6.3f, 3.0f}, {6.3f, 2.2f}}, false);
}

// The opening: a rectangle with 45° corner cuts, its height, width and
// the chamfer at a corner.
void DrawOpening(CBase_SGT& c) {
    constexpr float w = 2.4f, h = 3.0f, k = 0.5f;
    PictureOutlineOf(c, {{k, 0}, {w - k, 0}, {w, k}, {w, h - k}, {w - k, h}, {k, h}, {0, h - k}, {0, k}});
    PictureDim(c, 0, -0.5f, w, -0.5f, "孔宽", 0.85f, -1.0f);
    PictureDim(c, w + 0.5f, 0, w + 0.5f, h, "孔高", w + 0.65f, 1.4f);
    PictureDim(c, 0, h + 0.4f, k, h + 0.4f, "倒角尺寸", -0.2f, h + 0.55f);
}

void DrawDialogPictures() {
    // The labels are Chinese: the shape fonts of the install folder (beside
    // GravityModel) when nothing has loaded them yet; the big font is used
    // only beside a loaded Western one.
    const std::string fonts = gravitymodel::CaissonDialogsFolder();
    if (G_ShapeFont.m_cTxtShapes.empty()) G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    if (G_ShapeFont.m_cHzShapes.empty()) G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    auto chamber = CBase_SGT::NewMemDxf();
    DrawChamber(*chamber);
    RegisterPicture(kChamberPicture, *chamber, 266, 162);
    auto corbel = CBase_SGT::NewMemDxf();
    DrawCorbel(*corbel);
    RegisterPicture(kCorbelPicture, *corbel, 140, 152);
    auto opening = CBase_SGT::NewMemDxf();
    DrawOpening(*opening);
    RegisterPicture(kOpeningPicture, *opening, 151, 159);
}

}  // namespace

void RegisterDialogPictures() {
    static std::once_flag once;
    std::call_once(once, DrawDialogPictures);
}

}  // namespace caissondialogs
