// The section drawings: the section view, the caisson's three views and the
// section's dimension chains.

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_crossing.h>
#include <drawpens/pen_sgt.h>
#include <quaydraw/marks.h>
#include <quaytables/polyline_cut.h>

#include "gravitymodel/duanmian.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

constexpr double kExtension = 5.0;

// Turns section coordinates into canvas coordinates as origin plus scale times value; with x0 =
// 100 and s = 10, x = 2.5 lands at 125. The sum is done in double and narrowed to float last. The
// canvas is borrowed, so a Mapper must not outlive it.
struct Mapper {
    CBase_SGT* c;
    double x0, y0, s;
    float X(double x) const { return static_cast<float>(x0 + s * x); }
    float Y(double y) const { return static_cast<float>(y0 + s * y); }
    void Line(double ax, double ay, double bx, double by, float w = 1.0f) const { c->Draw_Line(X(ax), Y(ay), X(bx), Y(by), w); }
};

}  // namespace

// Draws either the natural ground or the two excavation lines, then the top level, soil, overlay,
// bed and seabed. A null canvas also returns 1, so the result does not tell whether anything was
// drawn.
int CGRQWDuanMianBase::Draw_DMT(CBase_SGT* canvas, double x0, double y0, double scale) {
    if (!canvas) return 1;
    const Mapper m{canvas, x0, y0, scale};
    // The x at which the top-level line stops. 40 serves the natural ground; the excavation branch
    // replaces it with the end of the back line.
    double rightEnd = 40;
    if (NaturalGround) {
        // Drawn on the seabed level from a copy: drawing changes no data.
        CMTGeoTerrain ground = GroundLine;
        ground.Y0 = SeabedLevel;
        ground.DrawMe(canvas, x0, y0, scale, 1, kExtension);
    } else {
        FrontExcavation.DrawMe(canvas, x0, y0, scale, 1, kExtension);
        // The simplified view shows just the part of the back line next to the bed. The full line
        // is turned into points, cut, and rebuilt as a temporary line, so BackExcavation itself is
        // not changed.
        if (Simplified && BackExcavation.SegCount >= 1) {
            CDPtArray pts;
            BackExcavation.TransToPLine(pts);
            std::vector<CDPoint> v(pts.begin(), pts.end());
            const double first = v.front().x;
            // The window runs from 1 before the line's start to 1 beyond the summed bed
            // thicknesses: a start at x = 20 with thicknesses 2 and 1 keeps 19 to 24.
            CutIconByBothX(v, first - 1, first + JiChuang.Thickness[0] + JiChuang.Thickness[1] + 1);
            CMTGeoTerrain trimmed = BackExcavation;
            // If the cut leaves no points, the copy keeps its original shape and is drawn whole.
            if (!v.empty()) {
                trimmed.X0 = v.front().x;
                trimmed.Y0 = v.front().y;
                // The segments are cleared before the loop because AddSection appends; the cut
                // points are absolute and have to be turned back into steps from one vertex to the
                // next.
                trimmed.SegCount = 0;
                for (std::size_t i = 1; i < v.size(); ++i) trimmed.AddSection(v[i].x - v[i - 1].x, v[i].y - v[i - 1].y);
            }
            trimmed.DrawMe(canvas, x0, y0, scale, 0, kExtension);
        } else {
            BackExcavation.DrawMe(canvas, x0, y0, scale, 1, kExtension);
        }
        // Taken from the stored line, not from the trimmed copy, so the top-level line has the
        // same length in the simplified view.
        rightEnd = BackExcavation.Get_Xi(BackExcavation.SegCount);
    }
    CDPtArray back;
    XiongQiang.GetQiangBeiJieDian(back);
    if (back.GetSize() > 0) m.Line(back[0].x, TopLevel, rightEnd, TopLevel);
    if (!Simplified) {
        DiCeng.Draw_TuCeng(canvas, x0, y0, scale);
        DiCeng.Draw_JieDian(canvas, static_cast<float>(x0), static_cast<float>(y0), scale, 1);
    }
    if (DiCeng.ShowOverlay && !DiCeng.SoilDomain.IsEmpty()) DrawOverlay(canvas, x0, y0, scale);
    JiChuang.Draw_DMT(canvas, FrontExcavation, BackExcavation, x0, y0, scale);
    // The seabed between the two excavation lines.
    const double length = std::fabs(scale * (BackExcavation.X0 - FrontExcavation.X0));
    // The tick is normally half a section unit, but on a long line it becomes 1% of the length. At
    // scale 1000, starts 30 apart give a length of 30000 and a tick of 300 instead of 500.
    const double tick = length > 20000 ? 0.01 * length : 0.5 * scale;
    canvas->Draw_TuMianXian(m.X(FrontExcavation.X0), m.Y(FrontExcavation.Y0), m.X(BackExcavation.X0),
                            m.Y(BackExcavation.Y0), static_cast<float>(tick), 1);
    return 1;
}

// Draws up to three dashed verticals: at the furthest point of the wall's back, at the rear edge
// of structure or slab, and at the end of the toe. Push_ENV and Pop_ENV enclose the colour and
// line type, so a return added between them would leave the overlay's settings active.
void CGRQWDuanMianBase::DrawOverlay(CBase_SGT* canvas, double x0, double y0, double scale) {
    const Mapper m{canvas, x0, y0, scale};
    canvas->Add_Default_LineType();
    canvas->Push_ENV();
    canvas->SetCurColor(1);
    canvas->SetCurLType("DASHED");
    CDPtArray back, c, slab;
    XiongQiang.GetQiangBeiJieDian(back);
    Get_KeyPt_DMTuCeng_ChenXiang(c);
    Get_KeyPt_DMTuCeng_GaiBan(slab);
    // Gives null for a section with no main structure or one of another type; structTop is then 0
    // and the toe line is left out.
    const auto* caisson = dynamic_cast<const CGRQWChenXiang_JuXing*>(GetMainGouJianPtr());
    const double E = c.GetSize() > 0 ? c[0].x : 0.0;
    const double S0 = slab.GetSize() > 0 ? slab[0].x : 0.0;
    double v = 0;
    if (back.GetSize() > 0) {
        int at = 0;
        // The strict comparison keeps the first of several points that share the largest x.
        for (int i = 1; i < back.GetSize(); ++i)
            if (back[i].x > back[at].x) at = i;
        // Here v is an offset from TopLevel, so it is added to it; in the branches below v holds
        // an absolute level.
        v = back[at].y;
        m.Line(back[at].x, TopLevel, back[at].x, TopLevel + v, 0.5f);
    }
    const double structTop = caisson ? caisson->GetTopBG() : 0.0;
    if (c.GetSize() > 0 && back.GetSize() > 0 && E > back[back.GetSize() - 1].x) {
        // Whichever of structure and slab reaches further gives the x, and the start level goes
        // with it: the structure's top if E is larger, otherwise the bottom of XiongQiang.
        v = E > S0 ? structTop : XiongQiang.BottomY;
        const double x = std::max(E, S0);
        m.Line(x, v, x, TopLevel, 0.5f);
    }
    if (c.GetSize() > 0 && caisson && caisson->m_ToeH.IsHave()) {
        const double D = c[c.GetSize() - 1].x;
        // The toe ends short of E, so its line starts at the sloping edge between c[1] and c[2].
        // The two points at heights 0 and 1 just describe the vertical through c[5]. With
        // structTop = 0, EndHeight = 1 at x = 12, RootHeight = 2 at x = 10 and c[5].x = 11, the
        // crossing is at -1.5.
        if (D < E && c.GetSize() > 5) {
            float x = 0, y = 0;
            if (_JH_GetInterPoint_Line_Line(static_cast<float>(c[1].x),
                                            static_cast<float>(structTop - caisson->m_NT_HB.EndHeight),
                                            static_cast<float>(c[2].x),
                                            static_cast<float>(structTop - caisson->m_NT_HB.RootHeight),
                                            static_cast<float>(c[5].x), 0.0f, static_cast<float>(c[5].x), 1.0f, x, y,
                                            kTol))
                v = y;
        } else if (E < D && D < S0) {
            v = structTop;
        } else if (D > E && D > S0) {
            // A toe beyond the wall's last back point starts at TopLevel; one still under the wall
            // starts at the level of that point.
            const bool beyond = back.GetSize() == 0 || D > back[back.GetSize() - 1].x;
            v = beyond ? TopLevel : TopLevel + back[back.GetSize() - 1].y;
        } else {
            v = structTop;  // D at E, or landward of E at S0: from the structure top
        }
        m.Line(D, v, D, BedTopLevel + caisson->m_ToeH.m_HEnd, 0.5f);
    }
    canvas->Pop_ENV();
}

// The base view goes first, so the structure is drawn over ground and bed. The base handles a null
// canvas itself, which is why the test can follow the call. Without a caisson the slab and wall
// are left out too.
int CGRQWDuanMian_ChenXiang::Draw_DMT(CBase_SGT* canvas, double x0, double y0, double scale) {
    CGRQWDuanMianBase::Draw_DMT(canvas, x0, y0, scale);
    if (!canvas || !ChenXiang) return 1;
    CGRQWChenXiang_JuXing& c = *ChenXiang;
    const Mapper m{canvas, x0, y0, scale};
    // X is already a canvas coordinate. It must not go through m.X again, and offsets from it need
    // the scale factor.
    const double X = x0 + scale * c.FrontX;
    quaydraw::Draw_BiaoGao(canvas, X - 2.8 * scale, m.Y(c.BottomY), c.BottomY, scale);
    c.Draw_CMT(canvas, X, m.Y(c.BottomY), scale, -1.0);
    c.Draw_TLT(canvas, FillCell, static_cast<float>(X), m.Y(c.BottomY), static_cast<float>(scale));
    quaydraw::Draw_BiaoGao(canvas, X - 2 * scale, m.Y(c.GetTopBG()), c.GetTopBG(), scale);
    canvas->Draw_Line(static_cast<float>(X), m.Y(c.GetTopBG()), static_cast<float>(X - 2.5 * scale),
                      m.Y(c.GetTopBG()), 1.0f);
    if (GaiBan.IsHave()) {
        GaiBan.Draw_CMT(canvas, m.X(GaiBan.FrontX), m.Y(GaiBan.BottomY), scale);
        quaydraw::Draw_BiaoGao(canvas, m.X(GaiBan.FrontX + GaiBan.Width * 2 / 3), m.Y(GaiBan.GetTopBG()),
                               GaiBan.GetTopBG(), scale);
    }
    XiongQiang.Draw_CMT(canvas, x0, m.Y(XiongQiang.GetTopBG()), scale, 0);
    // Draw_Insert gets its position measured from the caisson's front: a chamfer of 0.2, a wall
    // front at 1 and a caisson front at -0.5 give 1.7.
    if (XiongQiang.m_tInsert > 0)
        c.Draw_Insert(canvas, XiongQiang.m_bChamfer + XiongQiang.FrontX - c.FrontX, XiongQiang.m_tInsert,
                      XiongQiang.m_b, X, m.Y(c.GetTopBG()), scale);
    quaydraw::Draw_BiaoGao(canvas, m.X(XiongQiang.m_b / 3), m.Y(XiongQiang.GetTopBG()), XiongQiang.GetTopBG(),
                           scale);
    return 1;
}

// Each view is drawn at scale 1 into a memory drawing, so that its extent can be measured before
// it is placed, and is scaled on insertion. With scale 10, an elevation 15 wide and a plan 12
// high, the plan goes to y0 - 170 and the side view to x0 + 230.
int CGRQWDuanMian_ChenXiang::Draw_CCT(CBase_SGT* canvas, double x0, double y0, double scale) {
    if (!canvas || !ChenXiang) return 1;
    const float s = static_cast<float>(scale);
    auto elevation = CBase_SGT::NewMemDxf();
    ChenXiang->Draw_LMT(elevation.get(), 0, 0, 1, -1.0);
    const double w1 = elevation->GetFRect().Width();
    canvas->InsertDxf(elevation.get(), static_cast<float>(x0), static_cast<float>(y0), 0.0f, s, s);
    auto plan = CBase_SGT::NewMemDxf();
    ChenXiang->Draw_PMT(plan.get(), 0, 0, 1, 1);
    const double h = plan->GetFRect().Height();
    canvas->InsertDxf(plan.get(), static_cast<float>(x0), static_cast<float>(y0 - 5 * scale - scale * h), 0.0f, s, s);
    auto side = CBase_SGT::NewMemDxf();
    ChenXiang->Draw_CMT(side.get(), 0, 0, 1, -1.0);
    canvas->InsertDxf(side.get(), static_cast<float>(x0 + scale * w1 + 8 * scale), static_cast<float>(y0), 0.0f, s, s);
    return 1;
}

// The local chain puts one dimension between each pair of neighbouring x values, at a given level.
// It expects them in ascending order.
void CGRQWDuanMian_ChenXiang::Draw_DMT_Dim(CPenSGT* pen, double x0, double y0, double scale) {
    if (!pen) return;
    auto chain = [&](std::vector<double> xs, double level, double offset) {
        // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const double g = xs[i + 1] - xs[i];
            // Drops coinciding points, and also descending pairs, whose gap is negative.
            if (g <= kTol) continue;
            // The drawn length uses the scale while the figure is the gap times 1000: a gap of 2.5
            // at scale 10 is drawn 25 long and labelled 2500.
            quaydraw::Draw_Dimension(pen, x0 + scale * xs[i], y0 + scale * level, scale * g, g * 1000, offset, 1,
                                     "TC");
        }
    };
    const CGRQWXiongQiang& w = XiongQiang;
    const double xw = w.FrontX;
    std::vector<double> xs{xw, xw + w.m_b};
    // These points are appended after the total width but may lie inside it, hence the sort below.
    // With m_b = 3 and m_b1 = 1 the offsets 0, 3, 1 become 0, 1, 3 and give dimensions of 1 and 2.
    if (w.m_nType == 1 || w.m_nType == 2) xs.push_back(xw + w.m_b1);
    if (w.m_nType == 3) xs.insert(xs.end(), {xw + w.m_b1, xw + w.m_b1 + w.m_b2});
    std::sort(xs.begin(), xs.end());
    chain(xs, w.GetTopBG() + 2, 400);
    if (GaiBan.IsHave() && ChenXiang) {
        const double from = ChenXiang->FrontX + ChenXiang->GetBTop();
        chain({from, GaiBan.FrontX + GaiBan.Width}, GaiBan.BottomY - 2, -400);
    }
    if (ChenXiang) {
        // Four x values in one chain: the bed's two ends with the caisson's two sides between
        // them. Where bed and caisson end at the same x, no dimension appears.
        const double L = ChenXiang->GetLBX(), B = ChenXiang->GetB();
        chain({JiChuang.GetLXD(), L, L + B, JiChuang.GetRXD()}, JiChuang.GetGCBottom() - 2, -400);
    }
}

}  // namespace gravitymodel
