// The development record of truncated cones and cones: the generators and
// circles of the boundary, the slant, the developed radii and angles of the
// curved lines, the loop sense, the apex, and the frame of the development
// plane.

#include <cmath>
#include <numbers>

#include "elemsolver/js_objects3d.h"
#include "surface_math.h"

namespace elemsolver::surface3d::cone_record {

// Record offsets.
enum : int {
    // Layout of the record shared by the functions below. A point takes three slots, so the apex
    // fills 25 to 27 and a record needs 28 doubles. Ids are stored as doubles too, so readers add
    // a small amount before cutting them to int.
    kGen1Start = 0, kGen1End = 3, kGen2Start = 6, kGen2End = 9,
    kBigCenter = 12, kBigR = 15, kBigAngle = 16,
    kSmallCenter = 17, kSmallR = 20, kSmallAngle = 21,
    kGenID = 22, kBigCircleID = 23, kSlant = 24, kApex = 25,
};

V3 Get(const double* rec, int at) { return FromArray(rec + at); }
void Put(double* rec, int at, V3 v) { ToArray(v, rec + at); }

// The default radius 0 and id 0 also describe a cone's apex, which takes the place of the small
// circle.
struct Circle {
    V3 centre;
    double r = 0.0, angle = 0.0;
    int id = 0;
};

Circle CircleOf(CJsLine3D& line) {
    // A line of type 2 is a full turn whatever angle it carried. The value is written back to the
    // line, which is why the argument is not const.
    if (line.m_nLineType == 2) line.m_fArcAngle = 2 * kPi;
    return {FromArray(line.m_fCenter), line.m_fR, line.m_fArcAngle, line.m_nID};
}

bool Curved(const CJsLine3D* line) { return line->m_nLineType != 0; }

}  // namespace elemsolver::surface3d::cone_record

// Fills the generators, circles and ids of the record from the boundary lines. It needs one
// straight line with both nodes and one curved line, and leaves slant and apex to GetUnrollInfo.
int CJsDomain3D::GetCurvePlaneInfo(double* rec) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone_record;
    const CJsLine3D* gen1 = nullptr;
    const CJsLine3D* gen2 = nullptr;
    Circle circles[2];
    int curved = 0;
    for (CJsLine3D* line : m_cLine) {
        // The first straight line becomes gen1 and a later one gen2. Likewise the first curved
        // line goes to circles[0] and a later one to circles[1], until the radii are compared.
        if (!Curved(line)) {
            (gen1 ? gen2 : gen1) = line;
            continue;
        }
        circles[curved ? 1 : 0] = CircleOf(*line);
        curved = 1 + (curved ? 1 : 0);
    }
    if (!gen1 || !gen1->m_pNode[0] || !gen1->m_pNode[1] || !curved) return 0;
    V3 g1s = At(gen1->m_pNode[0]), g1e = At(gen1->m_pNode[1]);
    // Without a usable second generator the first one stands for both.
    V3 g2s = g1s, g2e = g1e;
    if (gen2 && gen2->m_pNode[0] && gen2->m_pNode[1]) g2s = At(gen2->m_pNode[0]), g2e = At(gen2->m_pNode[1]);
    Circle& big = circles[0];
    Circle& small = circles[1];
    if (m_nDomainType == 3) {
        // The apex is the end that the two generators share. If the first one's start matches
        // neither end of the second, its other end is taken.
        small = {Near(g1s, g2s, m_fTol) || Near(g1s, g2e, m_fTol) ? g1s : g1e, 0.0, 0.0, 0};
    } else if (big.r < small.r) {
        std::swap(big, small);
    }
    // The first generator is the line the big circle's line follows.
    int genID = gen1->m_nID;
    const std::size_t n = m_cLine.size();
    // Needs m_cLine in boundary order. For generator 1, arc 2, generator 3, arc 4 with arc 4 the
    // big one, the line before it is 3, so the generators change places and genID becomes 3.
    for (std::size_t i = 0; i < n; ++i)
        if (m_cLine[(i + 1) % n]->m_nID == big.id && Curved(m_cLine[(i + 1) % n])) {
            if (m_cLine[i] != gen1 && gen2) {
                std::swap(g1s, g2s), std::swap(g1e, g2e);
                genID = gen2->m_nID;
            }
            break;
        }
    Put(rec, kGen1Start, g1s), Put(rec, kGen1End, g1e), Put(rec, kGen2Start, g2s), Put(rec, kGen2End, g2e);
    Put(rec, kBigCenter, big.centre), rec[kBigR] = big.r, rec[kBigAngle] = big.angle;
    Put(rec, kSmallCenter, small.centre), rec[kSmallR] = small.r, rec[kSmallAngle] = small.angle;
    rec[kGenID] = genID, rec[kBigCircleID] = big.id;
    return 1;
}

// Returns 1 if the node loop goes from the first generator's second node straight to its first
// node, and 0 otherwise. Nodes are matched by position within m_fTol, not by id.
int CJsDomain3D::GetClockWisePoint(int, double* rec) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone_record;
    const int id = static_cast<int>(rec[kGenID] + 1e-6);
    const CJsLine3D* gen = nullptr;
    for (const CJsLine3D* line : m_cLine)
        if (line->m_nID == id && !Curved(line)) gen = line;
    if (!gen || !gen->m_pNode[0] || !gen->m_pNode[1] || m_cNode.empty()) return 0;
    const V3 A = At(gen->m_pNode[0]), B = At(gen->m_pNode[1]);
    const std::size_t n = m_cNode.size();
    // The unsigned index is tested before it is lowered, so the loop visits n - 1 down to 0 and
    // ends without wrapping. The node before index 0 is the last one.
    for (std::size_t g = n; g-- > 0;) {
        const CJsNode3D* before = m_cNode[(g + n - 1) % n];
        if (Near(At(m_cNode[g]), A, m_fTol) && Near(At(before), B, m_fTol)) return 1;
    }
    return 0;
}

// Finds the apex by similar triangles on the line through both centres.
int CJsDomain3D::GetUnrollCenTroid(double* rec, double* apex) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone_record;
    const V3 big = Get(rec, kBigCenter), small = Get(rec, kSmallCenter);
    const double bigR = rec[kBigR], smallR = rec[kSmallR];
    V3 e;
    if (!UnitOf(big - small, e) || std::fabs(bigR - smallR) < kTiny) return 0;  // no apex
    const double h = Dist(big, small);
    // The apex lies beyond the smaller circle, whichever slot holds it. Radii 6 and 3 at distance
    // 4 put it 3 * 4 / 3 = 4 past the small centre, thus 8 from the big one.
    const V3 at = bigR >= smallR ? small - (smallR * h / (bigR - smallR)) * e : big + (bigR * h / (smallR - bigR)) * e;
    ToArray(at, apex);
    return 1;
}

// Completes the record and sets the developed radius, angle and centre of each curved line.
// GetCurvePlaneInfo has to come first because the slant and the apex come from its circles.
int CJsDomain3D::GetUnrollInfo(double* rec) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone_record;
    if (!GetCurvePlaneInfo(rec)) return 0;
    const double bigR = rec[kBigR], smallR = rec[kSmallR];
    // Slant length between the circles; for a cone the small radius is 0 and the small centre is
    // the apex.
    const double slant = std::hypot(smallR - bigR, Dist(Get(rec, kBigCenter), Get(rec, kSmallCenter)));
    if (std::fabs(bigR - smallR) < kTiny || !(slant > kTiny)) return 0;  // a cylinder has no developed radius
    rec[kSlant] = slant;
    double apex[3];
    if (m_nDomainType == 3) {
        ToArray(Get(rec, kSmallCenter), apex);
    } else if (!GetUnrollCenTroid(rec, apex)) {
        return 0;
    }
    for (CJsLine3D* line : m_cLine) {
        if (!Curved(line)) continue;
        if (line->m_nLineType == 2) line->m_fArcAngle = 2 * kPi;
        // Developed radius is the slant distance from the apex. Radii 6 and 3 with slant 5 give 10
        // and 5, which differ by the slant.
        line->m_fUnrollR = line->m_fR * slant / std::fabs(bigR - smallR);
        // Keeps the arc length: a full circle of radius 6 developed at radius 10 covers 6 * 2 pi /
        // 10 = 1.2 pi.
        line->m_fUnrollAngle = line->m_fUnrollR > kTiny ? line->m_fR * line->m_fArcAngle / line->m_fUnrollR : 0.0;
        // No developed angle equals pi: the frame of the plane needs a side.
        if (std::fabs(line->m_fUnrollAngle - kPi) < 1e-5) line->m_fUnrollAngle += 2e-5;
        ToArray(FromArray(apex), line->m_fUnrollCenter);
    }
    // After this the generator's start is the end that the node loop reaches second, whichever way
    // the line itself was drawn. GetUnrollPoint takes its flag from that end.
    if (GetClockWisePoint(0, rec) != 1) {
        const V3 s = Get(rec, kGen1Start);
        Put(rec, kGen1Start, Get(rec, kGen1End)), Put(rec, kGen1End, s);
    }
    Put(rec, kApex, FromArray(apex));
    return 1;
}

// Builds the frame of the development plane from the first generator and one developed node off
// it. It reads m_fUnrollPt, so the nodes must have been developed before; on failure it writes the
// identity and returns 0.
int CJsDomain3D::GetYuantaiDomainLamda(double* rec, double* out) {
    using namespace elemsolver::surface3d;
    using namespace elemsolver::surface3d::cone_record;
    const int genID = static_cast<int>(rec[kGenID] + m_fTol);
    const int bigID = static_cast<int>(rec[kBigCircleID] + m_fTol);
    int ends[2] = {0, 0};
    double phi = 0.0;
    for (const CJsLine3D* line : m_cLine) {
        if (line->m_nID == genID && !Curved(line) && line->m_pNode[0] && line->m_pNode[1])
            ends[0] = line->m_pNode[0]->m_nID, ends[1] = line->m_pNode[1]->m_nID;
        if (line->m_nID == bigID && Curved(line)) phi = line->m_fUnrollAngle;
    }
    const CJsNode3D* third = nullptr;
    // Takes the first node that is no end of the generator, since only such a node can give the
    // plane a second direction.
    for (const CJsNode3D* node : m_cNode)
        if (node->m_nID != ends[0] && node->m_nID != ends[1]) {
            third = node;
            break;
        }
    const V3 P0 = Get(rec, kGen1End), P1 = Get(rec, kGen1Start);
    V3 e1, e2;
    if (!third || !UnitOf(P1 - P0, e1)) {
        Identity(out);
        return 0;
    }
    V3 P2 = UnrollPt(third);
    // In a fan wider than pi the node may fall on the far side of the generator's line, which
    // would turn the normal over. Mirroring through the apex brings a node at 270 degrees to 90
    // degrees.
    if (phi > kPi) P2 = 2.0 * Get(rec, kApex) - P2;  // the frame of the narrower fan
    if (!UnitOf(P2 - P0, e2)) {
        Identity(out);
        return 0;
    }
    return FrameOf(e1, e2, out) ? 1 : 0;
}
