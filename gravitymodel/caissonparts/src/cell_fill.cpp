// Fill of caisson cells: volumes by the cell's empty space less the
// corbels, weights by layer, drawing and record.

#include "gravitymodel/cell_fill.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <quaytables/mt_liner_inter.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// In Weigh the same value also decides whether a weight or volume is large enough to divide by.
constexpr double kFloor = 0.00001;  // smallest denominator of a centroid correction

// Fill below a height split at the level: volumes and centroid heights.
struct Split {
    double up = 0, zUp = 0, down = 0, zDown = 0;
};

bool HasCorbels(const CMTRectCell& cell) { return cell.bNT_L || cell.bNT_B; }

// Corbel solid below height t and the height of its centroid.
void CorbelBelow(CMTRectCell& cell, double t, double& v, double& z) {
    double up, down;
    CDPoint cu, cd;
    if (cell.bNT_L && cell.bNT_B) {
        // With corbels on both pairs of walls the ring is computed as one body, since separate
        // corbels would overlap in the corners. GetV_NiuTui reports centroids as depths below the
        // cell top, so H - cd.y turns them into heights.
        cell.GetV_NiuTui(t, up, cu, down, cd);
        v = down;
        z = cell.H - cd.y;
    } else {
        // NiuTui.GetV handles a single corbel and takes a depth, hence H - t: with H = 10 and t =
        // 9.4 it is 0.6. The volume is doubled for the opposite wall; the centroid height is the
        // same for both.
        cell.NiuTui.GetV(cell.H - t, cell.bNT_B ? cell.B : cell.L, up, cu, down, cd);
        v = 2 * down;
        z = cell.H - cd.z;
    }
}

// Moves volume v at height zv out of the part (vol, z).
void TakeOut(double& vol, double& z, double v, double zv) {
    // The centroid has to be updated while vol still holds the old volume. Taking 2 at height 9
    // out of 10 at height 5 gives (50 - 18) / 8 = 4.
    z = (z * vol - zv * v) / std::max(vol - v, kFloor);
    vol -= v;
}

}  // namespace

// Takes the corbel solid out of volumes computed as if the cell had no corbels, so it must run
// after GetV_ExceptNiuTui and once per split. The cell comes by value because the corbel
// calculation writes its pieces into it.
void CGRQWChenXiangTianLiao::GetV_CutDownNiuTui(CMTRectCell cell, double fillTop, double level, double& above,
                                                CDPoint& cAbove, double& below, CDPoint& cBelow) const {
    if (!HasCorbels(cell) || fillTop <= cell.H - cell.NiuTui.RootHeight) return;
    double vc, zc;
    CorbelBelow(cell, fillTop, vc, zc);
    double za = cAbove.y, zb = cBelow.y;
    if (level > fillTop) {
        TakeOut(below, zb, vc, zc);
    } else if (level < cell.H - cell.NiuTui.RootHeight) {
        TakeOut(above, za, vc, zc);
    } else {
        // The level lies within the corbel zone. The corbel piece below it comes out of the lower
        // part, the rest out of the upper part by subtracting volumes and moments: 3 at height 9
        // less 1 at height 8 leaves 2 at (27 - 8) / 2 = 9.5.
        double vl, zl;
        CorbelBelow(cell, level, vl, zl);
        TakeOut(below, zb, vl, zl);
        const double vm = vc - vl;
        const double zm = (zc * vc - zl * vl) / std::max(vm, kFloor);
        TakeOut(above, za, vm, zm);
    }
    cAbove.y = za;
    cBelow.y = zb;
}

namespace {

// The fill volume rule for a fill from the bottom up to `top`.
Split FillUpTo(CMTRectCell cell, double top, double level,
               const std::function<void(CMTRectCell, double, double, double&, CDPoint&, double&, CDPoint&)>& cutCorbels) {
    Split s;
    if (top <= 0) return s;
    // Fill rising above the bottom haunch is first taken as haunch plus prism up to top;
    // cutCorbels then corrects that same split, so the order is fixed.
    if (top - cell.h > kThin) {
        CDPoint cu, cd;
        cell.GetV_ExceptNiuTui(level, s.up, cu, s.down, cd, top);
        cutCorbels(cell, top, level, s.up, cu, s.down, cd);
        s.zUp = cu.y;
        s.zDown = cd.y;
        return s;
    }
    CDPoint ch;
    const double vh = cell.GetV_DBJQJ(top, &ch);
    // A level inside a fill that ends in the haunch zone is handled by difference: 10 at height
    // 1.2 less 4 at height 0.5 leaves 6 at (12 - 2) / 6, about 1.67.
    if (level > 0 && top - level > kThin) {
        CDPoint ca;
        s.down = cell.GetV_DBJQJ(level, &ca);
        s.zDown = ca.y;
        s.up = vh - s.down;
        s.zUp = (ch.y * vh - s.zDown * s.down) / std::max(s.up, kFloor);
    } else if (level - top > kThin || std::fabs(level - top) < kThin) {
        // A level within kThin of the fill top counts as covering the fill, which avoids an upper
        // sliver with a meaningless centroid.
        s.down = vh;
        s.zDown = ch.y;
    } else {
        s.up = vh;
        s.zUp = ch.y;
    }
    return s;
}

// A layer's weight record from its split and material.
CMTGouJianGravity Weigh(const Split& s, const CMTMaterial_TL& m, int saturatedBelow) {
    CMTGouJianGravity g;
    // The centroid is weighted by weight, not volume: 2 at height 3 with g1 = 18 and 4 at height 1
    // with g2 = 10 give W = 76 and y = (108 + 40) / 76, about 1.95.
    const double g1 = m.GamaAbove, g2 = saturatedBelow ? m.GamaSat : m.GamaBelow;
    g.V1 = s.up;
    g.V2 = s.down;
    g.V = s.up + s.down;
    g.W = s.up * g1 + s.down * g2;
    g.x = 0;
    // A weightless material keeps the centroid of the volume.
    if (g.W > kFloor)
        g.y = (s.up * g1 * s.zUp + s.down * g2 * s.zDown) / g.W;
    else
        g.y = g.V > kFloor ? (s.up * s.zUp + s.down * s.zDown) / g.V : 0.0;
    g.c1 = CDPoint(0, s.zUp, 0);
    g.c2 = CDPoint(0, s.zDown, 0);
    g.Gama1 = g1;
    g.Gama2 = g2;
    return g;
}

}  // namespace

CMTGouJianGravity CGRQWChenXiangTianLiao::GetW_OneFloor(int saturatedBelow, double level, int constructionStage,
                                                        const CMTRectCell* cell) const {
    const double hf = constructionStage ? ConstructionHeight[0] : ServiceHeight[0];
    if (!cell || hf <= 0) return CMTGouJianGravity();
    // FillUpTo is a free function, so the member correction is handed to it as a callable bound to
    // this object.
    auto cut = [this](CMTRectCell c, double top, double lv, double& a, CDPoint& ca, double& b, CDPoint& cb) {
        GetV_CutDownNiuTui(c, top, lv, a, ca, b, cb);
    };
    return Weigh(FillUpTo(*cell, hf, level, cut), Material[0], saturatedBelow);
}

// Layer 0 lies on top of layer 1. Both are found from fills that start at the cell bottom: with h0
// = 2 and h1 = 3 the fills end at 3 and 5, and their difference is the upper layer. parts, when
// given, needs room for two records, upper layer first.
CMTGouJianGravity CGRQWChenXiangTianLiao::GetW_TwoFloor(int saturatedBelow, double level, int constructionStage,
                                                        const CMTRectCell* cell, CMTGouJianGravity* parts) const {
    const double h0 = constructionStage ? ConstructionHeight[0] : ServiceHeight[0];
    const double h1 = constructionStage ? ConstructionHeight[1] : ServiceHeight[1];
    const double total = h0 + h1;
    CMTGouJianGravity result;
    if (!cell || total <= 0) {
        if (parts) parts[0] = parts[1] = CMTGouJianGravity();
        return result;
    }
    auto cut = [this](CMTRectCell c, double top, double lv, double& a, CDPoint& ca, double& b, CDPoint& cb) {
        GetV_CutDownNiuTui(c, top, lv, a, ca, b, cb);
    };
    const Split lower = FillUpTo(*cell, h1, level, cut);
    const Split whole = FillUpTo(*cell, total, level, cut);
    // The upper layer is the fill up to the total height less the lower one.
    Split upper;
    upper.up = whole.up - lower.up;
    upper.zUp = (whole.up * whole.zUp - lower.up * lower.zUp) / std::max(upper.up, kFloor);
    upper.down = whole.down - lower.down;
    upper.zDown = (whole.down * whole.zDown - lower.down * lower.zDown) / std::max(upper.down, kFloor);
    const CMTGouJianGravity top = Weigh(upper, Material[0], saturatedBelow);
    const CMTGouJianGravity bottom = Weigh(lower, Material[1], saturatedBelow);
    result += top;
    result += bottom;
    if (parts) {
        parts[0] = top;
        parts[1] = bottom;
    }
    return result;
}

// A count of exactly 1 uses the single-layer rule; other counts, 0 included, go by the two
// heights. parts needs two elements even with one layer.
CMTGouJianGravity CGRQWChenXiangTianLiao::GetW(int saturatedBelow, double level, int constructionStage,
                                               const CMTRectCell* cell, CMTGouJianGravity* parts) const {
    if (LayerCount != 1) return GetW_TwoFloor(saturatedBelow, level, constructionStage, cell, parts);
    CMTGouJianGravity g = GetW_OneFloor(saturatedBelow, level, constructionStage, cell);
    if (parts) {
        parts[0] = g;
        parts[1].W = parts[1].V = parts[1].x = parts[1].y = 0;
    }
    return g;
}

// serviceStage nonzero picks the service heights, the opposite sense of constructionStage in the
// weight methods. (x, y) is the lower left corner of the cell.
void CGRQWChenXiangTianLiao::Draw(CBase_SGT* canvas, int serviceStage, const CMTRectCell& cell, float x, float y,
                                  float scale) const {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    c.Push_ENV();
    c.SetCurStyle("HZ");
    const double th = c.m_fTextH * scale;
    const int layers = std::clamp(LayerCount, 0, 2);
    for (int i = 0; i < layers; ++i) {
        const double g = serviceStage ? ServiceHeight[i] : ConstructionHeight[i];
        if (g <= 0) continue;
        const std::string& label = Material[i].Name;
        const double width = c.GetTextWidth(label, static_cast<float>(th), 0.75f, "HZ");
        // In the service stage layer 0 is raised by the layer beneath it. With scale 10 and
        // heights 2 and 3 the lift is 30 and the top line lies 50 above y.
        const double lift = serviceStage && layers == 2 && i == 0 ? scale * ServiceHeight[1] : 0.0;
        const double yl = y + scale * g + lift;
        const double d = yl - y;
        double inset = 0;
        // Within the haunch the fill line is shortened at both ends. With scale 10, a = 0.2, h =
        // 0.4 and d = 2 the inset is 2 - 1 = 1, half the width at half the height.
        if (cell.a > 0.00001 && d < scale * cell.h) inset = scale * cell.a - d * cell.a / cell.h;
        const double root = cell.NiuTui.RootHeight, end = cell.NiuTui.EndHeight;
        if (cell.bNT_L && d > scale * (cell.H - std::max(root, end))) {
            double extent = scale * cell.NiuTui.Width;
            if (root > end) {
                // The corbel underside runs from the wall at H - root to full width at H - end.
                // Above the tip d lies beyond this table, and the clamp holds the inset within the
                // corbel width.
                const float hs[2] = {static_cast<float>(scale * (cell.H - root)), static_cast<float>(scale * (cell.H - end))};
                const float ws[2] = {0.0f, static_cast<float>(scale * cell.NiuTui.Width)};
                extent = std::clamp<double>(quaytables::MT_liner_inter(hs, ws, 2, static_cast<float>(d), 0), 0.0,
                                            scale * cell.NiuTui.Width);
            }
            inset = std::max(inset, extent);
        }
        c.Draw_Line(static_cast<float>(x + inset), static_cast<float>(yl), static_cast<float>(x + scale * cell.B - inset),
                    static_cast<float>(yl));
        c.Draw_Text(static_cast<float>(x + scale * cell.B / 2 - width / 2), static_cast<float>(y + scale * g / 2 - th / 2 + lift),
                    static_cast<float>(th), 0.0f, label);
    }
    c.Pop_ENV();
}

int CGRQWChenXiangTianLiao::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", LayerCount);
    for (int i = 0; i < std::clamp(LayerCount, 0, 2); ++i) {
        // Load_Data expects this order: the layer line first, then the material record of that
        // layer.
        f->Printf("%d,%f,%f\n", LayerIndex[i], ServiceHeight[i], ConstructionHeight[i]);
        Material[i].Save_Data(f);
    }
    return 1;
}

int CGRQWChenXiangTianLiao::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int count = 0;
    if (!ReadRecordLine(f, 300, line) || calcframe::vsscanf(line, "%d", &count) != 1) return 0;
    if (count < 0 || count > 2) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, count, 0, 2));
        return 0;
    }
    // Reading goes into a copy that replaces this object at the very end, so a file that fails
    // part way leaves the existing fill untouched.
    CGRQWChenXiangTianLiao read = *this;
    read.LayerCount = count;
    for (int i = 0; i < count; ++i) {
        if (!ReadRecordLine(f, 300, line)) return 0;
        calcframe::vsscanf(line, "%d,%g,%g\n", &read.LayerIndex[i], &read.ServiceHeight[i],
                           &read.ConstructionHeight[i]);
        if (!read.Material[i].Load_Data(f)) return 0;
    }
    *this = read;
    return 1;
}

}  // namespace gravitymodel
