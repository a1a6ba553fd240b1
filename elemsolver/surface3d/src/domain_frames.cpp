// Local frames of domains: the plane of a planar polygon (by the sense most
// corners turn), of a planar domain with an arc, of an annulus, of a
// developed cylinder or cone, and the member's frame.

#include <cmath>

#include "elemsolver/fem_messages.h"
#include "elemsolver/js_objects3d.h"
#include "surface_math.h"

// Chooses and builds the local frame of a domain as nine numbers, the x, y and z axes one after
// another. A horizontal member gets the identity; any other passes to its domain, which sorts out
// special shapes and developed types before it treats the rest as planar. The checks here write
// the identity and return 0 when directions are missing, so the return value tells that fallback
// from a frame that is meant to be the identity. Cylinder and cone frames use developed node
// points and need the development to have run.
int CJsMianGouJian3D::GetDomainLamda(double* out) {
    using namespace elemsolver::surface3d;
    if (m_bHorizontal || !m_pDomain) {
        Identity(out);
        return m_bHorizontal ? 1 : 0;
    }
    return m_pDomain->GetDomainLamda(out);
}

// The order of the tests decides: two-line domains with a centre arc, rings and spirals get the
// identity before the type is looked at. A single curved line is enough to send a planar domain to
// the arc version.
int CJsDomain3D::GetDomainLamda(double* out) {
    using namespace elemsolver::surface3d;
    const auto byCentreArc = [](const CJsLine3D* l) { return l && l->m_nLineType == 1 && l->m_bByCenter; };
    if (m_cLine.size() == 2 && (byCentreArc(m_cLine[0]) || byCentreArc(m_cLine[1]))) {
        Identity(out);
        return 1;
    }
    if (IsYuanHuan() || m_nDomainType == 4) {
        Identity(out);
        return 1;
    }
    if (m_nDomainType == 2 || m_nDomainType == 3) {
        double rec[28] = {};
        if (!GetUnrollInfo(rec)) {
            Identity(out);
            return 0;
        }
        return GetYuantaiDomainLamda(rec, out);
    }
    if (m_nDomainType == 5) return GetCircularDomainLamda(out);
    if (m_nDomainType == 1) return GetColumnDomainLamda(out);
    for (const CJsLine3D* line : m_cLine)
        if (line->m_nLineType != 0) return GetDomainLamdaWithArc(out);
    return GetDomainLamdaWithoutArc(out);
}

// Each corner votes for one of two opposite normals, and the larger count wins, so reentrant
// corners do not turn the frame over.
int CJsDomain3D::GetDomainLamdaWithoutArc(double* out) {
    using namespace elemsolver::surface3d;
    const std::size_t n = m_cNode.size();
    int same = 0, opposite = 0;
    V3 X, Z, Zopposite;
    for (std::size_t k = 0; k < n && n >= 3; ++k) {
        const V3 A = At(m_cNode[k]), B = At(m_cNode[(k + 1) % n]), C = At(m_cNode[(k + 2) % n]);
        V3 e1, e2, m;
        if (!UnitOf(B - A, e1) || !UnitOf(C - B, e2)) continue;
        // The limit drops corners that turn by less than about 0.08 degrees. An exact reversal has
        // no cross product and drops out through UnitOf.
        if (Dot(e1, e2) > 0.999999 || !UnitOf(Cross(e1, e2), m)) continue;  // straight on, or turning back
        if (same == 0 && opposite == 0) {
            // The first real corner fixes the x axis and the normal the others are compared with.
            // In an L shape that starts at its reentrant corner, same ends at 1 and opposite at 5,
            // so Zopposite is used.
            X = e1, Z = m, same = 1;
        } else if (Dot(m, Z) > 0) {
            ++same;
        } else {
            ++opposite, Zopposite = m;
        }
    }
    // A tie also covers fewer than three nodes and nodes all in one line, where both counts are 0.
    // It is reported and treated as level, with success returned.
    if (same == opposite) {
        tell_js_msg(100, "出现星状多变形，按水平板考虑");
        Identity(out);
        return 1;
    }
    const V3 normal = same > opposite ? Z : Zopposite;
    V3 Y;
    if (!UnitOf(Cross(normal, X), Y)) {
        Identity(out);
        return 0;
    }
    ToArray(X, out), ToArray(Y, out + 3), ToArray(normal, out + 6);
    return 1;
}

int CJsDomain3D::GetDomainLamdaWithArc(double* out) {
    using namespace elemsolver::surface3d;
    // The last line serves only if no line of type 1 is found.
    const CJsLine3D* arc = m_cLine.empty() ? nullptr : m_cLine.back();
    for (const CJsLine3D* line : m_cLine)
        if (line->m_nLineType == 1) {
            arc = line;
            break;
        }
    V3 e1, e2;
    if (!arc || !arc->m_pNode[0] || !arc->m_pNode[1]) {
        Identity(out);
        return 0;
    }
    const V3 N1 = At(arc->m_pNode[0]), N2 = At(arc->m_pNode[1]);
    const V3 C = FromArray(arc->m_bByCenter ? arc->m_fCenter : arc->m_fThirdPt);
    // With a centre the two directions are the radii to the arc's ends; with a third point they
    // are the chords from the first end to it and on to the second.
    const bool ok = arc->m_bByCenter ? UnitOf(N1 - C, e1) && UnitOf(N2 - C, e2)
                                     : UnitOf(C - N1, e1) && UnitOf(N2 - C, e2);
    if (!ok) {
        Identity(out);
        return 0;
    }
    return FrameOf(e1, e2, out) ? 1 : 0;
}

// Uses the first line alone: the directions from its third point to its two ends span the plane.
int CJsDomain3D::GetCircularDomainLamda(double* out) {
    using namespace elemsolver::surface3d;
    const CJsLine3D* line = m_cLine.empty() ? nullptr : m_cLine.front();
    V3 e1, e2;
    if (!line || !line->m_pNode[0] || !line->m_pNode[1]) {
        Identity(out);
        return 0;
    }
    const V3 P3 = FromArray(line->m_fThirdPt);
    if (!UnitOf(At(line->m_pNode[1]) - P3, e1) || !UnitOf(At(line->m_pNode[0]) - P3, e2)) {
        Identity(out);
        return 0;
    }
    return FrameOf(e1, e2, out) ? 1 : 0;
}

// Spans the plane by the first three developed nodes, both directions starting at node 0.
int CJsDomain3D::GetColumnDomainLamda(double* out) {
    using namespace elemsolver::surface3d;
    V3 e1, e2;
    if (m_cNode.size() < 3 || !UnitOf(UnrollPt(m_cNode[1]) - UnrollPt(m_cNode[0]), e1) ||
        !UnitOf(UnrollPt(m_cNode[2]) - UnrollPt(m_cNode[0]), e2)) {
        Identity(out);
        return 0;
    }
    return FrameOf(e1, e2, out) ? 1 : 0;
}
