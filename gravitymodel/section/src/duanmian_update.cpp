// Placement update of the cross-section: levels handed to the parts, the
// front excavation line ended at the seabed and the bed's toe points found
// on the excavation lines.

#include <cmath>
#include <vector>

#include <calcframe/geo_crossing.h>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

constexpr double kTail = 10000;  // horizontal run after an excavation line's end

struct Seg {
    double x0, y0, x1, y1;
};

// The line's segments from its start, x moving by dir·run.
std::vector<Seg> Walk(const CMTGeoTerrain& line, double dir) {
    std::vector<Seg> out;
    double x = line.X0, y = line.Y0;
    for (int i = 0; i < line.SegCount && i < CMTGeoTerrain::kMaxSegments; ++i) {
        const double nx = x + dir * line.Dx[static_cast<std::size_t>(i)], ny = y + line.Dy[static_cast<std::size_t>(i)];
        out.push_back({x, y, nx, ny});
        x = nx;
        y = ny;
    }
    return out;
}

// The single-precision crossing test the toe walks use: 1 and the point.
int Cross(const Seg& a, const Seg& b, CDPoint& at) {
    float x = 0, y = 0;
    const int rc = JH_GetInterPoint_LineSection(static_cast<float>(a.x0), static_cast<float>(a.y0),
                                                static_cast<float>(a.x1), static_cast<float>(a.y1),
                                                static_cast<float>(b.x0), static_cast<float>(b.y0),
                                                static_cast<float>(b.x1), static_cast<float>(b.y1), x, y, kTol);
    if (rc == 1) at = CDPoint(x, y, 0);
    return rc;
}

// Walks the segments against the targets in order; the first crossing is
// the toe (1). Otherwise 0 with the last test's result in `last`.
int FirstCrossing(const std::vector<Seg>& walk, const std::vector<Seg>& targets, CDPoint& toe, int& last) {
    for (const Seg& s : walk)
        for (const Seg& t : targets) {
            last = Cross(s, t, toe);
            if (last == 1) return 1;
        }
    return 0;
}

}  // namespace

void CGRQWDuanMianBase::UpdateDuanMianModel() {
    const CGRQWZhuTiJieGou* main = GetMainGouJianPtr();
    JiChuang.Top = BedTopLevel;
    JiChuang.SeaBed = SeabedLevel;
    if (main) {
        JiChuang.StructLeftX = main->GetLBX();
        JiChuang.StructWidth = main->GetB();
    }
    JiChuang.UnitSpread = UnitSpread;
    if (!NaturalGround) {
        const double startY = JiChuang.GetGCBottom() - SeabedLevel >= kTol ? SeabedLevel : JiChuang.GetGCBottom();
        FrontExcavation.X0 = JiChuang.GetLXD();
        BackExcavation.X0 = JiChuang.GetRXD();
        FrontExcavation.Y0 = BackExcavation.Y0 = startY;
        UpdateKWX_QY();
        JiSuanJiChuangXYLR();
    }
    Ini_DomainTuCeng();
}

void CGRQWDuanMianBase::UpdateKWX_QY() {
    const double bottom = JiChuang.GetGCBottom();
    const double d = SeabedLevel - bottom;
    CMTGeoTerrain& line = FrontExcavation;
    if (bottom > SeabedLevel - kTol) {
        line.SegCount = 0;
        return;
    }
    if (line.SegCount <= 0) {
        line.SegCount = 0;
        line.AddSection(d, d);
        return;
    }
    const int last = std::min(line.SegCount, CMTGeoTerrain::kMaxSegments) - 1;
    double before = 0;
    for (int i = 0; i < last; ++i) before += line.Dy[static_cast<std::size_t>(i)];
    const auto k = static_cast<std::size_t>(last);
    const double run = line.Dx[k], rise = line.Dy[k];
    const double newRise = d - before;
    if (run > kTol && rise / run > kTol) line.Dx[k] = newRise / (rise / run);
    line.Dy[k] = newRise;
}

int CGRQWDuanMianBase::JiSuanJiChuangXYLR() {
    CGRQWJiChuang& bed = JiChuang;
    const double L = bed.StructLeftX, B = bed.StructWidth, top = bed.Top;
    const double as = bed.SeaShoulder, al = bed.LandShoulder;
    const bool two = bed.TwoLayers != 0;
    const double t1 = bed.Thickness[0], t2 = two ? bed.Thickness[1] : 0.0;
    const double s1 = bed.SeaSlope[0], s2 = two ? bed.SeaSlope[1] : 0.0;
    const double l1 = bed.LandSlope[0], l2 = two ? bed.LandSlope[1] : 0.0;
    const double bottom = bed.GetGCBottom();

    // Front toe.
    if (std::fabs(SeabedLevel - bottom) < kTol) {
        bed.FrontToe = CDPoint(bed.GetLXD() - s1 * t1 - s2 * t2, bottom, 0);
    } else {
        std::vector<Seg> walk = Walk(FrontExcavation, -1);
        const double ex = walk.empty() ? FrontExcavation.X0 : walk.back().x1;
        const double ey = walk.empty() ? FrontExcavation.Y0 : walk.back().y1;
        std::vector<Seg> withTail = walk;
        withTail.push_back({ex, ey, ex - kTail, ey});
        std::vector<Seg> targets{{L - as, top, L - as + B, top}, {L - as, top, L - as - s1 * t1, top - t1}};
        if (two) targets.push_back({L - as - s1 * t1, top - t1, L - as - s1 * t1 - s2 * t2, top - t1 - t2});
        CDPoint toe;
        int last = 0;
        if (FirstCrossing(withTail, targets, toe, last)) {
            bed.FrontToe = toe;
        } else if (last == 0) {
            // The second walk tests the line's own segments against the top
            // level up to L − a_s + B + a_l, as the section has always done.
            int second = 0;
            if (FirstCrossing(walk, {{L - as, top, L - as + B + al, top}}, toe, second))
                bed.FrontToe = toe;
            else if (second == 0 || walk.empty())
                bed.FrontToe = CDPoint(L - as - s1 * t1 - s2 * t2, top - t1 - t2, 0);
        }
    }
    // Back toe, always by a walk.
    {
        std::vector<Seg> walk = Walk(BackExcavation, 1);
        const double ex = walk.empty() ? BackExcavation.X0 : walk.back().x1;
        const double ey = walk.empty() ? BackExcavation.Y0 : walk.back().y1;
        std::vector<Seg> withTail = walk;
        withTail.push_back({ex, ey, ex + kTail, ey});
        const double xs = L + B + al;
        std::vector<Seg> targets{{L, top, xs, top}, {xs, top, xs + l1 * t1, top - t1}};
        if (two) targets.push_back({xs + l1 * t1, top - t1, xs + l1 * t1 + l2 * t2, top - t1 - t2});
        CDPoint toe;
        int last = 0;
        if (FirstCrossing(withTail, targets, toe, last)) {
            bed.BackToe = toe;
        } else if (last == 0) {
            // Second walk against the top level back to L + a_l − a_s, kept.
            int second = 0;
            if (FirstCrossing(walk, {{xs, top, L + al - as, top}}, toe, second))
                bed.BackToe = toe;
            else if (second == 0 || walk.empty())
                bed.BackToe = CDPoint(xs + l1 * t1 + l2 * t2, top - t1 - t2, 0);
        }
    }
    return 1;
}

void CGRQWDuanMian_ChenXiang::UpdateDuanMianModel() {
    CGRQWDuanMianBase::UpdateDuanMianModel();
    if (!ChenXiang) return;
    ChenXiang->BottomY = BedTopLevel;
    GaiBan.BottomY = ChenXiang->GetTopBG();
    // The wall stands on the slab when their spans overlap or touch.
    const double w0 = XiongQiang.FrontX, w1 = w0 + XiongQiang.m_b;
    const double g0 = GaiBan.FrontX, g1 = g0 + GaiBan.Width;
    const double united = std::max(w1, g1) - std::min(w0, g0);
    const bool onSlab = GaiBan.IsHave() && XiongQiang.m_b + GaiBan.Width - kTol >= united;
    XiongQiang.BottomY = onSlab ? GaiBan.GetTopBG() : ChenXiang->GetTopBG();
    Ini_DomainTuCeng();
}

}  // namespace gravitymodel
