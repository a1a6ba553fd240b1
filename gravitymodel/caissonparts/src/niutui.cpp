// Corbels and toes: outline, volume split at a level and their record.

#include "gravitymodel/niutui.h"

#include <algorithm>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// The one layout of the shape record.
constexpr int kShapeVersion = 1;

// The version, then the three reals.
int SaveShape(calcframe::TextFile* f, double a, double b, double c) {
    if (!f) return 0;
    f->Printf("%d\n", kShapeVersion);
    f->Printf("%f,%f,%f\n", a, b, c);
    return 1;
}

// Version 1 alone is accepted, as kShapeVersion is passed for both ends of the range. The test
// stops at the first failed read, so a, b and c stay untouched unless both lines are there.
int LoadShape(calcframe::TextFile* f, double& a, double& b, double& c) {
    if (!f) return 0;
    int version = 0;
    std::string line;
    if (!ReadVersionLine(f, kLongRecordLineCap, kShapeVersion, kShapeVersion, version) ||
        !ReadRecordLine(f, kLongRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%g,%g,%g\n", &a, &b, &c);
    return 1;
}

}  // namespace

// ---- corbel ----

int CGRQWNiuTui::IsHave() const { return Width > 0 && (RootHeight > 0 || EndHeight > 0) ? 1 : 0; }

// (x, y) is the top of the corbel at the wall, and both heights hang down from there. The points
// run in order round the outline, which Draw relies on when it joins neighbours.
void CGRQWNiuTui::GetVertexs(double x, double y, CDPtArray& pts) const {
    pts.RemoveAll();
    pts.Add(CDPoint(x, y, 0));
    pts.Add(CDPoint(x + Width, y, 0));
    pts.Add(CDPoint(x + Width, y - EndHeight, 0));
    pts.Add(CDPoint(x, y - RootHeight, 0));
}

void CGRQWNiuTui::Draw(CBase_SGT* canvas, double x, double y) const {
    if (!canvas) return;
    CDPtArray pts;
    GetVertexs(x, y, pts);
    for (int i = 0; i < pts.GetSize(); ++i) {
        const CDPoint& a = pts[i];
        // The modulo joins the last point back to the first and closes the outline.
        const CDPoint& b = pts[(i + 1) % pts.GetSize()];
        canvas->Draw_Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                          static_cast<float>(b.y));
    }
}

// depth and the centroid z are measured down from the corbel top, x from the side with the larger
// height. The section is a rectangle of height hmin above a triangle of height delta. An empty
// part keeps the centroid the caller passed in.
void CGRQWNiuTui::GetV(double depth, double length, double& volumeUp, CDPoint& centroidUp, double& volumeDown,
                       CDPoint& centroidDown) const {
    volumeUp = volumeDown = 0;
    if (!IsHave()) return;
    const double hmin = std::min(RootHeight, EndHeight), hmax = std::max(RootHeight, EndHeight);
    const double delta = hmax - hmin, w = Width, L = length;
    const double vr = hmin * w * L, vt = delta * w * L / 2, v = vr + vt;
    // No volume (length 0): as if there were no corbel.
    if (!(v > kTol)) return;
    // With Width = 0.6, heights 0.9 and 0.3 and length 1, vr and vt are both 0.18, so zc = (0.09 +
    // 0.027) / 0.36 = 0.325 and xc = 0.25.
    const double zc = (vt * (hmin + delta / 3) + vr * hmin / 2) / v;
    const double xc = w * (vt / 3 + vr / 2) / v;
    if (depth <= 0) {
        volumeDown = v;
        centroidDown.SetX(xc);
        centroidDown.SetZ(zc);
    } else if (depth < hmin) {
        const double a = depth * w * L;
        volumeUp = a;
        centroidUp.SetX(w / 2);
        centroidUp.SetZ(depth / 2);
        volumeDown = v - a;
        centroidDown.SetZ((zc * v - a * depth / 2) / (v - a));
        centroidDown.SetX((xc * v - a * w / 2) / (v - a));
    } else if (depth < hmax) {
        // What remains below the level is a triangle similar to the full one, so its volume goes
        // with d squared. hmin <= depth < hmax keeps delta above 0. For the sizes above and depth
        // 0.6, a = 0.045 lies at za = 0.7.
        const double d = hmax - depth;
        const double a = L * w * d * d / (2 * delta), xa = w * d / (3 * delta), za = depth + d / 3;
        volumeDown = a;
        centroidDown.SetX(xa);
        centroidDown.SetZ(za);
        volumeUp = v - a;
        centroidUp.SetZ((zc * v - a * za) / (v - a));
        centroidUp.SetX((xc * v - a * xa) / (v - a));
    } else {
        volumeUp = v;
        centroidUp.SetX(xc);
        centroidUp.SetZ(zc);
    }
}

int CGRQWNiuTui::Save_Data(calcframe::TextFile* f) const { return SaveShape(f, Width, RootHeight, EndHeight); }
int CGRQWNiuTui::Load_Data(calcframe::TextFile* f) { return LoadShape(f, Width, RootHeight, EndHeight); }

// ---- toe ----

int CGRQWToe::IsHave() const { return m_Len > 0 && (m_HRoot > 0 || m_HEnd > 0) ? 1 : 0; }

// o is the level's height above the toe bottom and centroid y counts upward, unlike the corbel's
// depths. The section is a rectangle of height t under a triangle of height f - t, with x from the
// taller side. Empty parts get centroid 0.
void CGRQWToe::GetV(double o, double w, double& vAbove, CDPoint& cAbove, double& vBelow, CDPoint& cBelow) const {
    vAbove = vBelow = 0;
    cAbove.SetX(0);
    cAbove.SetY(0);
    cBelow.SetX(0);
    cBelow.SetY(0);
    const double l = m_Len, f = std::max(m_HRoot, m_HEnd), t = std::min(m_HRoot, m_HEnd);
    const double A = w * l * (f - t) / 2, C = w * l * t;
    // No toe, or a section without area: all zero.
    if (l <= 0 || !(A + C > kTol)) return;
    const double wholeX = l * (A / 3 + C / 2) / (A + C);
    const double wholeY = (A * (t + (f - t) / 3) + C * t / 2) / (A + C);
    if (o <= 0) {
        vAbove = A + C;
        cAbove.SetX(wholeX);
        cAbove.SetY(wholeY);
    } else if (o >= f) {
        vBelow = A + C;
        cBelow.SetX(wholeX);
        cBelow.SetY(wholeY);
    } else if (o < t) {
        const double band = w * l * (t - o);
        vAbove = band + A;
        cAbove.SetX(l * (A / 3 + band / 2) / vAbove);
        cAbove.SetY((A * (t + (f - t) / 3) + band * (o + (t - o) / 2)) / vAbove);
        vBelow = w * l * o;
        cBelow.SetX(l / 2);
        cBelow.SetY(o / 2);
    } else {
        // t <= o < f holds here, so f - t is not 0. With l = w = 1, f = 1, t = 0.4 and o = 0.7 the
        // run is 0.5, vAbove = 0.075 and vBelow = 0.7 - 0.075 = 0.625.
        const double run = l * (f - o) / (f - t);  // width of the small triangle at the level
        vAbove = w * (f - o) * run / 2;
        cAbove.SetX(run / 3);
        cAbove.SetY(o + (f - o) / 3);
        vBelow = A + C - vAbove;
        cBelow.SetX((wholeX * (A + C) - cAbove.GetX() * vAbove) / vBelow);
        cBelow.SetY((wholeY * (A + C) - cAbove.GetY() * vAbove) / vBelow);
    }
}

int CGRQWToe::SaveData(calcframe::TextFile* f) const { return SaveShape(f, m_Len, m_HRoot, m_HEnd); }
int CGRQWToe::LoadData(calcframe::TextFile* f) { return LoadShape(f, m_Len, m_HRoot, m_HEnd); }

}  // namespace gravitymodel
