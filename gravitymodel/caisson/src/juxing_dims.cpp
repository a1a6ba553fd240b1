// Dimensions, section marks, member names and wall openings on the
// rectangular caisson's views.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>
#include <quaydraw/marks.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

// The sign given to this offset picks the side of the measured line on which the dimension stands.
constexpr double kOffset = 400;  // dimension-line offset, drawing units

// A chain of dimensions in metres along one direction from a start point:
// every call dimensions the next length and moves on.
struct Chain {
    CPenSGT* pen;
    // x and y are the current point in drawing units and s is drawing units per metre; Next moves
    // the point, so the calls must follow the order of the parts.
    double x, y, s, offset;
    bool horizontal;
    const char* align = "TC";
    void Next(double len) {
        // The signed length gives the direction and its absolute value the figure in millimetres.
        // With s = 100, Next(-0.5) on a vertical chain draws 50 units downwards with the figure
        // 500.
        quaydraw::Draw_Dimension(pen, x, y, s * len, std::fabs(len) * 1000, offset, horizontal ? 1 : 0, align);
        (horizontal ? x : y) += s * len;
    }
};

}  // namespace

// The shape each opening of a group takes: the given one or its size by
// number, given the wall's thickness.
static std::vector<const CGRQWCXOpenBase*> GroupShapes(const CGRQWCXOpens& group, CGRQWCXOpenBase* shape,
                                                       std::vector<CGRQWCXOpen>& sizes, double thickness) {
    // The result has one entry per opening. An unknown size leaves a null in its place, so that
    // entry k still belongs to opening k.
    std::vector<const CGRQWCXOpenBase*> shapes;
    for (int k = 0; k < group.Count; ++k) {
        CGRQWCXOpenBase* one = shape;
        if (!one) {
            const int n = k < static_cast<int>(group.SizeIndices.size()) ? group.SizeIndices[static_cast<std::size_t>(k)] : -1;
            if (n < 0 || n >= static_cast<int>(sizes.size())) {
                shapes.push_back(nullptr);
                continue;
            }
            // This points into the catalogue itself, so the list is valid only while the vector is
            // not resized.
            one = &sizes[static_cast<std::size_t>(n)];
        }
        // The thickness is written into the shared shape, not into a copy. A later call with
        // another thickness changes shapes already collected, so each list must be drawn before
        // the next wall's is built.
        one->Length = thickness;
        shapes.push_back(one);
    }
    return shapes;
}

// Height of opening k of a group, 0 when its shape is unknown.
static double OpenHeight(const CGRQWCXOpens& group, int k, const CGRQWCXOpenBase* shape,
                         const std::vector<CGRQWCXOpen>& sizes) {
    if (shape) return shape->GetHigh(0);
    // An index list shorter than the opening count yields -1, which the range test below turns
    // into height 0.
    const int n = k < static_cast<int>(group.SizeIndices.size()) ? group.SizeIndices[static_cast<std::size_t>(k)] : -1;
    return n >= 0 && n < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(n)].GetHigh(0) : 0.0;
}

// Takes the size of the group's first opening for the whole group, and 0 when the list is empty or
// the index lies outside the catalogue.
static double OpenWidth(const CGRQWCXOpens& group, const CGRQWCXOpenBase* shape, const std::vector<CGRQWCXOpen>& sizes) {
    if (shape) return shape->Getwidth(0);
    const int n = group.SizeIndices.empty() ? -1 : group.SizeIndices[0];
    return n >= 0 && n < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(n)].Getwidth(0) : 0.0;
}

// Yields three cut positions: across the width from the front face, along the length from the left
// end, and down from the top. A given array must hold three values and is taken over unchanged.
void CGRQWChenXiang_JuXing::Get_Cut_Position(const double* given, double out[3]) const {
    if (given) {
        std::copy(given, given + 3, out);
        return;
    }
    // By default the first cut runs through the middle of the first row, the other two through
    // half the length and half the height.
    out[0] = m_tQB + m_HQB[0] / 2;
    out[1] = m_L / 2;
    out[2] = m_H / 2;
    // If the first partition has openings in its first cell, the level cut moves to the centre of
    // the top one: an offset of 1.0 and a height of 0.6 give 1.3 below the top.
    const CGRQWCXOpens& first = m_OpensZGQ[0].GetOpens(0);
    if (m_nHQ > 1 && m_OpensZGQ[0].HasOpens && first.HasOpens && first.Count > 0)
        out[2] = first.TopOffset + OpenHeight(first, 0, nullptr, m_OpenSizes) / 2;
}

// Each wall entry is the wall before the row or column of the same index, so the rear wall and the
// far side wall are in neither list. At least one row and one column come out, even for zero
// counts.
void CGRQWChenXiang_JuXing::Get_GQ_And_XG_Size(std::vector<double>& rowWidths, std::vector<double>& rowWalls,
                                               std::vector<double>& colLengths, std::vector<double>& colWalls) const {
    rowWidths.clear(), rowWalls.clear(), colLengths.clear(), colWalls.clear();
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    for (int i = 0; i < rows; ++i) {
        rowWidths.push_back(m_HQB[static_cast<std::size_t>(i)]);
        rowWalls.push_back(i == 0 ? m_tQB : GetT_ZGB(i - 1));
    }
    // No upper clamp is needed here, as every column repeats the single value m_ZQB and no array
    // is indexed.
    for (int i = 0; i < std::max(m_nZQ, 1); ++i) {
        colLengths.push_back(m_ZQB);
        colWalls.push_back(i == 0 ? m_tCB : m_tHGB);
    }
}

// The two directions count differently. Across the width the result is the row number from 1, with
// 0 for the front wall; along the length it is the column index from 0. In both, 0 also stands for
// a position past the end.
int CGRQWChenXiang_JuXing::Get_XG_Cutted(int across, double pos) const {
    std::vector<double> rw, rwall, cl, cwall;
    Get_GQ_And_XG_Size(rw, rwall, cl, cwall);
    // A face lies beyond the position only by more than rounding.
    constexpr double beyond = 1e-9;
    if (across == 0) {
        if (pos <= m_tQB) return 0;
        double face = 0;
        for (std::size_t i = 0; i < rw.size(); ++i) {
            face += rwall[i] + rw[i];
            // The partition behind the row, the rear wall behind the last.
            const double behind = i + 1 < rw.size() ? rwall[i + 1] : m_tHB;
            // A row includes the wall behind it. With a front wall of 0.3, rows of 4 and a
            // partition of 0.2, positions 2.3 and 4.4 give row 1, while 4.5, the partition's back
            // face, gives row 2.
            if (face + behind - pos > beyond) return static_cast<int>(i) + 1;
        }
        return 0;
    }
    double face = 0;
    for (std::size_t i = 0; i < cl.size(); ++i) {
        face += cwall[i] + cl[i];
        // A partition belongs to the column after it. With a side wall of 0.3, cells of 4 and
        // partitions of 0.2, the faces lie at 4.3 and 8.5, so 4.4 and 6 both give 1. A caller
        // finds the partition before the cut column at index j - 1.
        if (face - pos > beyond) return static_cast<int>(i);
    }
    return 0;
}

// Places three views: the front one at (x, y), the plan m_B + 5 metres below it and the
// cross-section m_L + 8 metres to the right. Draw_Opens uses the same spacings, so a change here
// must be made there too. A null cut selects the default positions.
void CGRQWChenXiang_JuXing::Draw_Dim(CPenSGT* pen, double* cut, CGRQWCXOpenBase* shape, double x, double y, double s) {
    if (!pen) return;
    double c[3];
    Get_Cut_Position(cut, c);
    Draw_LMT_Dim(pen, c[0], shape, x, y, s);
    // The level cut is counted from the top, the view from its base: with m_H = 10 and a cut at 3,
    // the mark stands 7 metres up.
    const float y1 = static_cast<float>(y + s * (m_H - c[2]));
    pen->Draw_SectionLine(static_cast<float>(x), y1, static_cast<float>(x + s * m_L), y1, "1", true, true);
    const double yp = y - s * (m_B + 5);
    Draw_PMT_Dim(pen, x, yp, s);
    // The plan's y is the front face of the front wall, not the tip of the toe, so the cut
    // position is added directly.
    const float y3 = static_cast<float>(yp + s * c[0]);
    pen->Draw_SectionLine(static_cast<float>(x), y3, static_cast<float>(x + s * m_L), y3, "3", false, true);
    // The front toe reaches below the plan's y, so this mark starts at its tip and spans the full
    // base width.
    const double tip = yp - s * m_ToeQ.m_Len;
    const float x2 = static_cast<float>(x + s * c[1]);
    pen->Draw_SectionLine(x2, static_cast<float>(tip + s * m_B), x2, static_cast<float>(tip), "2", true, false);
    const double xs = x + s * (m_L + 8);
    Draw_CMT_Dim(pen, c[1], shape, xs, y, s);
    // This mark covers the walls alone, hence the width without the two toes.
    pen->Draw_SectionLine(static_cast<float>(xs), y1, static_cast<float>(xs + s * (m_B - m_ToeQ.m_Len - m_ToeH.m_Len)),
                          y1, "1", true, true);
}

void CGRQWChenXiang_JuXing::Draw_PMT_Dim(CPenSGT* pen, double x, double y, double s) {
    Draw_PMT_Dim_V(pen, 1, x, y, s);
    Draw_PMT_Dim_H(pen, 0, x, y, s);
    // With a front toe the title moves down by the toe's length, to stay clear of it.
    const double fl = m_ToeQ.m_Len > kTol ? m_ToeQ.m_Len : 0.0;
    pen->Draw_DrawingName(static_cast<float>(x + s * m_L / 2), static_cast<float>(y - s * (3.75 + fl)), "1-1",
                          pen->GetJTState() == 0, 'R');
    Draw_GouJianName_On_PMT(pen, x, y, s);
}

void CGRQWChenXiang_JuXing::Draw_PMT_Dim_V(CPenSGT* pen, int side, double x, double y, double s) {
    const double off = side ? -kOffset : kOffset;
    const double fl = m_ToeQ.m_Len, rl = m_ToeH.m_Len;
    // The chain starts at the tip of the front toe, or at the front face when there is none.
    const double start = fl >= kTol ? y - s * fl : y;
    Chain c{pen, x - 1.5 * s, start, s, off, false};
    if (fl > kTol) c.Next(fl);
    c.Next(m_tQB);
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    for (int i = 0; i < rows; ++i) {
        c.Next(m_HQB[static_cast<std::size_t>(i)]);
        // Each row is followed by the partition behind it, the last one by the rear wall.
        c.Next(i + 1 < rows ? GetT_ZGB(i) : m_tHB);
    }
    if (rl > kTol) c.Next(rl);
    // The overall figure comes from m_B, not from the sum of the chain, so it shows the entered
    // base width even where the parts add up to something else.
    const double rearEnd = y - s * fl + s * m_B;
    // Shifting the start by the offset puts the overall dimension one step further out than the
    // chain of parts.
    Chain all{pen, x - 1.5 * s + off, start, s, off, false};
    all.Next((rearEnd - start) / s);
}

// The chain along the length: chambers, side walls, cells and transverse
// partitions.
static void AlongChain(const CGRQWChenXiang_JuXing& c, Chain& chain) {
    // A chamber lengthens the chain at its own end, so the start point must be the outer edge of
    // the left chamber where there is one.
    if (c.m_bDLQLeft) chain.Next(c.m_DLQ[2]);
    chain.Next(c.m_tCB);
    for (int i = 0; i < c.m_nZQ; ++i) {
        // Partitions go before every cell but the first. Three cells of 4, partitions of 0.2 and
        // side walls of 0.3 give 0.3, 4, 0.2, 4, 0.2, 4, 0.3, together 13.
        if (i > 0) chain.Next(c.m_tHGB);
        chain.Next(c.m_ZQB);
    }
    chain.Next(c.m_tCB);
    if (c.m_bDLQRight) chain.Next(c.m_DLQ[2]);
}

void CGRQWChenXiang_JuXing::Draw_PMT_Dim_H(CPenSGT* pen, int side, double x, double y, double s) {
    const double off = side ? kOffset : -kOffset;
    // The line keeps 1.5 metres below the front toe's tip, or below the front face without a toe.
    const double line = y - s * (m_ToeQ.m_Len > kTol ? m_ToeQ.m_Len : 0.0) - 1.5 * s;
    Chain c{pen, x, line, s, off, true};
    AlongChain(*this, c);
    Chain all{pen, x, line + off, s, off, true};
    // The overall length is where the chain has arrived, so it equals the sum of the parts;
    // Draw_LMT_Dim_H shows m_L instead.
    all.Next((c.x - x) / s);
}

void CGRQWChenXiang_JuXing::Draw_LMT_Dim_H(CPenSGT* pen, int side, double x, double y, double s) {
    const double off = side ? kOffset : -kOffset;
    Chain c{pen, x, y - 1.5 * s, s, off, true};
    AlongChain(*this, c);
    Chain all{pen, x, y - 1.5 * s + off, s, off, true};
    all.Next(m_L);
}

namespace {

// The opening part of a vertical chain going down from the chain's point:
// to the first opening's centre, then each further opening's clear
// distance plus its height. Only for a set arranged alike in all groups.
template <class HeightOf>
void OpeningChain(Chain& c, double& depth, const CGRQWWallOpens& set, HeightOf height) {
    const CGRQWCXOpens& g = set.GetOpens(0);
    // On this exit neither the chain nor the depth has changed, so the caller dimensions the
    // stretch undivided.
    if (!set.HasOpens || !set.AllAlike || !g.HasOpens || g.Count < 1) return;
    // With a top offset of 1.0, two openings of 0.6 and a gap of 0.9, the steps are 1.3 and 1.5,
    // and depth ends at 2.8.
    const double first = g.TopOffset + height(g, 0) / 2;
    c.Next(-first);
    depth += first;
    for (int k = 1; k < g.Count; ++k) {
        // A gap missing from the list counts as 0.
        const double gap = k - 1 < static_cast<int>(g.Gaps.size()) ? g.Gaps[static_cast<std::size_t>(k - 1)] : 0.0;
        const double step = gap + height(g, k);
        c.Next(-step);
        depth += step;
    }
}

}  // namespace

void CGRQWChenXiang_JuXing::Draw_LMT_Dim_V(CPenSGT* pen, int side, int withOpens, double cut,
                                           const CGRQWCXOpenBase* shape, double x, double y, double s) {
    const double off = side ? -kOffset : kOffset;
    // The chain starts at the top edge, so all lengths passed to it are negative.
    Chain c{pen, x - 1.5 * s, y + s * m_H, s, off, false};
    double depth = 0;
    if (withOpens && m_nHQ > 1 && m_bOpens) {
        // The wall seen behind the cut supplies the openings: the partition behind row r, or the
        // front wall when the cut lies within it.
        const int r = Get_XG_Cutted(0, cut);
        const CGRQWWallOpens& set = r >= 1 ? m_OpensZGQ[static_cast<std::size_t>(r - 1)] : m_OpensQB;
        OpeningChain(c, depth, set, [&](const CGRQWCXOpens& g, int k) { return OpenHeight(g, k, shape, m_OpenSizes); });
    }
    // The rest of the wall down to the slab closes the chain to m_H. With m_H = 10, a slab of 0.5
    // and a depth of 2.8, it is 6.7.
    c.Next(-(m_H - m_tDB - depth));
    c.Next(-m_tDB);
    Chain all{pen, x - 1.5 * s + off, y + s * m_H, s, off, false};
    all.Next(-m_H);
}

void CGRQWChenXiang_JuXing::Draw_CMT_Dim_V(CPenSGT* pen, int side, int withOpens, double cut,
                                           const CGRQWCXOpenBase* shape, double x, double y, double s) {
    const double off = side ? -kOffset : kOffset;
    Chain c{pen, x - 1.5 * s, y + s * m_H, s, off, false};
    double depth = 0;
    // The front corbel divides the top of the wall into its straight end and its slope; depth then
    // stands at the corbel's root.
    if (m_bNT_QB) {
        c.Next(-m_NT_QB.EndHeight);
        c.Next(-(m_NT_QB.RootHeight - m_NT_QB.EndHeight));
        depth = m_NT_QB.RootHeight;
    }
    const int j = Get_XG_Cutted(1, cut);
    // Column 0 has no transverse partition before it, hence j >= 1; the second bound keeps j - 1
    // inside the array.
    if (withOpens && m_bOpens && j >= 1 && j - 1 < kMaxCells) {
        const CGRQWWallOpens& set = m_OpensHGQ[static_cast<std::size_t>(j - 1)];
        OpeningChain(c, depth, set, [&](const CGRQWCXOpens& g, int k) { return OpenHeight(g, k, shape, m_OpenSizes); });
    }
    if (m_ToeQ.m_Len > kTol) {
        // Wall, toe slope and toe end complete the height. Without corbel and openings, m_H = 10,
        // a root of 0.8 and an end of 0.5 give 9.2, 0.3 and 0.5.
        c.Next(-(m_H - m_ToeQ.m_HRoot - depth));
        c.Next(-(m_ToeQ.m_HRoot - m_ToeQ.m_HEnd));
        c.Next(-m_ToeQ.m_HEnd);
    }
    Chain all{pen, x - 1.5 * s + off, y + s * m_H, s, off, false};
    all.Next(-m_H);
}

void CGRQWChenXiang_JuXing::Draw_CMT_Dim_H(CPenSGT* pen, int side, double x, double y, double s, int withCorbels) {
    const double off = side ? kOffset : -kOffset;
    // The front corbel projects beyond the front face, so the chain starts that much further left
    // and x remains the face itself.
    const double wq = withCorbels && m_bNT_QB ? m_NT_QB.Width : 0.0;
    Chain c{pen, x - s * wq, y - 1.5 * s, s, off, true};
    if (wq > 0) c.Next(wq);
    c.Next(m_tQB);
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    for (int i = 0; i < rows; ++i) {
        if (i > 0) c.Next(GetT_ZGB(i - 1));
        c.Next(m_HQB[static_cast<std::size_t>(i)]);
    }
    c.Next(m_tHB);
    if (withCorbels && m_bNT_HB) c.Next(m_NT_HB.Width);
    Chain all{pen, x - s * wq, y - 1.5 * s + off, s, off, true};
    // Taken from the chain's end, so the total includes whichever corbels were dimensioned.
    all.Next((c.x - (x - s * wq)) / s);
}

// Horizontal dimensions of the openings of one group in a cell of length a
// from the cell's start: to the first opening's centre, between columns,
// then the rest.
static void OpeningRow(CPenSGT* pen, const CGRQWCXOpens& g, double width, double a, double x, double y, double s) {
    Chain c{pen, x, y, s, kOffset, true};
    if (g.SeveralColumns) {
        // FirstColumnStart runs to the edge of the first column, so half a width leads to its
        // centre. In a cell of 4 with a start of 0.5, two columns 0.6 wide and a gap of 0.9, the
        // figures are 0.8, 1.5 and 1.7.
        double reached = g.FirstColumnStart + width / 2;
        c.Next(reached);
        for (int k = 1; k < g.Columns; ++k) {
            c.Next(width + g.ColumnGap);
            reached += width + g.ColumnGap;
        }
        c.Next(a - reached);
    } else {
        // A single column is placed by its offset from mid-cell: in a cell of 4, an offset of 0.3
        // gives 2.3 and 1.7.
        c.Next(a / 2 + g.ColumnOffset);
        c.Next(a / 2 - g.ColumnOffset);
    }
}

// Corbel sizes at a cell's walls: vertical at the right face less the
// corbel width, horizontal from the left face.
static void CorbelDims(CPenSGT* pen, const CGRQWNiuTui& nt, double left, double right, double top, double s) {
    // The vertical chain stands at the corbel's free end and runs down from the top; its two
    // lengths add up to the root height.
    Chain v{pen, right - s * nt.Width, top, s, -kOffset, false};
    v.Next(-nt.EndHeight);
    v.Next(-(nt.RootHeight - nt.EndHeight));
    Chain h{pen, left, top - s * nt.RootHeight, s, -kOffset, true, "BR"};
    h.Next(nt.Width);
}

// Bottom haunch of a cell from its left face: width above, height and slab
// at the right haunch's start.
static void HaunchDims(CPenSGT* pen, double kw, double kh, double tb, double left, double right, double base,
                       double s) {
    Chain h{pen, left, base + s * (tb + kh), s, kOffset, true};
    h.Next(kw);
    // Starts at the top of the haunch, so that haunch height and slab thickness end exactly at the
    // base.
    Chain v{pen, right - s * kw, base + s * (tb + kh), s, -kOffset, false};
    v.Next(-kh);
    v.Next(-tb);
}

void CGRQWChenXiang_JuXing::Draw_LMT_Dim(CPenSGT* pen, double cut, const CGRQWCXOpenBase* shape, double x, double y,
                                         double s) {
    Draw_LMT_Dim_V(pen, 1, 1, cut, shape, x, y, s);
    Draw_LMT_Dim_H(pen, 0, x, y, s);
    // sL is the distance from the view's left edge to the clear face of the first cell, past the
    // chamber and the side wall.
    const double sL = GetDLQ_size3(0) + m_tCB, a = m_ZQB;
    const int r = Get_XG_Cutted(0, cut);
    const CGRQWWallOpens& set = r >= 1 ? m_OpensZGQ[static_cast<std::size_t>(r - 1)] : m_OpensQB;
    if (m_bOpens && set.HasOpens) {
        double cx = x + s * sL;
        // The step to the next cell is in the loop header, so that cells skipped by continue still
        // move cx on.
        for (int i = 0; i < m_nZQ; ++i, cx += s * (a + m_tHGB)) {
            const CGRQWCXOpens& g = set.GetOpens(i);
            if (!g.HasOpens || g.Count < 1) continue;
            // Here the row of dimensions hangs 1.5 metres below the topmost opening.
            const double bottom = g.TopOffset + OpenHeight(g, 0, shape, m_OpenSizes);
            OpeningRow(pen, g, OpenWidth(g, shape, m_OpenSizes), a, cx, y + s * (m_H - bottom) - 1.5 * s, s);
        }
    }
    if (m_bNT_HGQ && m_nZQ > 0) {
        // Picks the middle cell, or the left one of the middle pair: index 2 of five cells, index
        // 1 of four.
        const int k = m_nZQ % 2 ? (m_nZQ - 1) / 2 : m_nZQ / 2 - 1;
        const double left = x + s * (sL + k * (a + m_tHGB));
        CorbelDims(pen, m_NTInner, left, left + s * a, y + s * m_H, s);
    }
    HaunchDims(pen, m_JQJ_DBB, m_JQJ_DBH, m_tDB, x + s * sL, x + s * (sL + a), y, s);
    pen->Draw_DrawingName(static_cast<float>(x + s * m_L / 2), static_cast<float>(y - 3.75 * s), "3-3",
                          pen->GetJTState() == 0, 'R');
}

void CGRQWChenXiang_JuXing::Draw_CMT_Dim(CPenSGT* pen, double cut, const CGRQWCXOpenBase* shape, double x, double y,
                                         double s) {
    Draw_CMT_Dim_V(pen, 1, 1, cut, shape, x, y, s);
    Draw_CMT_Dim_H(pen, 0, x, y, s, 1);
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    const int j = Get_XG_Cutted(1, cut);
    if (m_bNT_ZGQ) {
        // The cut column's index names the row; kept inside the rows.
        const int row = std::clamp(j, 0, rows - 1);
        // The wall's position plus its thickness gives the clear face of the row, from which the
        // corbel is measured.
        const double left = x + s * GetWallXPos(0, row) + s * (row == 0 ? m_tQB : GetT_ZGB(row - 1));
        CorbelDims(pen, m_NTInner, left, left + s * m_HQB[static_cast<std::size_t>(row)], y + s * m_H, s);
    }
    if (m_bOpens && j >= 1 && j - 1 < kMaxCells) {
        const CGRQWWallOpens& set = m_OpensHGQ[static_cast<std::size_t>(j - 1)];
        double cx = x + s * m_tQB;
        for (int i = 0; i < rows && set.HasOpens; ++i) {
            const double w = m_HQB[static_cast<std::size_t>(i)];
            const CGRQWCXOpens& g = set.GetOpens(i);
            if (g.HasOpens && g.Count >= 1) {
                // Adds up all heights and the gaps between them to reach the lowest opening's
                // bottom edge. An offset of 1.0, two openings of 0.6 and a gap of 0.9 give 3.1.
                double bottom = g.TopOffset;
                for (int k = 0; k < g.Count; ++k) {
                    bottom += OpenHeight(g, k, shape, m_OpenSizes);
                    if (k >= 1 && k - 1 < static_cast<int>(g.Gaps.size())) bottom += g.Gaps[static_cast<std::size_t>(k - 1)];
                }
                OpeningRow(pen, g, OpenWidth(g, shape, m_OpenSizes), w, cx, y + s * (m_H - bottom) - 1.5 * s, s);
            }
            // Stands outside the test for openings, so that a row without any still moves the
            // start of the next one.
            cx += s * (w + GetT_ZGB(i));
        }
    }
    HaunchDims(pen, m_JQJ_DBB, m_JQJ_DBH, m_tDB, x + s * m_tQB, x + s * (m_tQB + m_HQB[0]), y, s);
    pen->Draw_DrawingName(static_cast<float>(x + s * m_B / 2), static_cast<float>(y - 3.75 * s), "2-2",
                          pen->GetJTState() == 0, 'R');
}

void CGRQWChenXiang_JuXing::Draw_GouJianName_On_PMT(CPenSGT* pen, double x, double y, double s) {
    // The state is kept and put back after Pop_ENV, because the other drawing methods read it for
    // their titles. An early return added in between would leave the pen changed.
    const int state = pen->GetJTState();
    pen->SetJTState(0);
    pen->Push_ENV();
    const double lead = s * 0.8;
    const float h = pen->GetCurZiGao(0);
    // dx, dy: leader direction; endsLeft: the text ends at the leader;
    // hangs: its top at the leader.
    auto name = [&](const std::string& text, double px, double py, int dx, int dy) {
        // px and py are metres from the plan's left end and front face, so a point on the front
        // toe has a negative py.
        const double x1 = x + s * px, y1 = y + s * py, x2 = x1 + dx * lead, y2 = y1 + dy * lead;
        pen->Draw_Line(6, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
        double tx = x2, ty = y2;
        // The text is anchored at its lower left corner. For a leader going left or down it is
        // moved by its own width or height, so that it ends at the leader instead of running back
        // over it.
        if (dx < 0) tx -= pen->GetTextWidth(text, h, 0.75f);
        if (dy < 0) ty -= h;
        pen->Draw_Text(0, static_cast<float>(tx), static_cast<float>(ty), 0.0f, text, "BL");
    };
    const double sL = GetDLQ_size3(0) + m_tCB, w0 = m_HQB[0];
    // body is the width between the toes, so it marks the rear wall's outer face in plan
    // coordinates.
    const double fl = m_ToeQ.m_Len, rl = m_ToeH.m_Len, body = m_B - fl - rl;
    name("左侧壁", sL - m_tCB / 2, w0 / 2, 1, 1);
    name("右侧壁", m_L - GetDLQ_size3(1) - m_tCB / 2, w0 / 2, -1, 1);
    name("前壁", m_L / 2, m_tQB / 2, 1, 1);
    name("后壁", m_L / 2, body - m_tHB / 2, 1, -1);
    // Toe names stand 2 metres to the right of the wall names, which are at mid-length.
    if (fl > kTol) name("前趾", m_L / 2 + 2, -fl / 2, 1, 1);
    if (rl > kTol) name("后趾", m_L / 2 + 2, body + rl / 2, 1, -1);
    if (m_nHQ > 1) name("纵隔墙", m_L / 2, m_tQB + w0 + GetT_ZGB(0) / 2, 1, 1);
    if (m_nZQ > 1) name("横隔墙", sL + m_ZQB + m_tHGB / 2, w0 / 2, 1, 1);
    pen->Pop_ENV();
    pen->SetJTState(state);
}

// The position arguments are unused: the views are set out from the canvas origin, with the
// spacings of Draw_Dim. Drawing them may write a thickness into the given shape and into the
// catalogue.
void CGRQWChenXiang_JuXing::Draw_Opens(CBase_SGT* canvas, double* cut, CGRQWCXOpenBase* shape, double /*x*/,
                                       double /*y*/, double s) {
    if (!canvas || !m_bOpens) return;
    double c[3];
    Get_Cut_Position(cut, c);
    Draw_Opens_On_LMT(canvas, c[0], shape, 0, 0, s);
    Draw_Opens_On_PMT(canvas, shape, 0, -s * (m_B + 5), s);
    Draw_Opens_On_CMT(canvas, c[1], shape, s * (m_L + 8), 0, s);
}

void CGRQWChenXiang_JuXing::Draw_Opens_On_PMT(CBase_SGT* canvas, CGRQWCXOpenBase* shape, double x, double y, double s) {
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    const double sL = GetDLQ_size3(0) + m_tCB;
    std::array<double, kMaxCells> lengths{}, across{};
    lengths.fill(m_ZQB);
    across.fill(m_tHGB);
    std::array<double, kMaxCells> walls{};
    for (int i = 0; i < rows; ++i) walls[static_cast<std::size_t>(i)] = GetT_ZGB(i);
    // The first opening's shape of each group.
    auto firsts = [&](const CGRQWWallOpens& set, double thickness) {
        std::vector<const CGRQWCXOpenBase*> out;
        // The count is held within the fixed number of segments. A group without openings adds a
        // null, so the positions still match the segments.
        for (int i = 0; i < std::clamp(set.SegmentCount, 0, CGRQWWallOpens::kSegments); ++i) {
            const auto shapes = GroupShapes(set.GetOpens(i), shape, m_OpenSizes, thickness);
            out.push_back(shapes.empty() ? nullptr : shapes[0]);
        }
        return out;
    };
    if (m_OpensQB.HasOpens)
        m_OpensQB.Draw_PMT(canvas, x + s * sL, y + s * m_tQB, lengths.data(), across.data(), 0, firsts(m_OpensQB, m_tQB), s);
    double yw = y + s * m_tQB;
    for (int i = 0; i + 1 < rows; ++i) {
        // Moves from one partition's back face to the next, also past partitions without openings.
        // A front wall of 0.3, a row of 4 and a partition of 0.2 take it from 0.3 to 4.5.
        yw += s * (m_HQB[static_cast<std::size_t>(i)] + GetT_ZGB(i));
        const CGRQWWallOpens& set = m_OpensZGQ[static_cast<std::size_t>(i)];
        if (set.HasOpens)
            set.Draw_PMT(canvas, x + s * sL, yw, lengths.data(), across.data(), 0, firsts(set, GetT_ZGB(i)), s);
    }
    // Across the width: at the front face plus the inner width, stepping
    // back by the rows (the sets' own pairing).
    const double inner = m_B - m_ToeQ.m_Len - m_ToeH.m_Len - m_tQB - m_tHB;
    double xw = x + s * (sL + m_ZQB);
    // Columns have one partition fewer than cells between them; xw stands at the left face of
    // each.
    for (int k = 0; k + 1 < m_nZQ && k < kMaxCells; ++k, xw += s * (m_tHGB + m_ZQB)) {
        const CGRQWWallOpens& set = m_OpensHGQ[static_cast<std::size_t>(k)];
        if (set.HasOpens)
            set.Draw_PMT(canvas, xw, y + s * (m_tQB + inner), m_HQB.data(), walls.data(), 1, firsts(set, m_tHGB), s);
    }
}

void CGRQWChenXiang_JuXing::Draw_Opens_On_LMT(CBase_SGT* canvas, double cut, CGRQWCXOpenBase* shape, double x,
                                              double y, double s) {
    const double sL = GetDLQ_size3(0) + m_tCB, a = m_ZQB, top = y + s * m_H;
    double xw = x + s * (sL + a);
    for (int k = 0; k + 1 < m_nZQ && k < kMaxCells; ++k, xw += s * (m_tHGB + a)) {
        const CGRQWWallOpens& set = m_OpensHGQ[static_cast<std::size_t>(k)];
        if (!set.HasOpens) continue;
        // The set's section view shows its group along the cut row.
        const int r = std::max(Get_XG_Cutted(0, cut) - 1, 0);
        // The row number from 1 becomes a segment index from 0; a cut within the front wall uses
        // the first segment.
        set.Draw_CMT(r, GroupShapes(set.GetOpens(r), shape, m_OpenSizes, m_tHGB), canvas, xw, top, s);
    }
    if (m_nHQ <= 1) return;
    const int r = Get_XG_Cutted(0, cut);
    const CGRQWWallOpens& seen = r >= 1 ? m_OpensZGQ[static_cast<std::size_t>(r - 1)] : m_OpensQB;
    if (!seen.HasOpens) return;
    // All segments of this wall have the same thickness, so the shapes they share stay right for
    // every list. The partitions above must be drawn before, as they need m_tHGB in the same
    // shapes.
    const double t = r >= 1 ? GetT_ZGB(r - 1) : m_tQB;
    std::vector<std::vector<const CGRQWCXOpenBase*>> shapes;
    for (int i = 0; i < std::clamp(seen.SegmentCount, 0, CGRQWWallOpens::kSegments); ++i)
        shapes.push_back(GroupShapes(seen.GetOpens(i), shape, m_OpenSizes, t));
    std::array<double, kMaxCells> lengths{}, walls{};
    lengths.fill(a);
    walls.fill(m_tHGB);
    seen.Draw(lengths.data(), walls.data(), shapes, canvas, x + s * sL, top, s);
}

void CGRQWChenXiang_JuXing::Draw_Opens_On_CMT(CBase_SGT* canvas, double cut, CGRQWCXOpenBase* shape, double x,
                                              double y, double s) {
    // The cut column serves as a segment index below, so it is held within the segments a set has.
    const int j = std::clamp(Get_XG_Cutted(1, cut), 0, CGRQWWallOpens::kSegments - 1);
    const double top = y + s * m_H;
    if (m_OpensQB.HasOpens)
        m_OpensQB.Draw_CMT(j, GroupShapes(m_OpensQB.GetOpens(j), shape, m_OpenSizes, m_tQB), canvas, x, top, s);
    const int rows = std::clamp(m_nHQ, 1, kMaxCells);
    // Starts at the front face of the first partition.
    double xw = x + s * (m_tQB + m_HQB[0]);
    for (int i = 0; i + 1 < rows; ++i) {
        const CGRQWWallOpens& set = m_OpensZGQ[static_cast<std::size_t>(i)];
        if (set.HasOpens)
            set.Draw_CMT(j, GroupShapes(set.GetOpens(j), shape, m_OpenSizes, GetT_ZGB(i)), canvas, xw, top, s);
        // Moves on past this partition and the next row while another partition follows.
        if (i + 2 < rows) xw += s * (GetT_ZGB(i) + m_HQB[static_cast<std::size_t>(i + 1)]);
    }
    // From the first column no transverse partition is seen, so the sections drawn above are all
    // there is.
    if (j < 1 || j - 1 >= kMaxCells) return;
    const CGRQWWallOpens& seen = m_OpensHGQ[static_cast<std::size_t>(j - 1)];
    if (!seen.HasOpens) return;
    std::vector<std::vector<const CGRQWCXOpenBase*>> shapes;
    for (int i = 0; i < std::clamp(seen.SegmentCount, 0, CGRQWWallOpens::kSegments); ++i)
        shapes.push_back(GroupShapes(seen.GetOpens(i), shape, m_OpenSizes, m_tHGB));
    std::array<double, kMaxCells> walls{};
    for (int i = 0; i < rows; ++i) walls[static_cast<std::size_t>(i)] = GetT_ZGB(i);
    seen.Draw(m_HQB.data(), walls.data(), shapes, canvas, x + s * m_tQB, top, s);
}

}  // namespace gravitymodel
