// Results of a line member: the beam element holding a relative position
// of its line, internal forces (turned along arcs) and displacements
// there, sampled curves, maxima and the two diagrams.

#include <calcframe/base_sgt.h>
#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <numbers>

#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/js_members.h"
#include "elemsolver/drawing_millimetres.h"

namespace {

using elemsolver::kMm;

// Starting value for the maxima, just below zero, so that a maximum of exactly 0 replaces it. A
// member without beam elements returns it unchanged.
constexpr double kSmallest = -1e-300;
// How far beyond an element's ends a point still falls in it.
constexpr double kHoldTolerance = 0.001;
// The station search picks elements near the point before the exact test. A tolerance wider than
// its reach could accept elements the search never offers.
static_assert(kHoldTolerance <= elemsolver::MemberStations::kReach);

// The helpers below treat whatever is not a horizontal beam as a vertical one, so an element must
// pass this test before reaching them.
bool IsBeam(const CFemElement& e) { return e.m_nType == CEleBeamH2D::kType || e.m_nType == CEleBeamV2D::kType; }

double BeamLength(const CFemElement& e) {
    const CFemNode& a = *e.m_nodes[0];
    const CFemNode& b = *e.m_nodes[1];
    return get_dist(a.m_x, a.m_y, b.m_x, b.m_y);
}

// The element's own forces or displacements at distance x from its first
// node.
int ElementForces(CFemElement& e, double* out, double x) {
    if (e.m_nType == CEleBeamH2D::kType) return static_cast<CEleBeamH2D&>(e).GetMidNeiLi(out, x);
    return static_cast<CEleBeamV2D&>(e).GetMidNeiLi(out, x);
}

// The flag matters to the horizontal beam alone; the vertical one has no use for it.
int ElementDisplacements(CFemElement& e, double* out, double x, int flag) {
    if (e.m_nType == CEleBeamH2D::kType) return static_cast<CEleBeamH2D&>(e).GetMidWeiYi(out, x, flag);
    return static_cast<CEleBeamV2D&>(e).GetMidWeiYi(out, x);
}

int ComponentOf(CFemElement& e, int kind) {
    if (e.m_nType == CEleBeamH2D::kType) return static_cast<CEleBeamH2D&>(e).DxfType2NeiLiIndex(kind);
    return static_cast<CEleBeamV2D&>(e).DxfType2NeiLiIndex(kind);
}

}  // namespace

// The parameter t goes in as a position on the line and comes out as a position in the found
// element, measured from that element's first node. On a 6 m line of three 2 m elements, 0.4 is
// the point at 2.4 m and comes back as 0.2 of the second element, or 0.8 if that element runs
// backwards. When 0 is returned t is unchanged.
int CJsLineGouJian::GetFemElement(CFemElement*& element, double& t) {
    element = nullptr;
    if (!m_pJsLine || !m_pJsLine->m_pNode[0] || !m_pJsLine->m_pNode[1]) return 0;
    CJsLine& line = *m_pJsLine;
    const CJsNode& first = *line.m_pNode[0];
    const CJsNode& second = *line.m_pNode[1];
    double px = 0, py = 0;
    if (!line.m_bArc) {
        px = first.m_fx + t * (second.m_fx - first.m_fx);
        py = first.m_fy + t * (second.m_fy - first.m_fy);
    } else {
        // The radius is taken from the centre to the line's first node, so the point lies on the
        // circle through that node.
        const double r = get_dist(line.m_fxc, line.m_fyc, first.m_fx, first.m_fy);
        const double a = line.GetMidAngle(t);
        px = line.m_fxc + r * std::cos(a);
        py = line.m_fyc + r * std::sin(a);
    }
    auto holds = [&](CFemElement& e) {
        if (!IsBeam(e) || e.m_nodes.size() < 2) return false;
        const CFemNode& a = *e.m_nodes[0];
        const CFemNode& b = *e.m_nodes[1];
        const double d1 = get_dist(a.m_x, a.m_y, px, py), d2 = get_dist(b.m_x, b.m_y, px, py);
        const double length = get_dist(a.m_x, a.m_y, b.m_x, b.m_y) + kHoldTolerance;
        // On a straight line the two distances add up to the element's length: 0.5 + 1.5 against
        // 2.001 for a 2 m element. A point on an arc lies off the chord and its distances add up
        // to more, so there each one is compared with the chord length by itself.
        return line.m_bArc ? (length > d1 && length > d2) : (length > d1 + d2);
    };
    CFemElement* e = Stations().First(m_cFemEle, px, py, holds);
    if (e == nullptr) return 0;
    const CFemNode& a = *e->m_nodes[0];
    const CFemNode& b = *e->m_nodes[1];
    double length = get_dist(a.m_x, a.m_y, b.m_x, b.m_y);
    // Guards the division below; the element is reported but still used, with its length taken as
    // 1e-6.
    if (length < 1e-6) {
        tell_js_msg(7, "注意：有限单元[id=%d]的长度过小，可能有错", e->m_nNum);
        length = 1e-6;
    }
    element = e;
    // The tolerance lets this slightly exceed 1: a point 0.0005 beyond the end of a 2 m element
    // gives 1.00025. On arcs it is a ratio of chords, not of arc lengths.
    t = get_dist(a.m_x, a.m_y, px, py) / length;
    return 1;
}

int CJsLineGouJian::GetMidNeiLi(double* out, double t) {
    out[0] = out[1] = out[2] = 0.0;
    CFemElement* e = nullptr;
    // A copy, because GetFemElement overwrites its argument and the arc branch still needs the
    // position on the whole line.
    double local = t;
    if (!GetFemElement(e, local)) return 0;
    const int result = ElementForces(*e, out, local * BeamLength(*e));
    if (m_pJsLine->m_bArc) {
        // The two moment-like values turned from the element's chord to the
        // arc's direction at t.
        const bool horizontal = e->m_nType == CEleBeamH2D::kType;
        // References into the result, so the turn happens in place. The two beam types hold the
        // pair in opposite order; the first value is left as it is.
        double& p = horizontal ? out[1] : out[2];
        double& q = horizontal ? out[2] : out[1];
        // The direction along the arc is the radius angle at t plus a quarter turn.
        const double m = m_pJsLine->GetMidAngle(t) + std::numbers::pi / 2;
        const double length = std::hypot(p, q);
        const double alpha = get_line_angle(0.0, 0.0, p, q);
        const CFemNode& a = *e->m_nodes[0];
        const CFemNode& b = *e->m_nodes[1];
        const double beta = get_line_angle(a.m_x, a.m_y, b.m_x, b.m_y);
        // Only the direction of the pair changes, its length is kept. When the chord already runs
        // along the arc, psi is pi minus alpha, so p changes sign and q does not: (3, 4) becomes
        // (-3, 4).
        const double psi = beta - m + (std::numbers::pi - alpha);
        p = length * std::cos(psi);
        q = length * std::sin(psi);
    }
    return result;
}

int CJsLineGouJian::GetMidWeiYi(double* first, double* second, double t, int flag) {
    *first = 0.0;
    // The second output is optional and may be null; both read 0 when no element holds the
    // position.
    if (second) *second = 0.0;
    CFemElement* e = nullptr;
    if (!GetFemElement(e, t)) return 0;
    double d[6] = {};
    // From here t is the position within the element, as GetFemElement has replaced it.
    const int result = ElementDisplacements(*e, d, t * BeamLength(*e), flag);
    *first = d[0];
    if (second) *second = d[1];
    return result;
}

int CJsLineGouJian::GetCurveNeiLi(int kind, int n, std::vector<float>& pos, std::vector<float>& left,
                                  std::vector<float>& right) {
    if (m_bVirtual || m_cFemEle.empty()) return 0;
    n = std::max(n, 2);
    // The component index is taken from the first element and used for the whole member, which
    // presumes its elements are of one beam type.
    const int c = ComponentOf(*m_cFemEle[0], kind);
    auto value = [&](double t) {
        double out[3] = {};
        GetMidNeiLi(out, t);
        // The clamp keeps an index outside 0 to 2 from reading past the three values.
        return static_cast<float>(out[std::clamp(c, 0, 2)]);
    };
    // For these kinds the two sides are averaged at inner stations, so 5 and 7 both become 6;
    // other kinds keep their jumps. The two ends are never averaged.
    const bool averaged = kind == 6 || kind == 8;
    for (int j = 0; j <= n; ++j) {
        const double t = static_cast<double>(j) / n;
        // Sampling just before and just after the station catches a jump between elements. At the
        // ends one sample falls outside the line: on a 6 m line by 0.06 mm, which adds 0.12 mm to
        // the summed distances and stays within kHoldTolerance.
        const float before = value(t - 0.00001), after = value(t + 0.00001);
        pos.push_back(static_cast<float>(t));
        if (averaged && j > 0 && j < n) {
            left.push_back((before + after) / 2);
            right.push_back((before + after) / 2);
        } else {
            left.push_back(before);
            right.push_back(after);
        }
    }
    return 1;
}

// Here n counts the positions in t, whereas in GetCurveNeiLi it counts intervals. A position held
// by no element gives zeros and does not stop the curve.
int CJsLineGouJian::GetCurveWeiYi(int n, double* t, double* first, double* second) {
    if (m_bVirtual) return 0;
    for (int i = 0; i < n; ++i) GetMidWeiYi(&first[i], second ? &second[i] : nullptr, t[i], 0);
    return 1;
}

double CJsLineGouJian::GetMaxDisp() {
    double largest = kSmallest;
    for (CFemElement* e : m_cFemEle) largest = std::max(largest, e->GetMaxDisp());
    return largest;
}

// Elements other than the two beam types are passed over, since the maximum is asked of the
// concrete class.
double CJsLineGouJian::GetMaxNeiLi(int component) {
    double largest = kSmallest;
    for (CFemElement* e : m_cFemEle) {
        if (e->m_nType == CEleBeamH2D::kType) largest = std::max(largest, static_cast<CEleBeamH2D*>(e)->GetMaxNeiLi(component));
        if (e->m_nType == CEleBeamV2D::kType) largest = std::max(largest, static_cast<CEleBeamV2D*>(e)->GetMaxNeiLi(component));
    }
    return largest;
}

// The array params needs two entries; both are handed on to the drawing helpers.
int CJsLineGouJian::DrawNeiLi(int kind, CBase_SGT* sgt, float* params) {
    if (m_bVirtual || !m_pJsLine) return 0;
    std::vector<float> pos, left, right;
    GetCurveNeiLi(kind, 20, pos, left, right);
    CJsLine& line = *m_pJsLine;
    double xs[2] = {line.m_pNode[0]->m_fx, line.m_pNode[1]->m_fx};
    double ys[2] = {line.m_pNode[0]->m_fy, line.m_pNode[1]->m_fy};
    sgt->Draw_Line(static_cast<float>(xs[0]) * kMm, static_cast<float>(ys[0]) * kMm, static_cast<float>(xs[1]) * kMm,
                   static_cast<float>(ys[1]) * kMm, 1.0f);
    sgt->SetCurColor("2");
    const float sign = kind == 7 ? -1.0f : 1.0f;
    if (!line.m_bArc) {
        const auto length = static_cast<float>(line.GetLength());
        // The straight helper gets distances along the line, the arc helper the relative positions
        // unchanged: 0.5 on a 6 m line becomes 3.
        for (float& p : pos) p *= length;
        DrawOne2DNeiLi(xs, ys, params[0], sgt, pos, left, right, sign, params[1]);
    } else {
        // The sign is the reverse of the straight case, so kind 7 is passed as +1 here and the
        // others as -1.
        DrawOne2DNeiLiOnArc(xs, ys, line.m_fxc, line.m_fyc, params[0], sgt, pos, left, right, -sign, params[1]);
    }
    return 1;
}

// The first entry of params magnifies the displacements, the second is the text height in metres.
// With flag set the first displacement is plotted across the line; without it the two
// displacements are taken as the x and y parts.
int CJsLineGouJian::DrawWeiYi(CBase_SGT* sgt, double* params, int flag) {
    if (m_bVirtual || !m_pJsLine) return 0;
    constexpr int kIntervals = 20;
    double t[kIntervals + 1], f[kIntervals + 1], g[kIntervals + 1];
    for (int i = 0; i <= kIntervals; ++i) t[i] = static_cast<double>(i) / kIntervals;
    // The count passed is of points, one more than the intervals, and matches the size of the
    // arrays.
    GetCurveWeiYi(kIntervals + 1, t, f, g);
    CJsLine& line = *m_pJsLine;
    double xs[2] = {line.m_pNode[0]->m_fx, line.m_pNode[1]->m_fx};
    double ys[2] = {line.m_pNode[0]->m_fy, line.m_pNode[1]->m_fy};
    sgt->SetCurColor("2");
    sgt->Draw_Line(static_cast<float>(xs[0]) * kMm, static_cast<float>(ys[0]) * kMm, static_cast<float>(xs[1]) * kMm,
                   static_cast<float>(ys[1]) * kMm, 1.0f);
    if (line.m_bArc) {
        std::vector<float> stations, first, second;
        for (int i = 0; i <= kIntervals; ++i) {
            stations.push_back(static_cast<float>(t[i]));
            first.push_back(static_cast<float>(f[i] * 1000));
            // With flag set both sides of the arc diagram show the same displacement, otherwise
            // one each. Values go over in millimetres, so 0.002 is passed as 2.
            second.push_back(static_cast<float>((flag ? f[i] : g[i]) * 1000));
        }
        DrawOne2DNeiLiOnArc(xs, ys, line.m_fxc, line.m_fyc, static_cast<float>(params[0]), sgt, stations, first, second,
                            -1.0f, static_cast<float>(params[1] * 1000));
        return 1;
    }
    const double u = get_line_angle(xs[0], ys[0], xs[1], ys[1]);
    const double length = line.GetLength();
    double bx[kIntervals + 1], by[kIntervals + 1], dx[kIntervals + 1], dy[kIntervals + 1];
    for (int i = 0; i <= kIntervals; ++i) {
        bx[i] = xs[0] + t[i] * length * std::cos(u);
        by[i] = ys[0] + t[i] * length * std::sin(u);
        if (flag) {
            // For a line along +x, a displacement of 0.002 magnified by 100 moves the point 0.2
            // towards +y, which is 200 on the canvas.
            dx[i] = bx[i] + params[0] * f[i] * std::cos(u + std::numbers::pi / 2);
            dy[i] = by[i] + params[0] * f[i] * std::sin(u + std::numbers::pi / 2);
        } else {
            dx[i] = bx[i] + params[0] * f[i];
            dy[i] = by[i] + params[0] * g[i];
        }
    }
    auto line1000 = [&](double x1, double y1, double x2, double y2) {
        sgt->Draw_Line(static_cast<float>(x1 * kMm), static_cast<float>(y1 * kMm), static_cast<float>(x2 * kMm),
                       static_cast<float>(y2 * kMm), 1.0f);
    };
    for (int i = 0; i < kIntervals; ++i) {
        line1000(dx[i], dy[i], dx[i + 1], dy[i + 1]);
        // The first and last plotted points are joined to their base points, which closes the
        // outline against the line.
        if (i == 0) line1000(bx[0], by[0], dx[0], dy[0]);
        if (i == kIntervals - 1) line1000(bx[kIntervals], by[kIntervals], dx[kIntervals], dy[kIntervals]);
        tell_js_msg(7, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", bx[i], by[i], dx[i], dy[i], dx[i + 1], dy[i + 1]);
    }
    const double height = params[1] * 1000;
    // Labels are left out unless the text is higher than 1 mm, so a height of zero switches them
    // off.
    if (height > 1) {
        auto label = [&](double x, double y, const char* format, double value) {
            char text[64];
            std::snprintf(text, sizeof text, format, value);
            sgt->Draw_Text(static_cast<float>(x * kMm), static_cast<float>(y * kMm), static_cast<float>(height), 0.0f,
                           text);
        };
        label(bx[0], by[0], "%.2f", f[0] * 1000);
        // Index 10 is the middle of the 20 intervals and has to follow kIntervals if that changes.
        // The labels show the first displacement in millimetres, without the drawing's
        // magnification.
        label(bx[10], by[10], "%.2f", f[10] * 1000);
        label(xs[1], ys[1], "%.1f", f[kIntervals] * 1000);
    }
    return 1;
}
