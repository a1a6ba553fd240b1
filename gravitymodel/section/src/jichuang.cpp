/*
 * Holds the geometry, base pressures, weight and file records of a rubble bed of one or two layers
 * under a structure. The widths at the bottom come from the layer thicknesses and limit the side
 * polylines of GetJiaoDian, which GetGouJianJiaoDian cuts with the excavation lines and joins into
 * one closed outline. That outline is what GetWByPts can turn into weight and centroid, split at
 * the layer boundary. The two node lists depend on FrontToe and BackToe instead, so the toes must
 * have been found for the current levels before they are called.
 */
#include "gravitymodel/jichuang.h"

#include <cmath>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <quaytables/polyline_cut.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/polygon_parts.h"

namespace gravitymodel {

namespace {
constexpr int kLineCap = 180;
constexpr double kMerge = 0.001;

// DeleteSamePoint works on a vector here, so the points are copied out, thinned and put back in
// their order.
void MergeClosePoints(CDPtArray& points) {
    std::vector<CDPoint> kept(points.begin(), points.end());
    DeleteSamePoint(kept, kMerge);
    points.RemoveAll();
    for (const CDPoint& p : kept) points.Add(p);
}

}  // namespace

double CGRQWJiChuang::GetH() const { return TwoLayers ? Thickness[0] + Thickness[1] : Thickness[0]; }

double CGRQWJiChuang::Spread(double f) const {
    double s = Thickness[0] * f;
    if (TwoLayers) s += Thickness[1] * f;
    return s;
}

double CGRQWJiChuang::GetLKSL() const { return Spread(UnitSpread ? 1.0 : 1.5); }

double CGRQWJiChuang::GetRKSL() const { return Spread(UnitSpread ? 1.0 : 0.5); }

double CGRQWJiChuang::GetLXD() const {
    // A negative extension can shrink the spread, but a total of zero or less falls back to the
    // structure's edge, so the bottom does not end inside the base.
    const double d = GetLKSL() + SeaBottomExt;
    return d > 0 ? StructLeftX - d : StructLeftX;
}

double CGRQWJiChuang::GetRXD() const {
    const double d = GetRKSL() + LandBottomExt;
    return d > 0 ? StructLeftX + StructWidth + d : StructLeftX + StructWidth;
}

// Returns 1 when the bed's bottom is at or above the seabed, 0 when its top is at or below the
// seabed, and 2 when the seabed lies between them. The bottom is tested first, so 1 wins if both
// could hold.
int CGRQWJiChuang::GetJCType() const {
    if (GetGCBottom() > SeaBed - 1e-5) return 1;
    return SeaBed + 1e-5 > Top ? 0 : 2;
}

// Edge pressures under a base of width B. With V = 100, B = 10 and MR - Mo = 300, xi is 3, below B
// / 3, so the pressure is a triangle 9 long with a peak of 22.2. With 400, xi is 4, e is 1 and the
// pressures are 4 and 16. On a 0 result e is not written, and xi is left alone too if V is too
// small.
int CGRQWJiChuang::GetJCDingYL(double V, double MR, double Mo, double B, double& e, double& xi, double& sigmaMin,
                               double& sigmaMax) const {
    if (V > 1e-5) {
        xi = (MR - Mo) / V;
        if (xi > 1e-5) {
            e = B / 2 - xi;
            if (B / 3 > xi) {
                sigmaMin = 0;
                sigmaMax = 2 * V / (3 * xi);
            } else {
                sigmaMin = V / B * (1 - 6 * e / B);
                sigmaMax = V / B * (1 + 6 * e / B);
            }
            return 1;
        }
    }
    sigmaMin = sigmaMax = 0;
    return 0;
}

// Uses the same B / 3 limit as GetJCDingYL, so the length matches the pressure shape chosen there;
// the two must change together.
double CGRQWJiChuang::GetB1(double B, double xi) const { return B / 3 > xi ? 3 * xi : B; }

double CGRQWJiChuang::GetJCDiYL(double B1, double sigma1, double sigma2, double& s1, double& s2, double& e) const {
    // The load spreads by the bed height on both sides while its total is kept, then the bed's own
    // weight is added. B1 = 9 and a height of 3 give a width of 15, so a pressure of 20 becomes 12
    // plus q.
    const double width = B1 + 2 * GetH();
    double q = Material[0].GamaBelow * Thickness[0];
    if (TwoLayers) q += Material[1].GamaBelow * Thickness[1];
    s1 = q + B1 * sigma1 / width;
    s2 = q + B1 * sigma2 / width;
    // Without pressure there is no eccentricity (the ratio has no value).
    e = s1 + s2 == 0 ? 0 : width * (s2 - s1) / (6 * (s1 + s2));
    return width;
}

void CGRQWJiChuang::GetJiaoDian(CDPtArray& front, CDPtArray& back) const {
    front.RemoveAll();
    back.RemoveAll();
    const double L = StructLeftX, B = StructWidth;
    front.Add(CDPoint(L, Top, 0));
    CDPoint p(L - SeaShoulder, Top, 0);
    front.Add(p);
    for (int i = 0; i < Layers(); ++i) {
        p.x -= SeaSlope[static_cast<std::size_t>(i)] * Thickness[static_cast<std::size_t>(i)];
        p.y -= Thickness[static_cast<std::size_t>(i)];
        front.Add(p);
    }
    CDPoint& lastFront = front.ElementAt(front.GetUpperBound());
    // The lowest point may not lie further out than the bottom corner. Just its x moves, so the
    // last slope gets steeper while the level stays; the back side mirrors this.
    if (GetLXD() >= lastFront.x) lastFront.x = GetLXD();

    back.Add(CDPoint(L + B, Top, 0));
    CDPoint q(L + B + LandShoulder, Top, 0);
    back.Add(q);
    for (int i = 0; i < Layers(); ++i) {
        q.x += LandSlope[static_cast<std::size_t>(i)] * Thickness[static_cast<std::size_t>(i)];
        q.y -= Thickness[static_cast<std::size_t>(i)];
        back.Add(q);
    }
    CDPoint& lastBack = back.ElementAt(back.GetUpperBound());
    if (GetRXD() <= lastBack.x) lastBack.x = GetRXD();

    MergeClosePoints(front);
    MergeClosePoints(back);
}

int CGRQWJiChuang::GetGouJianJiaoDian(const CMTGeoTerrain& frontLine, const CMTGeoTerrain& backLine,
                                      CDPtArray& outline) const {
    CDPtArray front, back;
    GetJiaoDian(front, back);
    // Cuts a side polyline at its first crossing with the excavation line
    // (not at the segment's start) and gives the line's stretch from the
    // bottom corner to the crossing.
    auto cut = [&](CDPtArray& side, const CMTGeoTerrain& line, double cornerX, CDPtArray& trench) {
        if (line.SegCount <= 0) return;
        const CDPoint corner(cornerX, GetGCBottom(), 0);
        for (int j = 0; j + 1 < side.GetSize(); ++j) {
            double x = 0, y = 0;
            if (!line.Get_XY(side[j].x, side[j].y, side[j + 1].x, side[j + 1].y, x, y, 0)) continue;
            // A hit on the segment's own start would cut the side one vertex too early, so the
            // search goes on to later segments.
            if (std::fabs(x - side[j].x) < 1e-5 && std::fabs(y - side[j].y) < 1e-5) continue;
            // Keeps the vertices up to the segment's start. The crossing itself returns to the
            // outline as the end of the trench stretch.
            side.SetSize(j + 1);
            if (!line.GetGeoTerrainByPts(corner, CDPoint(x, y, 0), trench)) trench.RemoveAll();
            return;
        }
    };
    CDPtArray frontTrench, backTrench;
    cut(front, frontLine, GetLXD(), frontTrench);
    cut(back, backLine, GetRXD(), backTrench);
    outline.RemoveAll();
    // The order makes one closed ring: down the back side, down the back trench to its corner,
    // across to the front corner, up the front trench and up the front side. Reversing one list
    // alone would make the ring cross itself.
    for (int i = 0; i < back.GetSize(); ++i) outline.Add(back[i]);
    for (int i = backTrench.GetSize() - 1; i >= 0; --i) outline.Add(backTrench[i]);
    for (int i = 0; i < frontTrench.GetSize(); ++i) outline.Add(frontTrench[i]);
    for (int i = front.GetSize() - 1; i >= 0; --i) outline.Add(front[i]);
    MergeClosePoints(outline);
    return outline.GetSize();
}

void CGRQWJiChuang::GetWByPts(const CDPtArray& polygon, int saturated, CMTGouJianGravity& out) const {
    auto gama = [&](int layer) {
        const CMTMaterial_TL& m = Material[static_cast<std::size_t>(layer)];
        return saturated ? m.GamaSat : m.GamaBelow;
    };
    double W = 0, V = 0, mx = 0, my = 0, ax = 0, ay = 0;
    auto add = [&](const detail::PolygonPart& part, double g) {
        W += part.area * g;
        V += part.area;
        mx += part.area * g * part.cx;
        my += part.area * g * part.cy;
        ax += part.area * part.cx;
        ay += part.area * part.cy;
    };
    const std::vector<CDPoint> points(polygon.begin(), polygon.end());
    if (!TwoLayers) {
        add(detail::Measure(points), gama(0));
    } else {
        detail::LevelSplit split;
        if (detail::SplitAtLevel(polygon, Top - Thickness[0], split) && split.result == 2) {
            add(split.upper, gama(0));
            add(split.lower, gama(1));
        } else {
            // With no split nothing has been added, so the results below are written as zeros
            // after the message.
            tell_error(20, "分层线不在基床填料域之间");
        }
    }
    out.W = W;
    out.V = V;
    // A weightless bed keeps its area centroid (the weighted mean has no value).
    if (W != 0) {
        out.x = mx / W;
        out.y = my / W;
    } else if (V != 0) {
        out.x = ax / V;
        out.y = ay / V;
    } else {
        out.x = out.y = 0;
    }
    out.V1 = 0;
    out.V2 = V;
    out.c2 = CDPoint(out.x, out.y, out.z);
    // A mean over both layers: areas of 30 and 10 with unit weights of 11 and 9 give W = 420, V =
    // 40 and 10.5 here.
    out.Gama2 = V != 0 ? W / V : 0;
}

int CGRQWJiChuang::GetQiangQianJieDian(CDPtArray& points) const {
    points.RemoveAll();
    CDPoint p(StructLeftX - SeaShoulder, Top, 0);
    for (int i = 0; i <= Layers(); ++i) {
        // The toe replaces the first vertex that is level with it or lower, and ends the list.
        // With Top = -8, a first layer of 2 and a toe at -9 the list is the shoulder, then the
        // toe; a toe at or above Top is returned alone.
        if (p.y - FrontToe.y < 1e-5) {
            points.Add(CDPoint(FrontToe.x, FrontToe.y, 0));
            break;
        }
        points.Add(p);
        if (i == Layers()) break;
        p.x -= SeaSlope[static_cast<std::size_t>(i)] * Thickness[static_cast<std::size_t>(i)];
        p.y -= Thickness[static_cast<std::size_t>(i)];
    }
    return points.GetSize();
}

int CGRQWJiChuang::GetQiangBeiJieDian(CDPtArray& points) const {
    points.RemoveAll();
    const CDPoint toe(BackToe.x, BackToe.y, 0);
    CDPoint p(StructLeftX + StructWidth + LandShoulder, Top, 0);
    // Same idea as on the front, with a tolerance of 0.001: a vertex stays while it is at least
    // that much above the toe, otherwise the toe takes its place and closes the list.
    if (Top - 0.001 < toe.y) {
        points.Add(toe);
        return points.GetSize();
    }
    points.Add(p);
    p.x += LandSlope[0] * Thickness[0];
    p.y -= Thickness[0];
    if (Top - Thickness[0] - 0.001 < toe.y) {
        points.Add(toe);
        return points.GetSize();
    }
    points.Add(p);
    if (!TwoLayers) return points.GetSize();
    p.x += LandSlope[1] * Thickness[1];
    p.y -= Thickness[1];
    points.Add(Top - Thickness[0] - Thickness[1] - 0.001 >= toe.y ? p : toe);
    return points.GetSize();
}

std::string CGRQWJiChuang::SlopeText(double ratio) {
    std::string text = calcframe::FormatTyped("1:%.3f", ratio);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The dot stops the zero stripping, so whole numbers survive: 10 goes from 1:10.000 to 1:10.
    // and then to 1:10.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// The leading 1 marks a record as present. Load_Data reads the same order, so a new field has to
// go into both at the same place.
int CGRQWJiChuang::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%d\n", TwoLayers);
    for (std::size_t i = 0; i < static_cast<std::size_t>(Layers()); ++i) {
        f->Printf("%f,%d,%f,%f\n", Thickness[i], MaterialIndex[i], SeaSlope[i], LandSlope[i]);
        Material[i].Save_Data(f);
        SoilA[i].Save_Data(f);
        SoilB[i].Save_Data(f);
    }
    f->Printf("%f,%f,%f,%f\n", SeaShoulder, LandShoulder, SeaBottomExt, LandBottomExt);
    return 1;
}

int CGRQWJiChuang::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    // A flag of zero or less ends the load with success and leaves the bed's current values in
    // place.
    if (ReadIntLine(f, kRecordLineCap) <= 0) return 1;
    TwoLayers = ReadIntLine(f, kLineCap);
    std::string line;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Layers()); ++i) {
        if (ReadRecordLine(f, kLineCap, line))
            calcframe::vsscanf(line, "%g,%d,%g,%g\n", &Thickness[i], &MaterialIndex[i], &SeaSlope[i], &LandSlope[i]);
        Material[i].Load_Data(f);
        SoilA[i].Load_Data(f);
        SoilB[i].Load_Data(f);
    }
    if (ReadRecordLine(f, kLineCap, line))
        calcframe::vsscanf(line, "%g,%g,%g,%g\n", &SeaShoulder, &LandShoulder, &SeaBottomExt, &LandBottomExt);
    return 1;
}

}  // namespace gravitymodel
