/*
 * Computes the stretch of a line, shared by two face planes, that lies within one face. The
 * constructor collects two ends from corners on the other plane and edges that cross it, and
 * records for each end and for the part between whether it is at a corner, on an edge or inside
 * the face. Ends are kept in order of signed distance, which Overlap and the splitting code rely
 * on.
 */
#include <utility>

#include "sb_tolerance.h"
#include "solid_bool_line.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::Diff;
using spacekernel::solidbool::kTol;

CYQSBSeg::CYQSBSeg(const CYQSBLine& l, const CYQSBFace& face, int s1, int s2, int s3) : line(l) {
    // Vertices on the other plane are ends; a lone vertex on it (the other
    // two on one side) is both ends.
    if (s1 == 0) {
        SetVertex(face.V1);
        if (s2 == s3) SetVertex(face.V1);
    }
    if (s2 == 0) {
        SetVertex(face.V2);
        if (s1 == s3) SetVertex(face.V2);
    }
    if (s3 == 0) {
        SetVertex(face.V3);
        if (s1 == s2) SetVertex(face.V3);
    }
    // Edges whose ends lie on opposite sides cross the other plane.
    const auto crosses = [](int a, int b) { return (a == 1 && b == -1) || (a == -1 && b == 1); };
    // Sides (0, 1, -1) give V1 and a point on V2-V3; sides (1, -1, -1) give points on V1-V2 and
    // V3-V1.
    if (endsSet < 2 && crosses(s1, s2)) SetEdge(face.V1, face.V2);
    if (endsSet < 2 && crosses(s2, s3)) SetEdge(face.V2, face.V3);
    if (endsSet < 2 && crosses(s3, s1)) SetEdge(face.V3, face.V1);
}

void CYQSBSeg::SetVertex(CYQSBVertex* v) {
    if (endsSet == 0) {
        startVertex = v;
        startType = kSegVertex;
        startPos = v->pos;
        startDist = line.ComputePointToPointDistance(startPos);
        endsSet = 1;
    } else if (endsSet == 1) {
        endVertex = v;
        endType = kSegVertex;
        endPos = v->pos;
        endDist = line.ComputePointToPointDistance(endPos);
        endsSet = 2;
        if (startVertex->Equals(*endVertex)) {
            middleType = kSegVertex;
        } else if (startType == kSegVertex) {
            middleType = kSegEdge;
        }
        SwapEndsIfReversed();
    }
}

void CYQSBSeg::SetEdge(CYQSBVertex* a, CYQSBVertex* b) {
    const CYQSBLine edgeLine(Diff(b->pos, a->pos), a->pos);
    CGeoVertex at;
    line.ComputeLineIntersection(edgeLine, at);
    if (endsSet == 0) {
        // Keeping the edge's first corner lets the splitting code tell which edge was crossed.
        startVertex = a;
        startType = kSegEdge;
        startPos = at;
        startDist = line.ComputePointToPointDistance(at);
        endsSet = 1;
    } else if (endsSet == 1) {
        endVertex = a;
        endType = kSegEdge;
        endPos = at;
        endDist = line.ComputePointToPointDistance(at);
        endsSet = 2;
    } else {
        return;
    }
    middleType = kSegFace;
    if (endsSet == 2) SwapEndsIfReversed();
}

void CYQSBSeg::SwapEndsIfReversed() {
    if (startDist <= endDist) return;
    std::swap(startDist, endDist);
    std::swap(startType, endType);
    std::swap(startVertex, endVertex);
    std::swap(startPos, endPos);
}

// Both segments must be built on the same line. Touching ends do not count: [0, 1] and [1, 2]
// return 0, but a zero-length [1, 1] does overlap [0, 2].
int CYQSBSeg::Overlap(const CYQSBSeg& other) const {
    return other.startDist + kTol <= endDist && startDist + kTol <= other.endDist ? 1 : 0;
}
