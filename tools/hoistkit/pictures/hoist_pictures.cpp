// Build tool: draws the pictures of the six-point hoisting rig that the two
// hoisting tools show and print, and writes each as a PNG named after its
// resource.
//   hoistpic <output folder> [--fonts DIR]
// The rig is the default arrangement at 20°: the pile with its six lifting
// points, the four slings over their pulleys and the ropes to the hook O;
// the pulley positions are those the hoisting engine finds for it.

#include <cmath>
#include <cstdio>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_render.h>
#include <calcframe/shx.h>
#include <piercalc/six_point_hoist.h>
#include <winport/text_file.h>

namespace {

struct Point {
    float x, y;
};

struct Picture {
    const char* name;
    const char* labels;  // the six lifting points
    int widthPx, heightPx;
};

constexpr float kScale = 10.0f;  // drawing units per m
constexpr float kText = 18.0f;

// The rig in the world: the pile tip at the origin, the pile rising at the
// angle θ, its centre of gravity 14 m from the tip, the hook H above it.
int DrawRig(CBase_SGT& canvas, const char* labels) {
    using P = CDiaoZhuangJS6_Param;
    CDiaoZhuangJS6 rig;
    const double theta = rig.m_Param.m_dValue[P::kThetaAir] * 0.017453292519943295;
    const double xc = 14.0, length = 28.0, width = 0.82;
    double along[4] = {}, across[4] = {};
    if (rig.CalDDZBAFGV(xc, theta, along, across) != 1) return 0;
    const double ux = std::cos(theta), uy = std::sin(theta);
    auto world = [&](double a, double c) {
        return Point{static_cast<float>((a * ux - c * uy) * kScale), static_cast<float>((a * uy + c * ux) * kScale)};
    };
    auto line = [&](Point a, Point b, int colour) {
        canvas.SetCurColor(colour);
        canvas.Draw_Line(a.x, a.y, b.x, b.y);
    };
    // The pile.
    const Point corners[4] = {world(0, -width / 2), world(length, -width / 2), world(length, width / 2),
                              world(0, width / 2)};
    canvas.SetCurColor(7);
    for (int i = 0; i < 4; ++i)
        canvas.Draw_Line(corners[i].x, corners[i].y, corners[(i + 1) % 4].x, corners[(i + 1) % 4].y, 2.0f);
    // Lifting points and their labels.
    Point points[6];
    for (int i = 0; i < 6; ++i) {
        points[i] = world(rig.m_Param.P(i + 1), width / 2);
        canvas.SetCurColor(1);
        canvas.Draw_DoNut(points[i].x, points[i].y, 0.0f, 2.0f);
        const Point label = world(rig.m_Param.P(i + 1), -width / 2 - 2.2);
        canvas.SetCurColor(7);
        canvas.Draw_Text(label.x - 5.0f, label.y - 12.0f, kText, 0.0f, std::string(1, labels[i]));
    }
    Point pulleys[4];
    for (int i = 0; i < 4; ++i) pulleys[i] = world(along[i], across[i]);
    const Point gravity = world(xc, 0);
    const Point hook{gravity.x, gravity.y + static_cast<float>(rig.m_Param.m_dValue[P::kH] * kScale)};
    // Slings 1-2, 3-4 and 5-6 over their pulleys, 12-34 over its pulley
    // between the first two, and the ropes to the hook.
    line(points[0], pulleys[0], 5);
    line(pulleys[0], points[1], 5);
    line(points[2], pulleys[1], 5);
    line(pulleys[1], points[3], 5);
    line(pulleys[0], pulleys[2], 3);
    line(pulleys[2], pulleys[1], 3);
    line(points[4], pulleys[3], 5);
    line(pulleys[3], points[5], 5);
    line(pulleys[2], hook, 1);
    line(pulleys[3], hook, 1);
    canvas.SetCurColor(7);
    for (const Point& p : pulleys) canvas.Draw_Circle(p.x, p.y, 3.0f, 1.5f);
    canvas.Draw_Circle(hook.x, hook.y, 3.0f, 1.5f);
    canvas.Draw_Line(hook.x, hook.y + 3.0f, hook.x, hook.y + 40.0f, 2.0f);
    canvas.Draw_Text(hook.x + 6.0f, hook.y - 6.0f, kText, 0.0f, "O");
    // The sling names beside their middles, and the hoisting height.
    auto name = [&](Point a, Point b, const char* text) {
        canvas.Draw_Text((a.x + b.x) / 2 + 4.0f, (a.y + b.y) / 2, kText * 0.9f, 0.0f, text);
    };
    name(points[0], pulleys[0], "S1");
    name(points[2], pulleys[1], "S2");
    name(pulleys[0], pulleys[2], "S3");
    name(points[4], pulleys[3], "S4");
    canvas.SetCurColor(4);
    canvas.Draw_Line(gravity.x, gravity.y, hook.x, hook.y - 3.0f);
    canvas.SetCurColor(7);
    canvas.Draw_Text(gravity.x + 4.0f, (gravity.y + hook.y) / 2 - 12.0f, kText, 0.0f, "H");
    // The angle to the horizontal, marked beyond the tip where nothing else
    // is drawn: the pile's axis produced and the horizontal through the tip.
    const float reach = 70.0f;
    const float degrees = static_cast<float>(theta * 57.29577951308232);
    canvas.SetCurColor(4);
    canvas.Draw_Line(0.0f, 0.0f, static_cast<float>(-reach * ux), static_cast<float>(-reach * uy));
    canvas.Draw_Line(0.0f, 0.0f, -reach, 0.0f);
    canvas.SetCurColor(7);
    canvas.Draw_Arc(0.0f, 0.0f, reach * 0.8f, 180.0f, 180.0f + degrees);
    canvas.Draw_Text(-reach * 1.35f, -reach * 0.3f, kText, 0.0f, "θ");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: hoistpic <output folder> [--fonts DIR]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string fonts = argc == 4 ? argv[3] : QB_FONT_DIR;
    G_ShapeFont.SetTxtFont(fonts, "TXT.SHX");
    G_ShapeFont.SetHzFont(fonts, "HZTXT.SHX");
    // 29003: the single-position tool's picture dialog (points 1 to 6);
    // 17000 and 17007: the multi-case tool's page and document (points B,
    // C, E, Q, S, U). The dialogs show a picture at its own pixel size, so
    // 29003 and 17000 are as large as their controls; 29003 is also printed
    // (at 100 mm), 17007 only printed.
    const Picture pictures[] = {
        {"29003", "123456", 322, 321}, {"17000", "BCEQSU", 255, 414}, {"17007", "BCEQSU", 860, 860}};
    for (const Picture& picture : pictures) {
        auto canvas = CBase_SGT::NewMemDxf();
        if (DrawRig(*canvas, picture.labels) != 1) {
            std::fprintf(stderr, "hoistpic: the default rig does not settle\n");
            return 1;
        }
        calcframe::RenderOptions options;
        options.width = picture.widthPx;
        options.height = picture.heightPx;
        options.margin = 0.04;
        options.onPaper = true;
        const std::string bytes = calcframe::RenderPng(*canvas, picture.widthPx, picture.heightPx, options);
        const std::string path = folder + "/" + picture.name + ".png";
        if (bytes.empty() || !winport::WriteFileAtomic(path, bytes)) {
            std::fprintf(stderr, "hoistpic: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
