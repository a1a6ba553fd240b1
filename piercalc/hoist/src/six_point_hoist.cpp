// One lifting position: the loads across the pile, the key points, the
// internal forces along it and their diagrams.

#include "piercalc/six_point_hoist.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <calcframe/base_sgt.h>
#include <winport/message_box.h>

#include "hoist_shared.h"

namespace {

using piercalc_hoist::kDegree;
constexpr double kSame = 0.00001;       // key points closer than this are one
constexpr double kSide = 0.00001;       // offset of the values before and after a point
constexpr double kKeyStep = 0.5;        // spacing of the key points along the pile
constexpr double kCoreArea = 7.853981633974482e-07;  // π/4 · 1e-6: mm² of d² to m²
constexpr double kSectionInset = 0.001;  // a piece's section is taken this far inside it

void ShowReactionFailure() {
    winport::MessageBox(nullptr, "桩吊点反力计算失败!", "提示", winport::MB_OK | winport::MB_ICONWARNING);
}

// A piece of the pile with one section, as distances from the head.
struct Piece {
    double top;     // from the head
    double bottom;  // from the head
};

// The pieces from the head down: a changing steel pipe pile is cut at its
// change points, any other pile is one piece.
std::vector<Piece> PiecesOf(const CPDQWZhuang& pile, double L) {
    std::vector<Piece> pieces;
    // The count is clamped, so a negative BJMNUM makes no cut and one above kMaxWallChanges reads
    // no further than that many entries of s.
    const int changes = pile.GetType() == PDQW_ZHUANG_GANGGUAN && pile.BJM
                            ? std::clamp(pile.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges)
                            : 0;
    double top = 0;
    for (int i = 0; i < changes; ++i) {
        // Each piece starts where the one before it ended: cuts at 10 and 25 on a 40 m pile give
        // 0–10, 10–25 and, from the push after the loop, 25–40. A repeated or out-of-order cut
        // gives a piece without positive length, which FormHZAry skips.
        pieces.push_back({top, pile.s[i]});
        top = pile.s[i];
    }
    pieces.push_back({top, L});
    return pieces;
}

// The value of largest magnitude, scanned in order; a later value wins
// only when strictly larger.
void KeepLarger(double& current, double candidate) {
    if (std::fabs(candidate) > std::fabs(current)) current = candidate;
}

}  // namespace

// W and xc are results. Lw is the immersed length, 0 in air, and xc counts from the tip like the
// lifting points.
void CDiaoZhuangJS6::CalZZ(CPDQWZhuang* pile, double Lw, double& W, double& xc) const {
    pile->CalZiZhong(m_dGammaPile, m_dGammaCore, m_dGammaWater, Lw, W, xc);
}

// Appends the distributed loads (nType 0) behind whatever the caller has already put in the list.
// Pieces count from the head but loads from the tip, hence the L − … conversions. A positive q
// presses down across the pile, so weight and core are positive and buoyancy is negative; the
// cosine drops the part acting along the pile.
int CDiaoZhuangJS6::FormHZAry(CPDQWZhuang* pile, std::vector<tag_HZ_DZ>& loads, int inWater) const {
    const double* v = m_Param.m_dValue;
    const double L = pile->GetLength();
    const double theta = (inWater ? v[CDiaoZhuangJS6_Param::kThetaWater] : v[CDiaoZhuangJS6_Param::kThetaAir]) * kDegree;
    const double Lw = inWater ? std::min(v[CDiaoZhuangJS6_Param::kLw], L) : 0.0;
    const double across = std::cos(theta);
    const bool closedPipe = pile->GetType() == PDQW_ZHUANG_GANGGUAN && pile->ZJFK == 0;
    const bool filled = pile->IsGuanXinEnable() && pile->GX;
    const double Lg = pile->GXLEN;
    const std::vector<Piece> pieces = PiecesOf(*pile, L);
    const bool onePiece = pieces.size() == 1;

    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Piece& piece = pieces[k];
        const double length = piece.bottom - piece.top;
        if (!(length > 0)) continue;
        CPDQWSection_Z sect;
        pile->GetSect(piece.top + kSectionInset, sect);
        const double lower = L - piece.bottom;  // lower end from the tip
        const double upper = L - piece.top;
        loads.push_back({0, m_dGammaPile * sect.GetAs() * 1e-6 * across, lower, length});
        // Only the stretch between the tip and the immersed length is buoyant: a piece from 0 to
        // 15 with Lw = 10 is loaded over 0 to 10, and one starting at 10 or higher gets nothing.
        if (inWater && Lw > 0 && lower < Lw) {
            const double area = closedPipe ? sect.GetAd() : sect.GetAs();
            loads.push_back({0, -m_dGammaWater * area * 1e-6 * across, lower, std::min(upper, Lw) - lower});
        }
        if (!filled) continue;
        const double d = sect.H;  // inner diameter of the piece
        const double q = m_dGammaCore * kCoreArea * d * d * across;
        if (onePiece) {
            loads.push_back({0, q, L - Lg, Lg});
        } else {
            // The part of the filled length [0, Lg] from the head within
            // this piece, placed from its lower end.
            const double core = std::clamp(Lg - piece.top, 0.0, length);
            if (core > 0) loads.push_back({0, q, L - (piece.top + core), core});
        }
    }
    return 1;
}

// Inserts a key point in ascending x and returns 1, or returns 0 when one within kSame is already
// there. The list must be sorted beforehand.
int CDiaoZhuangJS6::AddKPt(tag_KPt_DZ pt) {
    const int n = static_cast<int>(m_aKPt.size());
    int low = 0, high = n - 1;
    if (n > 5) {
        // Halving only narrows the range, and low and high stay on either side of pt.x if it lies
        // inside the list. The scan below covers whatever is left, so stopping after ten halvings
        // costs time, not correctness.
        for (int halvings = 0; halvings < 10 && high - low > 1; ++halvings) {
            const int mid = (low + high) / 2;
            const double x = m_aKPt[static_cast<std::size_t>(mid)].x;
            if (std::fabs(x - pt.x) < kSame) return 0;
            if (x > pt.x)
                high = mid;
            else
                low = mid;
        }
    }
    for (int i = low; i <= high && i < n; ++i) {
        const double x = m_aKPt[static_cast<std::size_t>(i)].x;
        if (std::fabs(x - pt.x) < kSame) return 0;
        if (x > pt.x) {
            m_aKPt.insert(m_aKPt.begin() + i, pt);
            return 1;
        }
    }
    // Reached only when no point lies beyond pt.x, so appending keeps the order.
    m_aKPt.push_back(pt);
    return 1;
}

// Sums the loads between the tip and x. Downward loads lower V and M, while reactions, stored with
// negative q, raise them: q = −10 at 1 gives V = 10 and M = 30 at x = 4.
void CDiaoZhuangJS6::CalNLAny(const std::vector<tag_HZ_DZ>& loads, double x, double& M, double& V) {
    M = 0;
    V = 0;
    for (const tag_HZ_DZ& load : loads) {
        // A load starting exactly at x is left out, so a point load counts only beyond its
        // position.
        if (!(load.x < x)) continue;
        if (load.nType == 1) {
            V -= load.q;
            M -= load.q * (x - load.x);
        } else if (x < load.x + load.len) {
            const double a = x - load.x;
            V -= load.q * a;
            M -= load.q * a * a / 2;
        } else {
            V -= load.q * load.len;
            // A load wholly passed acts at its middle: q = 2 over 1 to 3 gives V = −4 and M = −4 ·
            // (4 − 1 − 1) = −8 at x = 4.
            M -= load.q * load.len * (x - load.x - load.len / 2);
        }
    }
}

void CDiaoZhuangJS6::CalNLKPt(const std::vector<tag_HZ_DZ>& loads) {
    for (tag_KPt_DZ& pt : m_aKPt) {
        // Sampling just before and just after the point puts a reaction there into V2 but not V1,
        // which is the jump the shear diagram shows.
        CalNLAny(loads, pt.x - kSide, pt.M1, pt.V1);
        CalNLAny(loads, pt.x + kSide, pt.M2, pt.V2);
    }
    // The head is a free end, where equilibrium leaves no force or moment; zeroing removes the
    // remainder of the summation.
    if (!m_aKPt.empty()) {
        tag_KPt_DZ& last = m_aKPt.back();
        last.M1 = last.M2 = last.V1 = last.V2 = 0;
    }
}

// Runs one case, in air or in water, and leaves its key points, weight and centre of gravity in
// the members. After a failure it returns 0 with M and V untouched, so callers set them first.
int CDiaoZhuangJS6::CalDZNLOne(CPDQWZhuang* pile, int inWater, double& M, double& V) {
    const double L = pile->GetLength();
    // Written as a negation so that a NaN length is refused too; the upper limit also bounds the
    // number of key points made below.
    if (!(L > 0 && L <= kMaxPileLength)) {
        ShowReactionFailure();
        return 0;
    }
    double* v = m_Param.m_dValue;
    const double theta = (inWater ? v[CDiaoZhuangJS6_Param::kThetaWater] : v[CDiaoZhuangJS6_Param::kThetaAir]) * kDegree;
    const double Lw = inWater ? std::min(v[CDiaoZhuangJS6_Param::kLw], L) : 0.0;

    double W = 0, xc = 0;
    CalZZ(pile, Lw, W, xc);
    m_dW = W;
    m_dXc = xc;
    double R[6];
    // Needs W and xc from CalZZ, and besides R fills m_dDDX and m_dDDY, which are copied into the
    // parameters next.
    if (CalDDFL(W, xc, theta, R) == -1) {
        ShowReactionFailure();
        return 0;
    }
    const int along = inWater ? CDiaoZhuangJS6_Param::kWaterAlong : CDiaoZhuangJS6_Param::kAirAlong;
    const int across = inWater ? CDiaoZhuangJS6_Param::kWaterAcross : CDiaoZhuangJS6_Param::kAirAcross;
    for (int i = 0; i < 4; ++i) {
        v[along + i] = m_dDDX[i];
        v[across + i] = m_dDDY[i];
    }

    std::vector<tag_HZ_DZ> loads;
    // Reactions pull up, hence the minus sign; they are point loads (nType 1) without length.
    for (int i = 0; i < 6; ++i) loads.push_back({1, -R[i], m_Param.P(i + 1), 0});
    FormHZAry(pile, loads, inWater);

    m_aKPt.clear();
    for (int k = 0;; ++k) {
        // Multiplying instead of adding up steps avoids accumulated rounding. L = 1.2 gives 0,
        // 0.5, 1.0 and 1.2; L = 1.0 ends with L itself, not a near-duplicate.
        const double x = k * kKeyStep;
        if (!(x < L - kSame)) {
            m_aKPt.push_back({L});
            break;
        }
        m_aKPt.push_back({x});
    }
    // Both ends of a distributed load become key points, so jumps and kinks fall on a point and
    // not between two.
    for (const tag_HZ_DZ& load : loads) {
        AddKPt({load.x});
        if (load.nType == 0) AddKPt({load.x + load.len});
    }
    CalNLKPt(loads);

    M = 0;
    V = 0;
    // Extremes are sought at key points only, so kKeyStep sets how closely a peak between loads is
    // met.
    for (const tag_KPt_DZ& pt : m_aKPt) {
        KeepLarger(M, pt.M1);
        KeepLarger(M, pt.M2);
        KeepLarger(V, pt.V1);
        KeepLarger(V, pt.V2);
    }
    return 1;
}

int CDiaoZhuangJS6::CalDZNL(CPDQWZhuang* pile, double& M, double& V) {
    double Ma = 0, Va = 0, Mw = 0, Vw = 0;
    CalDZNLOne(pile, 0, Ma, Va);
    CalDZNLOne(pile, 1, Mw, Vw);
    // The sign survives: −50 in air against 40 in water gives −50, and a tie takes the water
    // value. As water runs second, a successful water run is the one DrawNL then shows.
    M = std::fabs(Mw) >= std::fabs(Ma) ? Mw : Ma;
    V = std::fabs(Vw) >= std::fabs(Va) ? Vw : Va;
    return 1;
}

namespace {

using piercalc_hoist::kValueScale;
using piercalc_hoist::Label;

constexpr double kJump = 0.0001;  // smallest jump that is labelled, drawing units

// One diagram over the key points, with before/after values picked by the
// two accessors.
template <class Before, class After>
void DrawDiagram(CBase_SGT& d, const std::vector<tag_KPt_DZ>& pts, Before before, After after) {
    auto line = [&d](double x1, double y1, double x2, double y2) {
        d.Draw_Line(static_cast<float>(x1), static_cast<float>(y1 * kValueScale), static_cast<float>(x2),
                    static_cast<float>(y2 * kValueScale));
    };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const tag_KPt_DZ& a = pts[i];
        const tag_KPt_DZ& b = pts[i + 1];
        d.SetCurColor(2);
        d.Draw_Line(static_cast<float>(a.x), 0, static_cast<float>(b.x), 0);
        d.SetCurColor(0);
        line(a.x, before(a), a.x, after(a));
        line(a.x, after(a), b.x, before(b));
        // The closing vertical is needed for the last point, which is never the left end of a
        // span.
        line(b.x, before(b), b.x, after(b));
        if (std::fabs(after(a) - before(a)) * kValueScale >= kJump) {
            Label(d, a.x, before(a));
            Label(d, a.x, after(a));
        } else if (i > 0) {
            const double value = after(a);
            const double prev = after(pts[i - 1]);
            const double next = before(b);
            // Without a jump, only a strict local peak or dip is labelled, so 3, 5, 5 gets no
            // label at the first 5. The neighbours' values are those facing this point.
            if ((value > prev && value > next) || (value < prev && value < next)) Label(d, a.x, value);
        }
    }
}

}  // namespace

// Draws the key points of the latest run, so a calculation must come first; with none, both
// diagrams stay empty.
int CDiaoZhuangJS6::DrawNL(CBase_SGT* canvas, double x0, double y0) const {
    auto shear = CBase_SGT::NewMemDxf();
    auto moment = CBase_SGT::NewMemDxf();
    DrawDiagram(*shear, m_aKPt, [](const tag_KPt_DZ& p) { return p.V1; }, [](const tag_KPt_DZ& p) { return p.V2; });
    DrawDiagram(*moment, m_aKPt, [](const tag_KPt_DZ& p) { return p.M1; }, [](const tag_KPt_DZ& p) { return p.M2; });
    piercalc_hoist::PlaceDiagrams(canvas, x0, y0, *shear, "剪力图", *moment, "弯矩图");
    return 1;
}
