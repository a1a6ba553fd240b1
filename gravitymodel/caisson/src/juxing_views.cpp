// The rectangular caisson's views: plan, front and side elevations, cell
// fill, an inserted block, the water in the cells and the section sketch of
// one member.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <quaydraw/marks.h>
#include <quaytables/mt_liner_inter.h>
#include <winport/format.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// Lines in metres from an origin at a scale.
struct Pen {
    // The canvas is borrowed and used unchecked, so the drawing methods that test for null do so
    // before they build a Pen.
    CBase_SGT* c;
    double x0, y0, s;
    // A point goes to origin plus scale times metres on both axes, with no flip: with x0 = 10 and
    // s = 2, x = 3 lands at 16. The sum is made in double and narrowed to float at the call, which
    // keeps rounding to one step.
    void Line(double x1, double y1, double x2, double y2) const {
        c->Draw_Line(static_cast<float>(x0 + s * x1), static_cast<float>(y0 + s * y1), static_cast<float>(x0 + s * x2),
                     static_cast<float>(y0 + s * y2), 1.0f);
    }
    // A polyline as separate lines.
    void Path(std::initializer_list<std::pair<double, double>> pts) const {
        // prev points into the caller's list, which outlives the loop. The path is not closed:
        // four points give three lines, and a single point draws nothing, so a closed shape must
        // repeat its first point.
        const std::pair<double, double>* prev = nullptr;
        for (const auto& p : pts) {
            if (prev) Line(prev->first, prev->second, p.first, p.second);
            prev = &p;
        }
    }
    // A break mark across the segment, symbols at s·0.1 of the canvas's
    // scale ratio, restored after.
    void Cut(double x1, double y1, double x2, double y2) const {
        // The ratio is read before Push_ENV and set again after Pop_ENV, so the caller's value
        // comes back whether or not the environment stack covers it.
        const float ratio = c->GetBiLiChi();
        c->Push_ENV();
        c->SetBiLiChi(static_cast<float>(s * 0.1));
        c->Draw_Cut_Sym(static_cast<float>(x0 + s * x1), static_cast<float>(y0 + s * y1),
                        static_cast<float>(x0 + s * x2), static_cast<float>(y0 + s * y2), 0.0f);
        c->Pop_ENV();
        c->SetBiLiChi(ratio);
    }
};

}  // namespace

// Plan view with y = 0 on the front face of the box and y growing to the rear, so the front toe
// lies at negative y. A null canvas also returns 1; the result does not tell whether anything was
// drawn.
int CGRQWChenXiang_JuXing::Draw_PMT(CBase_SGT* canvas, double x0, double y0, double s, int haunches) {
    if (!canvas) return 1;
    const Pen p{canvas, x0, y0, s};
    // The toe lengths are compared with kTol below, so a caisson without a toe gets no flattened
    // outline on top of its face line.
    const double fl = m_ToeQ.m_Len, rl = m_ToeH.m_Len, L = m_L;
    p.Line(0, 0, L, 0);
    if (fl > kTol) p.Path({{0, 0}, {0, -fl}, {L, -fl}, {L, 0}});
    // m_B includes both toes, so the rear face is what remains: 12 wide with toes of 1 and 1 puts
    // it at y = 10.
    const double rear = m_B - fl - rl;
    p.Line(0, rear, L, rear);
    if (rl > kTol) p.Path({{0, rear}, {0, rear + rl}, {L, rear + rl}, {L, rear}});
    const double d1 = m_DLQ[0], d2 = m_DLQ[1], d3 = m_DLQ[2], d4 = GetDLQ_size4();
    for (int end = 0; end < 2; ++end) {
        // dir points into the caisson, which lets one path serve both ends. With L = 20 and d3 =
        // 0.5 the recessed line is at x = 0.5 on the left and 19.5 on the right.
        const double e = end == 0 ? 0.0 : L, dir = end == 0 ? 1.0 : -1.0;
        // The recess starts d1 from the front, slopes inward over d2 and ends d4 from the rear.
        // With rear = 10, d1 = d4 = 1 and d2 = 0.5 its inner line runs from y = 1.5 to 8.5.
        if (end == 0 ? m_bDLQLeft : m_bDLQRight)
            p.Path({{e, 0},
                    {e, d1},
                    {e + dir * d3, d1 + d2},
                    {e + dir * d3, rear - d2 - d4},
                    {e, rear - d4},
                    {e, rear}});
        else
            p.Line(e, 0, e, rear);
    }
    const double k = m_JQJ_SX, kw = m_JQJ_DBB, a = m_ZQB;
    // The clamp keeps the row index inside m_HQB even when m_nHQ is zero or too large; at least
    // one row is then drawn.
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    // x is the near face of cell i along the length. It advances by a cell plus one cross wall, so
    // the end wall and the recess depth enter just once, before the loop.
    double x = GetDLQ_size3(0) + m_tCB;
    for (int i = 0; i < m_nZQ; ++i, x += a + m_tHGB) {
        double y = m_tQB;
        for (int j = 0; j < rows; ++j) {
            const double w = m_HQB[static_cast<std::size_t>(j)];
            // The corners go round in order, two per chamfer, starting on the front edge. The
            // order matters twice: consecutive corners are joined below, and the nearest table
            // refers to these indices. With k = 0 the pairs coincide and the shape falls back to a
            // rectangle.
            const std::pair<double, double> oct[8] = {{x + k, y}, {x + a - k, y}, {x + a, y + k}, {x + a, y + w - k},
                                                      {x + a - k, y + w}, {x + k, y + w}, {x, y + w - k}, {x, y + k}};
            for (int m = 0; m < 8; ++m) p.Line(oct[m].first, oct[m].second, oct[(m + 1) % 8].first, oct[(m + 1) % 8].second);
            if (haunches) {
                // The colour change is enclosed in Push_ENV and Pop_ENV, so the next cell's
                // octagon is drawn in the caller's colour again.
                canvas->Push_ENV();
                canvas->SetCurColor(8);
                // The foot of the haunches, kw inside the cell on four sides. Its corners go round
                // in the same direction as the octagon, as the nearest table requires.
                const std::pair<double, double> in[4] = {
                    {x + kw, y + kw}, {x + a - kw, y + kw}, {x + a - kw, y + w - kw}, {x + kw, y + w - kw}};
                for (int m = 0; m < 4; ++m) p.Line(in[m].first, in[m].second, in[(m + 1) % 4].first, in[(m + 1) % 4].second);
                // Octagon corners 0, 1 go to inner corners 0, 1, and so on.
                static constexpr int nearest[8] = {0, 1, 1, 2, 2, 3, 3, 0};
                for (int m = 0; m < 8; ++m)
                    p.Line(oct[m].first, oct[m].second, in[nearest[m]].first, in[nearest[m]].second);
                canvas->Pop_ENV();
            }
            // Rows can differ in width and in the wall behind them, so y is accumulated rather
            // than computed from j. The step after the last row is not used.
            y += w + GetT_ZGB(j);
        }
    }
    return 1;
}

// Front elevation from the base at y = 0 upward. A positive cut shows just the part below that
// height, with break marks across the walls.
int CGRQWChenXiang_JuXing::Draw_LMT(CBase_SGT* canvas, double x0, double y0, double s, double cut) {
    if (!canvas) return 1;
    const Pen p{canvas, x0, y0, s};
    const double L = m_L, H = m_H, tb = m_tDB, kw = m_JQJ_DBB, kh = m_JQJ_DBH, a = m_ZQB;
    // Wall lines stop here. Zero and negative values of cut both leave them at the full height H.
    const double top = cut > 0 ? cut : H;
    p.Line(0, 0, L, 0);
    if (cut < 0) p.Line(0, H, L, H);
    p.Line(0, 0, 0, top);
    p.Line(L, 0, L, top);
    if (m_bDLQLeft) p.Line(m_DLQ[2], 0, m_DLQ[2], top);
    if (m_bDLQRight) p.Line(L - m_DLQ[2], 0, L - m_DLQ[2], top);
    // The corbels sit at the top of the walls, so a view cut below them leaves them out.
    const bool corbels = cut <= 0 && m_bNT_HGQ && m_NTInner.IsHave();
    // Root and end heights are measured down from the top, hence the H - gr and H - ge below.
    const double gw = m_NTInner.Width, gr = m_NTInner.RootHeight, ge = m_NTInner.EndHeight;
    double x = GetDLQ_size3(0) + m_tCB;
    for (int i = 0; i < m_nZQ; ++i, x += a + m_tHGB) {
        // Floor of the cell with a haunch at both sides. It begins and ends at tb + kh, the height
        // from which the wall lines in the branches below carry on.
        p.Path({{x, tb + kh}, {x + kw, tb}, {x + a - kw, tb}, {x + a, tb + kh}});
        if (cut > 0) {
            p.Line(x, tb + kh, x, cut);
            p.Line(x + a, tb + kh, x + a, cut);
            // Each cell marks the wall on its left, the first being the end wall; the last cell
            // adds the end wall on its right. Three cells so give four marks and no wall is marked
            // twice.
            const double wall = i == 0 ? m_tCB : m_tHGB;
            p.Cut(x - wall, cut, x, cut);
            if (i == m_nZQ - 1) p.Cut(x + a, cut, x + a + m_tCB, cut);
        } else if (corbels) {
            // With H = 10, gr = 1.2, ge = 0.5 and gw = 0.3 the wall line rises to 8.8, slopes out
            // 0.3 to 9.5 and goes straight up to 10. The next path mirrors it.
            p.Path({{x, tb + kh}, {x, H - gr}, {x + gw, H - ge}, {x + gw, H}});
            p.Path({{x + a, tb + kh}, {x + a, H - gr}, {x + a - gw, H - ge}, {x + a - gw, H}});
        } else {
            p.Line(x, tb + kh, x, H);
            p.Line(x + a, tb + kh, x + a, H);
        }
    }
    return 1;
}

// Side elevation with x = 0 on the front face of the box, the front toe at negative x and heights
// counted from the base.
int CGRQWChenXiang_JuXing::Draw_CMT(CBase_SGT* canvas, double x0, double y0, double s, double cut) {
    if (!canvas) return 1;
    const Pen p{canvas, x0, y0, s};
    const double H = m_H, tb = m_tDB, kw = m_JQJ_DBB, kh = m_JQJ_DBH;
    const double top = cut > 0 ? cut : H;
    const bool front = m_ToeQ.IsHave(), rear = m_ToeH.IsHave();
    // m_B spans both toes, so the base runs from -e to m_B - e: with m_B = 12 and a front toe of
    // 1, from -1 to 11.
    const double e = front ? m_ToeQ.m_Len : 0.0, end = -e + m_B;
    p.Line(-e, 0, end, 0);
    // Front toe and face, with the outer corbel sloping outwards.
    double y = 0;
    // Where there is a toe, the face line starts at its root height instead of the base, so that
    // the two outlines meet without overlapping.
    if (front) {
        p.Path({{-m_ToeQ.m_Len, 0}, {-m_ToeQ.m_Len, m_ToeQ.m_HEnd}, {0, m_ToeQ.m_HRoot}});
        y = m_ToeQ.m_HRoot;
    }
    const bool corbelQ = cut <= 0 && m_bNT_QB && m_NT_QB.IsHave();
    if (corbelQ)
        p.Path({{0, y}, {0, H - m_NT_QB.RootHeight}, {-m_NT_QB.Width, H - m_NT_QB.EndHeight}, {-m_NT_QB.Width, H}});
    else
        p.Line(0, y, 0, top);
    // Rear toe and face.
    const double xr = rear ? end - m_ToeH.m_Len : end;
    // y is reused for the rear face and must be reset; otherwise a caisson with a front toe and no
    // rear toe would start its rear face at the front toe's root.
    y = 0;
    if (rear) {
        p.Path({{end, 0}, {end, m_ToeH.m_HEnd}, {xr, m_ToeH.m_HRoot}});
        y = m_ToeH.m_HRoot;
    }
    const bool corbelH = cut <= 0 && m_bNT_HB && m_NT_HB.IsHave();
    if (corbelH)
        p.Path({{xr, y}, {xr, H - m_NT_HB.RootHeight}, {xr + m_NT_HB.Width, H - m_NT_HB.EndHeight}, {xr + m_NT_HB.Width, H}});
    else
        p.Line(xr, y, xr, top);
    // The top line reaches out to the corbel tips where corbels are drawn and stops at the wall
    // faces otherwise, which closes the outline at both ends.
    if (cut <= 0) p.Line(corbelQ ? -m_NT_QB.Width : 0.0, H, corbelH ? xr + m_NT_HB.Width : xr, H);
    // Rows of cells.
    const bool corbels = cut <= 0 && m_bNT_ZGQ && m_NTInner.IsHave();
    // This view takes the inner corbels under the flag m_bNT_ZGQ, while the front elevation asks
    // m_bNT_HGQ; the dimensions are the same m_NTInner in both.
    const double gw = m_NTInner.Width, gr = m_NTInner.RootHeight, ge = m_NTInner.EndHeight;
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    double x = m_tQB;
    for (int i = 0; i < rows; ++i) {
        const double w = m_HQB[static_cast<std::size_t>(i)];
        p.Path({{x, tb + kh}, {x + kw, tb}, {x + w - kw, tb}, {x + w, tb + kh}});
        if (cut > 0) {
            p.Line(x, tb + kh, x, cut);
            p.Line(x + w, tb + kh, x + w, cut);
            // The wall before row i has index i - 1, so row 0 takes the front wall instead. The
            // rear wall is marked once, after the last row.
            const double wall = i == 0 ? m_tQB : GetT_ZGB(i - 1);
            p.Cut(x - wall, cut, x, cut);
            if (i == rows - 1) p.Cut(x + w, cut, x + w + m_tHB, cut);
        } else if (corbels) {
            p.Path({{x, tb + kh}, {x, H - gr}, {x + gw, H - ge}, {x + gw, H}});
            p.Path({{x + w, tb + kh}, {x + w, H - gr}, {x + w - gw, H - ge}, {x + w - gw, H}});
        } else {
            p.Line(x, tb + kh, x, H);
            p.Line(x + w, tb + kh, x + w, H);
        }
        x += w + GetT_ZGB(i);
    }
    return 1;
}

void CGRQWChenXiang_JuXing::Draw_TLT(CBase_SGT* canvas, int mode, float x0, float y0, float s) const {
    if (!canvas) return;
    CMTRectCell cell;
    // Clear height above the bottom slab. The cell's own origin is its floor, which is why Draw
    // below gets m_tDB added to its y.
    cell.H = m_H - m_tDB;
    cell.a = m_JQJ_DBB;
    cell.h = m_JQJ_DBH;
    if (m_bNT_ZGQ) {
        cell.NiuTui = m_NTInner;
        cell.bNT_L = 1;
    }
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    double x = m_tQB;
    for (int i = 0; i < rows; ++i) {
        // Just the width changes from row to row, so the same cell is reused and must have B set
        // before Draw.
        cell.B = m_HQB[static_cast<std::size_t>(i)];
        FillOfRow(i).Draw(canvas, mode, cell, static_cast<float>(x0 + s * x), static_cast<float>(y0 + s * m_tDB), s);
        x += cell.B + GetT_ZGB(i);
    }
}

// Heights here are counted from the top, downward negative: the block's underside is at -e. u is
// measured from the front face of the box, and the block is fitted into the first row of cells.
void CGRQWChenXiang_JuXing::Draw_Insert(CBase_SGT* canvas, double u, double e, double b, double x0, double y0,
                                        double s) const {
    if (!canvas) return;
    const Pen p{canvas, x0, y0, s};
    const double wall0 = m_tQB, wall1 = m_tQB + m_HQB[0];
    double left = std::max(u, wall0), right = std::min(u + b, wall1);
    // Height of the block's underside above the cell floor, the measure in which the haunch and
    // the corbel are compared with it.
    const double z = m_H - m_tDB - e;
    const double kw = m_JQJ_DBB, kh = m_JQJ_DBH;
    double o1 = 0;
    // The haunch narrows the cell by kw at the floor and by nothing at kh, linearly between. With
    // kw = kh = 0.2 and z = 0.05 it takes 0.15 from either side.
    if (kw > kTol && z < kh) o1 = kw - kw / kh * z;
    const bool corbels = m_bNT_ZGQ && m_NTInner.IsHave();
    const double gw = m_NTInner.Width, gr = m_NTInner.RootHeight, ge = m_NTInner.EndHeight;
    double o2 = 0;
    // Height above the floor where the corbel begins. With H = 10, m_tDB = 0.5, gr = 1.2 and ge =
    // 0.5 it is 8.3; at z = 8.65, halfway up the slope of 0.7, half of gw is taken.
    const double low = m_H - m_tDB - std::max(gr, ge);
    if (corbels && z > low) {
        if (gr > ge) {
            const float zs[2] = {static_cast<float>(low), static_cast<float>(low + gr - ge)};
            const float os[2] = {0.0f, static_cast<float>(gw)};
            // Above the tip's underside the corbel is at its full width.
            o2 = std::min<double>(quaytables::MT_liner_inter(zs, os, 2, static_cast<float>(z), 0), gw);
        } else {
            // The underside is level or drops towards the tip, so the full width counts as soon as
            // z is above its lowest point.
            o2 = gw;
        }
    }
    const double o = std::max(o1, o2);
    // An edge clear of the wall and its projection is kept and gets its own side line. Otherwise
    // the edge is moved to the point of contact and needs no side line, since the wall is already
    // there.
    const bool leftEdge = left - wall0 > o, rightEdge = wall1 - right > o;
    if (!leftEdge) left = wall0 + o;
    if (!rightEdge) right = wall1 - o;
    // Nothing is left when the block lies outside the cell or the projections close the gap at
    // this depth.
    if (right < left) return;
    // Depth (below the top, positive) of the line an edge rises to.
    auto edgeTop = [&](double x) {
        // Without corbels the side lines rise to the top, depth 0.
        if (!corbels) return 0.0;
        const float xl[2] = {static_cast<float>(wall0), static_cast<float>(wall0 + gw)};
        const float xr[2] = {static_cast<float>(wall1), static_cast<float>(wall1 - gw)};
        const float yd[2] = {static_cast<float>(-gr), static_cast<float>(-ge)};
        // The lower of the two corbel undersides governs. With gr = 1.2 and ge = 0.5, a point
        // halfway across the left corbel gives -0.85 there, so its side line stops 0.85 below the
        // top.
        const double lower = std::min(quaytables::MT_liner_inter(xl, yd, 2, static_cast<float>(x), 2),
                                      quaytables::MT_liner_inter(xr, yd, 2, static_cast<float>(x), 2));
        return std::max(0.0, -lower);  // never above the top
    };
    if (leftEdge) p.Line(left, -e, left, -edgeTop(left));
    if (rightEdge) p.Line(right, -e, right, -edgeTop(right));
    p.Line(left, -e, right, -e);
}

void CGRQWChenXiang_JuXing::DrawInnerWater(CBase_SGT* canvas, const double* levels,
                                           const std::vector<std::string>* labels, double x0, double /*y0*/,
                                           double s) const {
    if (!canvas || !levels) return;
    // levels must hold at least this many values; its length cannot be checked here.
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    // Unlike the views drawn through Pen, positions are passed to the canvas without the factor s,
    // which reaches just the water sign.
    double x = x0 + m_tQB;
    for (int i = 0; i < rows; ++i) {
        const double w = m_HQB[static_cast<std::size_t>(i)], h = levels[i];
        const std::string label = labels && static_cast<std::size_t>(i) < labels->size()
                                      ? (*labels)[static_cast<std::size_t>(i)]
                                      : winport::Format("%.2f", h);
        // h is counted from the cell floor, so m_tDB brings it to the base. A row skipped here
        // still advances x, which keeps later rows in place.
        if (h + m_tDB > 0) {
            const float xd = static_cast<float>(x + w / 3);
            canvas->Push_ENV();
            canvas->Draw_Dim_Points(xd, static_cast<float>(h + m_tDB), xd, static_cast<float>(m_tDB), label, 1, 1.0f);
            canvas->Pop_ENV();
            canvas->Draw_Line(static_cast<float>(x), static_cast<float>(h + m_tDB), static_cast<float>(x + w),
                              static_cast<float>(h + m_tDB), 1.0f);
            quaydraw::DrawWarterSign(canvas, x + 0.3 * w, h + m_tDB, s);
        }
        x += w + GetT_ZGB(i);
    }
}

void CGRQWChenXiang_JuXing::DrawNT(CBase_SGT* canvas, const CGRQWNiuTui* corbel, int left, double x0, double y0,
                                   double s) const {
    if (!corbel || !corbel->IsHave()) return;
    const Pen p{canvas, x0, y0, s};
    const double d = left ? -corbel->Width : corbel->Width;
    // The wall side is left open. DrawToeSide and DrawCutSide start at the same root height, so
    // the outlines join there.
    p.Path({{0, m_H}, {d, m_H}, {d, m_H - corbel->EndHeight}, {0, m_H - corbel->RootHeight}});
}

void CGRQWChenXiang_JuXing::DrawToeSide(CBase_SGT* canvas, const CGRQWNiuTui* corbel, const CGRQWToe* toe, int left,
                                        double x0, double y0, double s) const {
    const Pen p{canvas, x0, y0, s};
    // The face begins under the corbel, or at the top when there is none. Null is accepted for
    // both the corbel and the toe.
    const double from = corbel && corbel->IsHave() ? m_H - corbel->RootHeight : m_H;
    if (toe && toe->IsHave()) {
        const double d = left ? -toe->m_Len : toe->m_Len;
        p.Path({{0, from}, {0, toe->m_HRoot}, {d, toe->m_HEnd}, {d, 0}});
    } else {
        p.Line(0, from, 0, 0);
    }
}

void CGRQWChenXiang_JuXing::DrawCutSide(CBase_SGT* canvas, const CGRQWNiuTui* corbel, int left, double x0, double y0,
                                        double s) const {
    const Pen p{canvas, x0, y0, s};
    const double from = corbel && corbel->IsHave() ? m_H - corbel->RootHeight : m_H;
    const double dir = left ? -1.0 : 1.0;
    // The floor line ends m_CutSideLen from the wall face, the haunch included, which is where
    // DrawMe lets the base line end on a cut side.
    p.Path({{0, from}, {0, m_tDB + m_JQJ_DBH}, {dir * m_JQJ_DBB, m_tDB}, {dir * m_CutSideLen, m_tDB}});
}

void CGRQWChenXiang_JuXing::DrawMe(CBase_SGT* canvas, MT_CX_JIEGOU type, int mirror, double x0, double y0, double s,
                                   int index) {
    if (!canvas) return;
    CGRQWNiuTui* corbels[2] = {nullptr, nullptr};
    CGRQWToe* toe = nullptr;
    int side = 0;
    // After this call side tells where the outer face is: 1 on the left, 2 on the right, 0 when
    // the slab continues on both sides. The branches below depend on it, and mirror reverses the
    // flag passed in.
    ToJieMianData(type, mirror ? 0 : 1, corbels, toe, side);
    const double t = GetThickness(type, nullptr, index);
    canvas->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    canvas->SetCurStyle("HZ");
    canvas->Add_Default_LineType();
    canvas->SetBiLiChi(static_cast<float>(s * 0.1));
    const Pen p{canvas, x0, y0, s};
    const double sl = m_CutSideLen, tb = m_tDB;
    // Zero without a toe, so the base line ends at the wall face by the same formula.
    const double toeLen = toe && toe->IsHave() ? toe->m_Len : 0.0;
    p.Line(0, m_H, t, m_H);
    DrawNT(canvas, corbels[0], 1, x0, y0, s);
    if (side == 1) {
        DrawToeSide(canvas, corbels[0], toe, 1, x0, y0, s);
        p.Line(-toeLen, 0, t + sl, 0);
        p.Cut(t + sl, 0, t + sl, tb);
    } else {
        DrawCutSide(canvas, corbels[0], 1, x0, y0, s);
        p.Line(-sl, 0, t + toeLen + (side == 0 ? sl : 0.0), 0);
        if (type == CX_CeBi || type == CX_HengGe || type == CX_ZongGe)
            p.Cut(-sl, 0, -sl, tb);
        else
            p.Cut(-sl, 0, t + toeLen, tb);
    }
    // The helpers take their origin in canvas units, so the right face has to be scaled here: x0 =
    // 100, s = 20 and t = 0.4 give 108.
    const double xr = x0 + s * t;
    DrawNT(canvas, corbels[1], 0, xr, y0, s);
    if (side == 1) {
        DrawCutSide(canvas, corbels[1], 0, xr, y0, s);
    } else if (side == 2) {
        DrawToeSide(canvas, corbels[1], toe, 0, xr, y0, s);
    } else {
        DrawCutSide(canvas, corbels[1], 0, xr, y0, s);
        p.Cut(t + sl, 0, t + sl, tb);
    }
    // Index 0 stands for the left end and other indices for the right. The recess is drawn beyond
    // the right face as three lines, the wall face being the fourth side.
    if (type == CX_CeBi && (index == 0 ? m_bDLQLeft : m_bDLQRight)) {
        const double d3 = m_DLQ[2];
        p.Line(t, 0, t + d3, 0);
        p.Line(t, m_H, t + d3, m_H);
        p.Line(t + d3, 0, t + d3, m_H);
    }
}

}  // namespace gravitymodel
