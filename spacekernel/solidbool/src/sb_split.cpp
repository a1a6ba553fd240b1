/*
 * Cuts the faces of one solid where they meet faces of another, which prepares them for
 * classification. SplitFaces filters face pairs with box and side checks, then builds both
 * segments on the planes' common line. SplitFace intersects the segments and chooses a BreakFace
 * method by where the two ends of the shared stretch lie. Only this solid's face list changes; the
 * other one is read. Corners met by the stretch become boundary, which later stops the spread of
 * inside and outside marks.
 */
#include <cmath>

#include <spacekernel/plane3d.h>

#include "sb_tolerance.h"
#include "solid_bool_line.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::Diff;
using spacekernel::solidbool::kTol;

namespace {

// Sides (-1, 0, 1) of a face's vertices relative to the plane of another.
struct Sides {
    int s1, s2, s3;
    bool AllEqual() const { return s1 == s2 && s2 == s3; }
};

Sides SidesOf(const CYQSBFace& face, const CYQSBFace& planeFace) {
    const CYqPlane3D plane(planeFace.normal, planeFace.V1->pos);
    return {plane.IsPointOnMe(face.V1->pos), plane.IsPointOnMe(face.V2->pos),
            plane.IsPointOnMe(face.V3->pos)};
}

bool IsPair(const CYQSBVertex* a, const CYQSBVertex* b, const CYQSBVertex* p,
            const CYQSBVertex* q) {
    return (a == p && b == q) || (a == q && b == p);
}

}  // namespace

void CYQSBObject3D::SplitFaces(CYQSBObject3D& other) {
    const double initialCount = static_cast<double>(faces.size());
    if (!bound.Overlap(other.bound)) return;

    std::size_t i = 0;
    // The size is read afresh on each turn, since pieces are appended and must themselves be
    // tested against the other solid.
    while (i < faces.size()) {
        CYQSBFace* f1 = faces[i].get();
        if (!f1) {
            faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Splitting that runs away on degenerate input stops at a limit.
        const double limit = (f1->IsTooBadTri(0.005) ? 50.0 : 100.0) * initialCount;
        bool nextFace = true;
        if (f1->bound.Overlap(other.bound)) {
            for (std::size_t j = 0; j < other.faces.size(); ++j) {
                const CYQSBFace* f2 = other.faces[j].get();
                if (!f2 || !f1->bound.Overlap(f2->bound)) continue;
                const Sides s = SidesOf(*f1, *f2);
                // All three on one side means no contact; all zero means coplanar, which is left
                // to classification as the same or opposite surface.
                if (s.AllEqual()) continue;
                const Sides t = SidesOf(*f2, *f1);
                if (t.AllEqual()) continue;

                const CYQSBLine line(*f1, *f2);
                const CYQSBSeg seg1(line, *f1, s.s1, s.s2, s.s3);
                const CYQSBSeg seg2(line, *f2, t.s1, t.s2, t.s3);
                if (!seg1.Overlap(seg2)) continue;

                std::unique_ptr<CYQSBFace> taken = SplitFace(static_cast<int>(i), seg1, seg2);
                if (static_cast<double>(faces.size()) > limit) return;
                // Nothing was cut and f1 is still at position i, so the next face of other is
                // tried.
                if (!taken) continue;

                // f1 is out of the list (owned by taken, deleted with it
                // unless put back) and its pieces are at the end.
                if (!faces.empty() && f1->Equals(*faces.back())) {
                    // The split gave f1 back. When that copy sits at f1's
                    // position it stays and the next face follows; else the
                    // copy goes and f1 returns to its position.
                    if (i == faces.size() - 1) break;
                    faces.pop_back();
                    faces.insert(faces.begin() + static_cast<std::ptrdiff_t>(i),
                                 std::move(taken));
                    continue;
                }
                // f1 goes; position i now holds the next face.
                nextFace = false;
                break;
            }
        }
        if (nextFace) ++i;
    }
}

// seg1 belongs to face i and seg2 to the other solid's face, both measured on the same line. A
// null result means that no cut was made.
std::unique_ptr<CYQSBFace> CYQSBObject3D::SplitFace(int i, const CYQSBSeg& seg1,
                                                    const CYQSBSeg& seg2) {
    CYQSBFace& face = *faces[static_cast<std::size_t>(i)];
    CYQSBVertex* const startVertex = seg1.startVertex;
    CYQSBVertex* const endVertex = seg1.endVertex;

    // The common stretch of the two segments.
    double startDist, endDist;
    CGeoVertex startPos, endPos;
    int startType, endType;
    // The later start and the earlier end win. An end supplied by seg2 falls in the interior of
    // seg1 and so takes its middle type: seg1 [0, 5] across the face and seg2 [2, 7] share 2 to 5,
    // which starts inside the face and stops at seg1's own end.
    if (seg1.startDist + kTol < seg2.startDist) {
        startDist = seg2.startDist;
        startPos = seg2.startPos;
        startType = seg1.middleType;
    } else {
        startDist = seg1.startDist;
        startPos = seg1.startPos;
        startType = seg1.startType;
    }
    if (seg1.endDist - kTol > seg2.endDist) {
        endDist = seg2.endDist;
        endPos = seg2.endPos;
        endType = seg1.middleType;
    } else {
        endDist = seg1.endDist;
        endPos = seg1.endPos;
        endType = seg1.endType;
    }

    // The marks have to be set before the return below, because a corner that is only touched is
    // boundary too.
    if (startType == kSegVertex) startVertex->SetState(YQSBV_BOUNDARY);
    if (endType == kSegVertex) endVertex->SetState(YQSBV_BOUNDARY);
    if (startType == kSegVertex && endType == kSegVertex) return nullptr;

    if (seg1.middleType == kSegEdge) {
        // The stretch runs along an edge of the face.
        int edge = 3;
        if (IsPair(startVertex, endVertex, face.V1, face.V2)) edge = 1;
        else if (IsPair(startVertex, endVertex, face.V2, face.V3)) edge = 2;
        if (startType == kSegVertex) return BreakFaceInTwo(i, endPos, edge);
        if (endType == kSegVertex) return BreakFaceInTwo(i, startPos, edge);
        // Both ends are the same point, so one cut is enough.
        if (startDist == endDist) return BreakFaceInTwo(i, endPos, edge);
        // BreakFaceInThree gets the two points in the face's V1-V2-V3 order, so they are exchanged
        // when the line runs against it.
        const bool forward = (startVertex == face.V1 && endVertex == face.V2) ||
                             (startVertex == face.V2 && endVertex == face.V3) ||
                             (startVertex == face.V3 && endVertex == face.V1);
        if (forward) return BreakFaceInThree(i, startPos, endPos, edge);
        return BreakFaceInThree(i, endPos, startPos, edge);
    }
    if (seg1.middleType != kSegFace) return nullptr;

    // The stretch crosses the face.
    if (startType == kSegVertex && endType == kSegEdge)
        return BreakFaceInTwo(i, endPos, endVertex);
    // For an end on an edge, the vertex handed over is that edge's first corner, as SetEdge stored
    // it.
    if (startType == kSegEdge && endType == kSegVertex)
        return BreakFaceInTwo(i, startPos, startVertex);
    if (startType == kSegVertex && endType == kSegFace)
        return BreakFaceInThree(i, endPos, startVertex);
    if (startType == kSegFace && endType == kSegVertex)
        return BreakFaceInThree(i, startPos, endVertex);
    if (startType == kSegEdge && endType == kSegEdge)
        return BreakFaceInThree(i, startPos, endPos, startVertex, endVertex);
    if (startType == kSegEdge && endType == kSegFace)
        return BreakFaceInFour(i, startPos, endPos, startVertex);
    if (startType == kSegFace && endType == kSegEdge)
        return BreakFaceInFour(i, endPos, startPos, endVertex);

    // Both ends inside the face.
    const CGeoVector s = Diff(startPos, endPos);
    // A stretch shorter than the tolerance on each axis counts as one point inside the face.
    if (std::fabs(s.x) < kTol && std::fabs(s.y) < kTol && std::fabs(s.z) < kTol)
        return BreakFaceInThree(i, startPos);
    // The lined vertex is the one most nearly in line with the stretch.
    const auto alignment = [&](const CYQSBVertex* v) {
        CGeoVector u = Diff(endPos, v->pos);
        u.Normalize();
        // s is not of unit length, but it scales all three values alike, so comparing them is
        // still valid.
        return std::fabs(s * u);
    };
    const double d1 = alignment(face.V1), d2 = alignment(face.V2), d3 = alignment(face.V3);
    int lined = 3;
    const CYQSBVertex* linedVertex = face.V3;
    if (d1 > d2 && d1 > d3) {
        lined = 1;
        linedVertex = face.V1;
    } else if (d2 > d3 && d2 > d1) {
        lined = 2;
        linedVertex = face.V2;
    }
    // The end nearer to the lined vertex is passed second.
    if (linedVertex->pos.Distance(endPos) < linedVertex->pos.Distance(startPos))
        return BreakFaceInFive(i, startPos, endPos, lined);
    return BreakFaceInFive(i, endPos, startPos, lined);
}
