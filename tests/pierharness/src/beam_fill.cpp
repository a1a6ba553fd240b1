/*
 * Turns one axis of a pier segment into the input of a continuous-beam calculation, and works a
 * span's precast length from such a filled beam. FillBeam walks the axis's line records once,
 * building a span, its two slab sides and the support at the record's start, and adds the last
 * node after the loop. SupportAt finds the cap by position through CapAt and gathers its piles.
 * Derived values are worked out only when all of this is in place. HandPrecastLength reads the
 * beam alone, so its spans, supports and end forms must be set beforehand.
 */
#include "beam_fill.h"

#include <algorithm>
#include <cmath>

#include <piermodel/pdqw_ban.h>
#include <piermodel/pdqw_lxlxx.h>
#include <piermodel/pdqw_zhuang.h>
#include <piermodel/pdqw_zhuangmao.h>

namespace pierharness {

namespace {

constexpr double kSameNode = 1e-6;  // m

// The cap at the node `along` metres down the line, or null at a point.
CPDQWZhuangMao* CapAt(const CPDQWJieGouDuan& segment, bool transverse, int axis, double along) {
    const int crossing = transverse ? segment.yzxNum : segment.xzxNum;
    for (int j = 0; j < crossing; ++j) {
        const double at = transverse ? segment.GetZZXPos(j) : segment.GetHZXPos(j);
        // GetZhuangMao takes the yzx index first and the xzx index second, so the crossing found
        // and the beam's own axis swap places with the direction.
        if (std::fabs(at - along) < kSameNode) return transverse ? segment.GetZhuangMao(j, axis) : segment.GetZhuangMao(axis, j);
    }
    return nullptr;
}

CGzJs_ZM_of_Liang SupportAt(CPDQWJieGouDuan& segment, bool transverse, int axis, double along,
                            const std::vector<CJsBase_Zhuang>& piles) {
    CGzJs_ZM_of_Liang support;
    support.m_Piles.clear();
    CPDQWZhuangMao* cap = CapAt(segment, transverse, axis, along);
    if (cap) {
        support.CopyZMInfo(cap);
        // Piles and their calculation data pair up by list index, so `piles` must keep the order
        // of segment.Z; entries beyond the shorter list are ignored.
        for (std::size_t p = 0; p < segment.Z.size() && p < piles.size(); ++p) {
            if (segment.GetZMOfZhuang(segment.Z[p].get()) != cap) continue;
            CGzJs_Pile_of_Liang pile;
            // A plain pointer into the segment's list: the segment must outlive the filled beam.
            pile.m_pZhuang = segment.Z[p].get();
            pile.m_JsData = piles[p];
            pile.m_Mat = pile.m_JsData.m_Mat;
            pile.Get_PdQwZhuangCS(transverse ? 1 : 0);
            pile.ZhuangJsData_to_Liang();
            support.m_Piles.push_back(std::move(pile));
        }
    }
    support.m_nPileNum = static_cast<int>(support.m_Piles.size());
    return support;
}

}  // namespace

bool FillBeam(CJsBase_Liang& beam, int kind, int axis, CPDQWJieGouDuan& segment,
              const std::vector<CJsBase_Zhuang>& piles) {
    const bool transverse = kind != 1;
    std::vector<CPDQWLXLXX> line;
    const int n = transverse ? segment.GetHengLiangLXL(axis, line) : segment.GetZongLiangLXL(axis, line);
    // Leaves before the beam is touched, so a failed call keeps its earlier contents.
    if (n <= 0 || line.empty()) return false;
    beam.m_nKind = kind;
    beam.m_bFrontEdge = (kind == 1 && axis == 0) ? 1 : 0;
    beam.m_nSpanNum = static_cast<int>(line.size());
    // Three spans, for example, give four supports and six slab sides.
    beam.m_nZMNum = beam.m_nSpanNum + 1;
    beam.m_nGridNum = 2 * beam.m_nSpanNum;
    beam.m_Spans.assign(line.size(), CGzJs_LiangKua());
    beam.m_Grids.assign(2 * line.size(), CGzJs_Grid_of_Liang());
    beam.m_ZMs.clear();

    for (std::size_t k = 0; k < line.size(); ++k) {
        const CPDQWLXLXX& record = line[k];
        CGzJs_LiangKua& span = beam.m_Spans[k];
        if (record.pLiang)
            span.CopyInfo(record.pLiang);
        else
            span.m_bHaveLiang = 0;
        span.m_fZXJJ = static_cast<float>(std::hypot(record.X2 - record.X1, record.Y2 - record.Y1));
        const double start = transverse ? record.Y1 : record.X1;
        beam.m_ZMs.push_back(SupportAt(segment, transverse, axis, start, piles));

        CGzJs_Grid_of_Liang& upper = beam.m_Grids[2 * k];
        CGzJs_Grid_of_Liang& lower = beam.m_Grids[2 * k + 1];
        upper.m_bHaveBan = lower.m_bHaveBan = 0;
        // A span without a beam skips the search: its null pLiang would otherwise match a slab
        // that has no beam on that side.
        for (std::size_t s = 0; record.pLiang && s < segment.BAN.size(); ++s) {
            CPDQWBan* slab = segment.BAN[s].get();
            CPDQWLiang *zlS = nullptr, *zlE = nullptr, *hlS = nullptr, *hlE = nullptr;
            segment.GetLiangOfBan(slab, &zlS, &zlE, &hlS, &hlE);
            CPDQWLiang* before = transverse ? hlE : zlE;
            CPDQWLiang* after = transverse ? hlS : zlS;
            for (auto [side, match] : {std::pair{&upper, before}, std::pair{&lower, after}}) {
                // The first slab in list order that matches a side keeps it; later matches are
                // passed over.
                if (match != record.pLiang || side->m_bHaveBan) continue;
                side->CopyBanInfo(slab);
                side->m_bHaveBan = 1;
                side->m_nGridNo = static_cast<int>(s) + 1;
            }
        }
    }
    const CPDQWLXLXX& last = line.back();
    // Each record gave only its start node, so the line's far end closes the list at n + 1.
    beam.m_ZMs.push_back(SupportAt(segment, transverse, axis, transverse ? last.Y2 : last.X2, piles));

    beam.ResetData_All();
    for (CGzJs_ZM_of_Liang& support : beam.m_ZMs)
        if (support.m_nPileNum > 0) support.Js_Ky();
    return true;
}

double HandPrecastLength(const CJsBase_Liang& beam, int k) {
    const int n = static_cast<int>(beam.m_Spans.size());
    // An end form of 0 leaves that end's outermost span without a precast length. k must lie in 0
    // to n - 1, with n + 1 supports present.
    if ((beam.m_nLeftEnd == 0 && k == 0) || (beam.m_nRightEnd == 0 && k == n - 1)) return 0.0;
    const CGzJs_LiangKua& span = beam.m_Spans[static_cast<std::size_t>(k)];
    const CGzJs_ZM_of_Liang& left = beam.m_ZMs[static_cast<std::size_t>(k)];
    const CGzJs_ZM_of_Liang& right = beam.m_ZMs[static_cast<std::size_t>(k) + 1];
    const bool transverse = beam.IsHengXiangLiang();
    const double width[2] = {transverse ? left.B : left.L, transverse ? right.B : right.L};
    // The beam stops at the near face of each cap and reaches into it by
    // its overhang, unless the cap lets the beams run through.
    double inLeft = (transverse && left.BV) ? 0.0 : width[0] / 2 + left.XOFF;
    // XOFF shifts the cap along the line, so it lengthens the part taken at a left support and
    // shortens the part at a right one.
    double inRight = (transverse && right.BV) ? 0.0 : width[1] / 2 - right.XOFF;
    // An end form of 1 clears both deductions of the outermost span and the one its neighbour has
    // at their shared support.
    if (beam.m_nLeftEnd == 1 && k <= 1) inLeft = 0.0;
    if (beam.m_nRightEnd == 1 && k == n - 1) inLeft = 0.0;
    if (beam.m_nLeftEnd == 1 && k == 0) inRight = 0.0;
    if (beam.m_nRightEnd == 1 && k >= n - 2) inRight = 0.0;
    // The overhang can give back no more than was deducted. With an axis distance of 7.0,
    // deductions of 0.6 and overhangs of 0.2 at both ends, the length is 7.0 - 1.2 + 0.4 = 6.2.
    const double length = span.m_fZXJJ - inLeft - inRight + std::min<double>(span.LS, inLeft) +
                          std::min<double>(span.LE, inRight);
    return length < 1e-5 ? 0.0 : length;
}

}  // namespace pierharness
