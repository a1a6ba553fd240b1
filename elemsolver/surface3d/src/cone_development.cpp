// Development of truncated cones and cones into a fan about the apex, and
// the way back: the parallel circle of the developed radius, the generator
// of the developed angle, and where the two meet.

#include <algorithm>
#include <cmath>
#include <vector>

#include "calcframe/geo_measure.h"
#include "calcframe/numerics/linear_solvers.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/js_objects3d.h"
#include "elemsolver/space3d_helpers.h"
#include "elemsolver/surface3d.h"
#include "surface_math.h"

namespace elemsolver::surface3d::cone {

// Lays the boundary of a cone or truncated cone flat around its apex and takes a flat point back
// to the surface. GetYuanTaiUnroll has GetUnrollInfo fill a record and the developed fields of the
// curved lines, builds a frame, and passes both through GetUnrollPoint to GetxyzCur, which writes
// m_fUnrollPt of the nodes. GetYuanTaiRoll turns the distance from the apex into a parallel circle
// and the angle about it into a generator, then intersects them. It reads those developed fields
// and points, so the development has to run first.
constexpr int kGen1Start = 0, kGen1End = 3, kSmallCenter = 17, kGenID = 22, kBigCircleID = 23, kApex = 25;

// Type 0 is the straight line; every other type counts as curved here.
bool Curved(const CJsLine3D* line) { return line->m_nLineType != 0; }

// The curved lines, from the last to the first when the first line is curved.
std::vector<CJsLine3D*> CurvedInVisitOrder(const CJsDomain3D& d) {
    std::vector<CJsLine3D*> lines;
    for (CJsLine3D* line : d.m_cLine)
        if (Curved(line)) lines.push_back(line);
    // The order matters to the callers: GetUnrollR lets a later line overwrite an earlier one, and
    // GetYuantai_P0_Circle takes the first and the last line as its two circles. With lines arc A,
    // generator, arc B, generator the visit is B, A; with a generator in front it is A, B.
    if (!d.m_cLine.empty() && Curved(d.m_cLine.front())) std::reverse(lines.begin(), lines.end());
    return lines;
}

// The id alone does not decide: the line must also be of the wanted kind and have both nodes, so
// callers may use m_pNode of the result without a test. They must test for nullptr.
CJsLine3D* LineByID(const CJsDomain3D& d, int id, bool curved) {
    for (CJsLine3D* line : d.m_cLine)
        if (line->m_nID == id && Curved(line) == curved && line->m_pNode[0] && line->m_pNode[1]) return line;
    return nullptr;
}

// The big arc's end that is an end of the first generator.
const CJsNode3D* GeneratorEnd(const double* rec, const CJsLine3D& big, double tol) {
    const V3 start = FromArray(rec + kGen1Start), end = FromArray(rec + kGen1End);
    const CJsNode3D* e = big.m_pNode[0];
    // Only the first node is compared with the generator; the second is returned when that fails,
    // without a comparison of its own.
    return Near(At(e), start, tol) || Near(At(e), end, tol) ? e : big.m_pNode[1];
}

}  // namespace elemsolver::surface3d::cone

// Writes to out[0] the developed radius of the arc that has p as an end, and to out[1] that of the
// arc that does not. With arcs of 4 and 10 and p on the smaller one, the result is 4, 10.
int CJsDomain3D::GetUnrollR(double* p, double* out) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    out[0] = out[1] = 0.0;  // both entries are read by the caller
    const V3 P = FromArray(p);
    for (const CJsLine3D* line : CurvedInVisitOrder(*this)) {
        if (!line->m_pNode[0] || !line->m_pNode[1]) continue;
        // A cone has one arc. An end of it gives its radius and 0, while a point off its ends is
        // taken as the apex and gives 0 and the radius.
        if (Near(P, At(line->m_pNode[0]), m_fTol) || Near(P, At(line->m_pNode[1]), m_fTol))
            out[0] = line->m_fUnrollR;
        else if (m_nDomainType == 3)
            out[0] = 0.0, out[1] = line->m_fUnrollR;  // the apex
        else
            out[1] = line->m_fUnrollR;
    }
    return 1;
}

// Finds which end of the first generator lies nearer the apex and the two developed radii, then
// leaves the placing to GetxyzCur. Flag 1 means that the generator starts at the narrow end.
int CJsDomain3D::GetUnrollPoint(double* rec, double* frame, double* unused) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    int flag = 0;
    const V3 start = FromArray(rec + kGen1Start);
    if (m_nDomainType == 3) {
        const V3 apex = FromArray(rec + kSmallCenter);
        flag = std::fabs(start.x - apex.x) < m_fTol && std::fabs(start.y - apex.y) < m_fTol &&
                       std::fabs(start.z - apex.z) < m_fTol
                   ? 1
                   : 0;
    } else {
        double radii[2];
        GetUnrollR(rec + kGen1Start, radii);
        // Start radius 4 against 10 gives flag 1, 10 against 4 gives flag 0.
        flag = radii[0] < radii[1] ? 1 : 0;
    }
    double ra = 1e300, rb = 0.0;
    for (const CJsLine3D* line : m_cLine)
        if (Curved(line)) ra = std::min(ra, line->m_fUnrollR), rb = std::max(rb, line->m_fUnrollR);
    // A cone's only arc would make both radii equal, so the inner one is set to 0 for the apex.
    // The same happens with no curved line, when ra still holds its 1e300 start value.
    if (m_nDomainType == 3 || ra > rb) ra = 0.0;
    return GetxyzCur(flag, ra, rb, frame, unused, rec, nullptr);
}

// The frame holds three axes in its first nine entries and the apex, in local coordinates, in the
// next three. The first generator stays where it is in space, and the far end of each arc is swung
// into the plane around the apex.
int CJsDomain3D::GetxyzCur(int flag, double ra, double rb, double* frame, double*, double* rec, double*) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    const V3 a = FromArray(frame + 9);
    const V3 start = FromArray(rec + kGen1Start), end = FromArray(rec + kGen1End);
    // The apex is no end of the arc, so the loop over arcs below would not reach it. All nodes
    // first get their own position, and the arc ends are then overwritten.
    if (m_nDomainType == 3)
        for (const CJsLine3D* line : m_cLine)
            for (CJsNode3D* n : line->m_pNode)
                if (n) ToArray(At(n), n->m_fUnrollPt);
    // The known node lies on the first generator and keeps its position; the other is put at
    // radius r from the apex, at an angle counted from the local x axis.
    auto place = [&](CJsNode3D* known, CJsNode3D* other, double r, double angle) {
        ToArray(At(known), known->m_fUnrollPt);
        ToArray(ToGlobal(frame, {a.x + r * std::cos(angle), a.y + r * std::sin(angle), a.z}), other->m_fUnrollPt);
    };
    for (const CJsLine3D* line : m_cLine) {
        if (!Curved(line) || !line->m_pNode[0] || !line->m_pNode[1]) continue;
        CJsNode3D* N1 = line->m_pNode[0];
        CJsNode3D* N2 = line->m_pNode[1];
        const double phi = line->m_fUnrollAngle;
        // Flag 0 turns counter-clockwise from the generator, flag 1 clockwise.
        const double turned = flag ? kPi / 2 - phi : phi - kPi / 2;
        const double atStart = flag ? ra : rb, atEnd = flag ? rb : ra;
        struct Case {
            CJsNode3D* known;
            CJsNode3D* other;
            V3 at;
            double r;
            const char* message;
        };
        // Either node of an arc may be the one on the generator, and the arc may sit at the
        // generator's start or end, which makes four pairings. The radius goes with the
        // generator's end, not with the node order.
        const Case cases[] = {{N1, N2, start, atStart, "展开顺时针了"},
                              {N2, N1, start, atStart, "曲面展开顺时针了，请检查模型输入"},
                              {N1, N2, end, atEnd, "曲面展开顺时针了，请检查模型输入"},
                              {N2, N1, end, atEnd, "曲面展开顺时针了，请检查模型输入"}};
        for (const Case& c : cases) {
            if (!Near(At(c.known), c.at, m_fTol)) continue;
            place(c.known, c.other, c.r, turned);
            if (flag) tell_js_msg(6, "%s", c.message);
        }
    }
    return 1;
}

// Distance of the developed point from the apex, which is its slant distance on the surface. Any
// curved line would do, because GetUnrollInfo gives them all the same m_fUnrollCenter. Without
// curved lines it is 0.
double CJsDomain3D::GetYuantaiDist_P0_OU(double x, double y, double z) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    const std::vector<CJsLine3D*> lines = CurvedInVisitOrder(*this);
    if (lines.empty()) return 0.0;
    return Dist({x, y, z}, FromArray(lines.front()->m_fUnrollCenter));
}

// Writes the centre of the parallel circle to out[0..2], the unit axis to out[3..5] and the radius
// to out[6]. It reads m_fUnrollR and m_fUnrollCenter as they stand and does not refresh them.
int CJsDomain3D::GetYuantai_P0_Circle(double* out, double x, double y, double z) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    const double rho = GetYuantaiDist_P0_OU(x, y, z);
    const CJsLine3D* first = nullptr;
    double rs = 0, rsd = 0, rbig = 0, rbd = 0;
    V3 Cs, Cb, D;
    for (const CJsLine3D* line : CurvedInVisitOrder(*this)) {
        if (!first) {
            if (line->m_fR < 1e-6) continue;
            first = line;
            rs = line->m_fR, rsd = line->m_fUnrollR, Cs = FromArray(line->m_fCenter), D = FromArray(line->m_fUnrollCenter);
        }
        rbig = line->m_fR, rbd = line->m_fUnrollR, Cb = FromArray(line->m_fCenter);
    }
    if (!first) return 0;
    // For a cone the apex takes the place of the second circle, with radius 0. The next line then
    // swaps the radii so that rbig belongs to the arc.
    if (m_nDomainType == 3) rbig = 0.0, rbd = 0.0, Cb = D;
    if (rbig < rs) std::swap(rbig, rs), std::swap(rbd, rsd);
    V3 n, towards;
    if (!UnitOf(Cs - Cb, n) || !UnitOf(Cs - D, towards) || !(rbd > kTiny)) return 0;
    const double h = Dist(Cs, Cb);
    // Projects the slant distance onto the axis. A cone of radius 3 and height 4 has slant 5, so
    // rho = 2.5 gives along = 2.5 * 4 / 5 = 2.
    const double along = rho * h / std::hypot(h, rbig - rs);
    ToArray(D + along * towards, out);
    ToArray(n, out + 3);
    // Radius over developed radius is the sine of the half angle at the apex; the bound of 1 keeps
    // rounding from leaving the domain of asin. For the same cone asin(3 / 5) has tangent 0.75, so
    // along = 2 gives radius 1.5.
    out[6] = std::tan(std::asin(std::min(1.0, rbig / rbd))) * along;
    return 1;
}

// Angle about the apex from the big arc's end on the first generator to the point, measured in the
// development frame. It also refreshes m_fLocalPt of every node. A missing big arc gives 0 as
// well, so the caller looks the arc up again.
double CJsDomain3D::GetYuantaiMuxian_P0_Angle(double x, double y, double z, double* rec, double* frame) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    for (CJsNode3D* n : m_cNode) {
        const V3 local = ToLocal(frame, UnrollPt(n));
        n->m_fLocalPt[0] = local.x, n->m_fLocalPt[1] = local.y;
    }
    const CJsLine3D* big = LineByID(*this, static_cast<int>(rec[kBigCircleID] + m_fTol), true);
    if (!big) return 0.0;
    const CJsNode3D* E = GeneratorEnd(rec, *big, m_fTol);
    const V3 D = ToLocal(frame, FromArray(big->m_fUnrollCenter));
    const V3 P = ToLocal(frame, {x, y, z});
    const V3 e = ToLocal(frame, UnrollPt(E));
    auto polar = [&](V3 to) {
        const double angle = get_line_angle(D.x, D.y, to.x, to.y);
        // A direction just below the x axis may come back as almost a full turn; it is folded to 0
        // so that a point on the axis does not differ by 2 pi.
        return std::fabs(angle - 2 * kPi) < m_fTol ? 0.0 : angle;
    };
    return polar(P) - polar(e);
}

// Finds where the point's generator meets the big circle, by carrying the share of the developed
// angle over to the real arc. GetUnrollInfo must come before the frame, which needs the record and
// the developed angle.
int CJsDomain3D::GetYuantaiMuxian_P0(double* out, double x, double y, double z) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone;
    double rec[28] = {}, frame[9];
    if (!GetUnrollInfo(rec) || !GetYuantaiDomainLamda(rec, frame)) return 0;
    double theta = GetYuantaiMuxian_P0_Angle(x, y, z, rec, frame);
    if (std::fabs(theta - 2 * kPi) < 0.1 * m_fTol) theta = 0.0;
    const CJsLine3D* big = LineByID(*this, static_cast<int>(rec[kBigCircleID] + m_fTol), true);
    if (!big) return 0;
    const CJsNode3D* N1 = big->m_pNode[0];
    const CJsNode3D* N2 = big->m_pNode[1];
    bool inLoop = false;
    // Looks for N1 followed directly by N2 in the node loop, with the last node followed by the
    // first. This decides which end of the arc is taken as S.
    for (std::size_t i = 0; i < m_cNode.size(); ++i)
        if (m_cNode[i]->m_nID == N1->m_nID && m_cNode[(i + 1) % m_cNode.size()]->m_nID == N2->m_nID) inLoop = true;
    V3 Cs = FromArray(rec + kSmallCenter);
    if (m_nDomainType != 3)
        for (const CJsLine3D* line : m_cLine)
            if (Curved(line) && line != big) Cs = FromArray(line->m_fCenter);
    const V3 C = FromArray(big->m_fCenter);
    const V3 S = At(inLoop ? N1 : N2);
    V3 w, u;
    if (!UnitOf(C - Cs, w) || !UnitOf(S - C, u) || !(big->m_fUnrollAngle > kTiny)) return 0;
    const V3 v = Cross(w, u);
    // Point of the big circle at a signed angle from S, positive from u towards v: angle 0 gives S
    // itself.
    auto onArc = [&](double angle) { return C + (big->m_fR * std::cos(angle)) * u + (big->m_fR * std::sin(angle)) * v; };
    // The developed angle counts from the big arc's end on the first
    // generator; when S is the other end the fraction counts back from it.
    // The arc turns from S about w towards its other end.
    const V3 other = At(inLoop ? N2 : N1);
    const bool fromGeneratorEnd = Near(S, At(GeneratorEnd(rec, *big, m_fTol)), m_fTol);
    // With theta = 0.5 and a developed angle of 2 the share is 0.25; counted from the other end it
    // becomes 0.75.
    double t = theta / big->m_fUnrollAngle;
    if (!fromGeneratorEnd) t = 1.0 - t;
    // Tries the full arc angle both ways from S and keeps the sign that lands nearer the other
    // end.
    const double sense = Dist(onArc(big->m_fArcAngle), other) <= Dist(onArc(-big->m_fArcAngle), other) ? 1.0 : -1.0;
    ToArray(onArc(sense * t * big->m_fArcAngle), out);
    return 1;
}

namespace elemsolver {

int GetYuanTaiUnroll(CJsMianGouJian3D* member, double) {
    using namespace surface3d;
    using namespace surface3d::cone;
    CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    double rec[28] = {};
    if (!d || !d->GetUnrollInfo(rec)) return 0;
    const V3 start = FromArray(rec + kGen1Start), end = FromArray(rec + 3), big = FromArray(rec + 12);
    double out[4];
    GetDist_Point_Line(big.x, big.y, big.z, start.x, start.y, start.z, end.x, end.y, end.z, out);
    V3 v, w, u;
    // v runs along the generator, w from it towards the big centre, and u completes a right-handed
    // frame. The plane of u and v therefore touches the surface along the generator.
    if (!UnitOf(end - start, v) || !UnitOf(big - FromArray(out), w) || !UnitOf(Cross(v, w), u)) return 0;
    double frame[12];
    ToArray(u, frame), ToArray(v, frame + 3), ToArray(w, frame + 6);
    const std::vector<CJsLine3D*> curved = [&] {
        std::vector<CJsLine3D*> lines;
        for (CJsLine3D* line : d->m_cLine)
            if (Curved(line)) lines.push_back(line);
        return lines;
    }();
    // A curved line exists here, since GetUnrollInfo fails without one, and its m_fUnrollCenter
    // has just been set to the apex.
    ToArray(ToLocal(frame, FromArray(curved.front()->m_fUnrollCenter)), frame + 9);
    return d->GetUnrollPoint(rec, frame, nullptr);
}

// Intersects the line from the apex through M on the big circle with the plane of the parallel
// circle. Either helper failing gives 0 and leaves out untouched.
int GetYuanTaiRoll(CJsMianGouJian3D* member, double x, double y, double z, double* out, double) {
    using namespace surface3d;
    CJsDomain3D* d = member ? member->m_pDomain : nullptr;
    double circle[7], M[3];
    if (!d || !d->GetYuantai_P0_Circle(circle, x, y, z) || !d->GetYuantaiMuxian_P0(M, x, y, z)) return 0;
    const std::vector<CJsLine3D*> lines = surface3d::cone::CurvedInVisitOrder(*d);
    const V3 D = FromArray(lines.front()->m_fUnrollCenter), Q = FromArray(circle), n = FromArray(circle + 3);
    const V3 m = FromArray(M) - D;
    // X - t (M - D) = D, n . X = n . Q.
    double A[16] = {1, 0, 0, -m.x, 0, 1, 0, -m.y, 0, 0, 1, -m.z, n.x, n.y, n.z, 0};
    double b[4] = {D.x, D.y, D.z, Dot(n, Q)};
    // The unknowns are x, y, z and t. With the apex at (0, 0, 4), M at (3, 0, 0) and the plane z =
    // 2, t is 0.5 and the point is (1.5, 0, 2). One infinite or undefined coordinate makes the sum
    // non-finite too.
    if (!gaussj(A, 4, b, 1) || !std::isfinite(b[0] + b[1] + b[2])) return 0;
    out[0] = b[0], out[1] = b[1], out[2] = b[2];
    return 1;
}

}  // namespace elemsolver
