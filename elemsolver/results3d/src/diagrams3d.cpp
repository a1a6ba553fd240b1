// Result diagrams of the 3D driver in a 3D canvas: shell forces and
// displacements along a segment or a section drawn in space beside it,
// and a line member's forces laid out as a beam along x or as a column
// along y from its start. The drawing is in thousandths of the model's
// metres.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "calcframe/dxf_3d.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/fem_easy3d.h"
#include "results3d_geometry.h"

using namespace elemsolver::results3d;

// Draws value curves beside a base line in a 3D canvas. The section methods refresh the combined
// results, collect members for the given lines and pass the first line's ends to DrawNeiLi or
// DrawWeiYi, which sample a curve, scale it to the segment and draw it through SegmentDiagram and
// DrawSegmentCurve. Line members take another path: DrawBeamNeiLi and DrawColumnNeiLi hand ready
// values to MemberDiagram and differ in axes and sign. Points stay in model units until they are
// passed through D for drawing.
void elemsolver::results3d::Line(CDXF_3D* dxf, const double* a, const double* b) {
    dxf->Draw_Line(D(a[0]), D(a[1]), D(a[2]), D(b[0]), D(b[1]), D(b[2]), 1.0f);
}

// The format must take exactly one double; text beyond 63 characters is cut.
std::string elemsolver::results3d::Format(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

namespace {

// A diagram beside a segment: base points along it, ordinate points turned
// from its direction angles by a quarter turn (positive for forces).
struct SegmentDiagram {
    // `angle` holds the angles to the three axes, `turn` is added to each of them for the
    // ordinates, and k turns a value into a model length. With k left at 0 the ordinates fall on
    // the base line.
    double p0[3], L, angle[3], turn, k = 0.0;
    void Base(double t, double* b) const {
        for (int i = 0; i < 3; ++i) b[i] = p0[i] + std::cos(angle[i]) * t * L;
    }
    void Ordinate(double t, double v, double* q) const {
        Base(t, q);
        // Along +x the angles are 0, 90 and 90 degrees. A turn of +90 makes them 90, 180, 180, so
        // a positive value goes towards -y and -z; a turn of -90 sends it towards +y and +z.
        for (int i = 0; i < 3; ++i) q[i] += std::cos(angle[i] + turn) * v * k;
    }
};

double LargestMagnitude(const std::vector<float>& values) {
    double m = 0.0;
    for (float v : values) m = std::max(m, std::fabs(static_cast<double>(v)));
    return m;
}

// Whether values[i] is strictly below (or, when asked, strictly above)
// each of its `reach` neighbours on both sides.
bool Extreme(const std::vector<float>& values, int i, int reach, bool maxima) {
    // There is no bounds check: i - reach and i + reach must lie inside the values, which the
    // callers' index limits ensure. Equal neighbours rule a point out, so a flat stretch gets no
    // label.
    bool lower = true, higher = true;
    for (int j = i - reach; j <= i + reach; ++j) {
        if (j == i) continue;
        if (!(values[i] < values[j])) lower = false;
        if (!(values[i] > values[j])) higher = false;
    }
    return lower || (maxima && higher);
}

// The curve of the values over the segment: closing ordinates and labels at
// both ends, the curve, its hatching to the base line, and labels where
// labelHere(i, count) says.
template <class Label, class LabelHere>
void DrawSegmentCurve(CDXF_3D* dxf, const SegmentDiagram& g, const std::vector<float>& t,
                      const std::vector<float>& v, Label label, LabelHere labelHere) {
    dxf->SetCurColor("1");
    // The shorter list rules. A kind that SelectaY does not know leaves the values empty, and then
    // no curve is drawn.
    const int N = static_cast<int>(std::min(t.size(), v.size()));
    for (int i = 0; i + 1 < N; ++i) {
        double b[3], q[3], b1[3], q1[3];
        g.Base(t[i], b), g.Ordinate(t[i], v[i], q);
        g.Base(t[i + 1], b1), g.Ordinate(t[i + 1], v[i + 1], q1);
        if (i == 0) {
            Line(dxf, q, b);
            label(0);
        }
        if (i == N - 2) {
            Line(dxf, q1, b1);
            label(i + 1);
        }
        Line(dxf, q, q1);
        // Closes the interval at its far end; the near end was drawn by the interval before, or by
        // the i == 0 branch.
        Line(dxf, b1, q1);
        if (labelHere(i, N)) label(i);
    }
}


}  // namespace

int CFemEasy3D::Get_Line_Angle3D(double* angles, double x0, double y0, double z0, double x1, double y1, double z1) {
    const double L = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0));
    double d[3] = {0.0, 0.0, 0.0};
    if (L > 0.0) d[0] = (x1 - x0) / L, d[1] = (y1 - y0) / L, d[2] = (z1 - z0) / L;
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Rounding can carry a cosine just past 1, where acos gives NaN; the clamp prevents it.
    for (int i = 0; i < 3; ++i) angles[i] = std::acos(std::clamp(Get_vector_dot_vector(d, axes[i]), -1.0, 1.0));
    return 1;
}

// Appends to `out` without clearing it. The kinds map to c0 to c7 in the order GetCurrentChangNo
// uses for its slots. An unknown kind adds nothing and still returns 1.
int CFemEasy3D::SelectaY(int kind, std::vector<float>& out, std::vector<float>& c0, std::vector<float>& c1,
                         std::vector<float>& c2, std::vector<float>& c3, std::vector<float>& c4,
                         std::vector<float>& c5, std::vector<float>& c6, std::vector<float>& c7,
                         std::vector<float>& reaction) {
    std::vector<float>* selected = nullptr;
    switch (kind) {
    case 7: selected = &c0; break;
    case 9: selected = &c1; break;
    case 6: selected = &c2; break;
    case 19: selected = &c3; break;
    case 20: selected = &c4; break;
    case 12: selected = &c5; break;
    case 13: selected = &c6; break;
    case 14: selected = &c7; break;
    case 15: selected = &reaction; break;
    default: return 1;
    }
    for (std::size_t i = 0; i < c0.size() && i < selected->size(); ++i) out.push_back((*selected)[i]);
    return 1;
}

int CFemEasy3D::DrawNeiLi(int domainId, int kind, double* X, double* Y, double* Z, double scale, CDXF_3D* dxf,
                          std::vector<CJsMianGouJian3D*>* members) {
    std::vector<float> t, c[8], r, v;
    GetCurveNeiLi(domainId, 40, X[0], Y[0], Z[0], X[1], Y[1], Z[1], t, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                  c[7], r, members);
    SelectaY(kind, v, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], r);
    SegmentDiagram g{{X[0], Y[0], Z[0]}, get_dist(X[0], Y[0], Z[0], X[1], Y[1], Z[1]), {}, std::numbers::pi / 2};
    Get_Line_Angle3D(g.angle, X[0], Y[0], Z[0], X[1], Y[1], Z[1]);
    const double p1[3] = {X[1], Y[1], Z[1]};
    Line(dxf, g.p0, p1);
    const double vmax = LargestMagnitude(v);
    // The largest value gets an ordinate factor of a tenth of the length times scale: with scale
    // 1, length 20 and a peak of 50000, k is 0.00004 and the peak reaches 2. Values below 0.00001
    // throughout give k = 0, which avoids dividing by nearly nothing.
    g.k = vmax < 1e-5 ? 0.0 : scale * g.L / vmax / 10.0;
    auto label = [&](int i) {
        double q[3];
        g.Ordinate(t[i], v[i], q);
        dxf->SetCurColor("2");
        dxf->Draw_Text(D(q[0]), D(q[1]), D(q[2]), 500.0f, 0.0f, Format("%.1f", v[i] / 1000.0));
        dxf->SetCurColor("1");
    };
    // Keeps i at 6 or more and at N - 8 or less, so the five neighbours on both sides exist and
    // the labels stay clear of those at the ends.
    DrawSegmentCurve(dxf, g, t, v, label, [&](int i, int N) { return 5 < i && i < (N - 1) - 6 && Extreme(v, i, 5, true); });
    return 1;
}

int CFemEasy3D::DrawWeiYi(int kind, double* X, double* Y, double* Z, double scale, CDXF_3D* dxf,
                          std::vector<CJsMianGouJian3D*>* members, int n) {
    std::vector<float> t, v;
    GetCurveWeiYiNew(kind, n, X[0], Y[0], Z[0], X[1], Y[1], Z[1], t, v, members);
    // Turned the opposite way from DrawNeiLi, so a positive displacement falls on the other side
    // from a positive force.
    SegmentDiagram g{{X[0], Y[0], Z[0]}, get_dist(X[0], Y[0], Z[0], X[1], Y[1], Z[1]), {}, -std::numbers::pi / 2};
    Get_Line_Angle3D(g.angle, X[0], Y[0], Z[0], X[1], Y[1], Z[1]);
    const double vmax = LargestMagnitude(v);
    g.k = vmax < 1e-5 ? 0.0 : scale * g.L / vmax / 10.0;
    const double p1[3] = {X[1], Y[1], Z[1]};
    Line(dxf, g.p0, p1);
    auto label = [&](int i) {
        double q[3];
        g.Ordinate(t[i], v[i], q);
        dxf->SetCurColor("2");
        // The shift of 1000 comes after the conversion, so it is in drawing units.
        dxf->Draw_Text(D(q[0]), D(q[1]) - 1000.0f, D(q[2]), 1000.0f, 0.0f, Format("%.1f", v[i] * 1000.0));
        dxf->SetCurColor("1");
    };
    // With `false` for maxima, strict minima alone are labelled between the ends.
    DrawSegmentCurve(dxf, g, t, v, label, [&](int i, int N) { return 4 < i && i < N - 6 && Extreme(v, i, 4, false); });
    return 1;
}

// The combined results are refreshed before the curve is sampled from them. The members come from
// the whole list of lines, but the segment is that of the first line; without members nothing is
// drawn and the result is 0.
int CFemEasy3D::Draw_SectionForce(int kind, CDXF_3D* dxf, int, std::vector<CJsLine3D*>* lines, int*) {
    RefreshCombinedResults();
    std::vector<CJsMianGouJian3D*> found = SectionMembers(*this, lines, kNoForceMember);
    if (found.empty()) return 0;
    const CJsLine3D* first = lines->front();
    double X[2] = {first->m_pNode[0]->m_fx, first->m_pNode[1]->m_fx};
    double Y[2] = {first->m_pNode[0]->m_fy, first->m_pNode[1]->m_fy};
    double Z[2] = {first->m_pNode[0]->m_fz, first->m_pNode[1]->m_fz};
    DrawNeiLi(-1, kind, X, Y, Z, dxf->m_fScale, dxf, &found);
    return 1;
}

int CFemEasy3D::Draw_SectionDisp(int kind, CDXF_3D* dxf, int, std::vector<CJsLine3D*>* lines, int*, int n) {
    RefreshCombinedResults();
    std::vector<CJsMianGouJian3D*> found = SectionMembers(*this, lines, kNoDispMember);
    if (found.empty()) return 0;
    const CJsLine3D* first = lines->front();
    double X[2] = {first->m_pNode[0]->m_fx, first->m_pNode[1]->m_fx};
    double Y[2] = {first->m_pNode[0]->m_fy, first->m_pNode[1]->m_fy};
    double Z[2] = {first->m_pNode[0]->m_fz, first->m_pNode[1]->m_fz};
    DrawWeiYi(kind, X, Y, Z, dxf->m_fScale, dxf, &found, n);
    return 1;
}

namespace {

// A line member's diagram laid out from its start S: `along` is the axis
// of the layout (0 x, 1 y), `across` the axis of the ordinates and `sign`
// their direction.
int MemberDiagram(CDXF_3D* dxf, CJsLineGouJian3D* member, const double* t, const double* endValue,
                  const double* startValue, double scale, double textHeight, int count, int along, int across,
                  double sign, bool baseOnly, bool markSetting) {
    CJsLine3D* line = member->m_pJsLine;
    const double S[3] = {line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy, line->m_pNode[0]->m_fz};
    const double L = line->GetLength();
    // The layout uses the line's length, not its direction, so a sloping member is drawn straight
    // along the axis. For a beam, scale 0.001 and value 5000 put the point 5 below the base line.
    auto at = [&](double fraction, double value, double* p) {
        for (int i = 0; i < 3; ++i) p[i] = S[i];
        p[along] += L * fraction;
        p[across] += sign * scale * value;
    };
    double end[3];
    at(1.0, 0.0, end);
    dxf->SetCurColor("2");
    Line(dxf, S, end);
    // This early return still leaves the base line drawn; the value arrays are not read.
    if (baseOnly) return 1;
    dxf->SetCurColor("1");
    auto label = [&](double fraction, double value) {
        double p[3];
        at(fraction, value, p);
        dxf->Draw_Text(D(p[0]), D(p[1]), D(p[2]), static_cast<float>(textHeight), 0.0f,
                       Format("%.2f", value / 1000.0));
    };
    // Every station has two values, so a jump can be shown: an interval runs from startValue[i] to
    // endValue[i + 1], and both ordinates are drawn at station i + 1. The arrays need `count`
    // entries, though endValue[0] is not read.
    for (int i = 0; i + 1 < count; ++i) {
        double P1[3], C[3], C1[3], A1[3];
        at(t[i], startValue[i], C);
        at(t[i + 1], 0.0, P1);
        at(t[i + 1], startValue[i + 1], C1);
        at(t[i + 1], endValue[i + 1], A1);
        if (i == 0) {
            double P0[3];
            at(t[0], 0.0, P0);
            Line(dxf, C, P0);
        }
        Line(dxf, C, A1);
        Line(dxf, P1, C1);
        Line(dxf, P1, A1);
        if (markSetting) dxf->m_fSetting = 1.0f;
        // A text height of 1 or less turns the labels off.
        if (textHeight > 1) {
            // With 21 stations the labels fall at stations 0 and 10, and the end label is added in
            // interval 19 from endValue[20].
            if (i == 0 || i == (count - 1) / 2) label(t[i], startValue[i]);
            if (i == count - 2) label(1.0, endValue[count - 1]);
        }
    }
    return 1;
}

}  // namespace

// Runs along x with positive values towards -y.
int CFemEasy3D::DrawBeamNeiLi(CDXF_3D* dxf, CJsLineGouJian3D* member, double* t, double* endValue,
                              double* startValue, double scale, double textHeight, int count) {
    return MemberDiagram(dxf, member, t, endValue, startValue, scale, textHeight, count, 0, 1, -1.0, false, true);
}

// Runs along y with positive values towards +x. A line whose m_nLineType is not 0 gets its base
// line alone.
int CFemEasy3D::DrawColumnNeiLi(CDXF_3D* dxf, CJsLineGouJian3D* member, double* t, double* endValue,
                                double* startValue, double scale, double textHeight, int count) {
    return MemberDiagram(dxf, member, t, endValue, startValue, scale, textHeight, count, 1, 0, 1.0,
                         member->m_pJsLine->m_nLineType != 0, false);
}
