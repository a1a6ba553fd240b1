#pragma once
// Lines and face segments of the solid boolean's splitting: the line where
// two face planes meet, and the stretch of it that one face covers.

#include <calcframe/geo_types.h>

class CYQSBFace;
class CYQSBVertex;

namespace winport {
class WinRandom;
}

class CYQSBLine {
public:
    CGeoVertex point;
    CGeoVector direction;

    // The line where the planes of f1 and f2 (stored normals, through V1)
    // meet. Parallel planes leave the point at the origin.
    CYQSBLine(const CYQSBFace& f1, const CYQSBFace& f2);
    // The line through point along direction (normalised).
    CYQSBLine(const CGeoVector& dir, const CGeoVertex& through);

    // Distance of p from the line's point, negative when p lies behind it.
    double ComputePointToPointDistance(const CGeoVertex& p) const;
    // The meeting point with another line; false when none is found.
    bool ComputeLineIntersection(const CYQSBLine& other, CGeoVertex& out) const;
    // The meeting point with the plane of normal n through p0: the line's
    // point itself when the line lies in the plane; false when parallel and
    // apart.
    bool ComputePlaneIntersection(const CGeoVector& n, const CGeoVertex& p0,
                                  CGeoVertex& out) const;
    // Adds rng draws times 1e-5 to x, y and z of the direction (in this
    // order) without normalising again.
    void PerturbDirection(winport::WinRandom& rng);
};

// Kinds of a segment end or middle.
enum CYQSBSegType : int { kSegVertex = 1, kSegFace = 2, kSegEdge = 3 };

class CYQSBSeg {
public:
    CYQSBLine line;
    double startDist = 0.0;
    double endDist = 0.0;
    int startType = 0;
    int middleType = 0;
    int endType = 0;
    // A vertex end's vertex, or the first vertex of a crossed edge.
    CYQSBVertex* startVertex = nullptr;
    CYQSBVertex* endVertex = nullptr;
    int endsSet = 0;
    CGeoVertex startPos;
    CGeoVertex endPos;

    // The part of line covered by face, given the sides s1, s2, s3 (-1, 0,
    // 1) of its vertices relative to the other face's plane. Ends are
    // ordered so that startDist <= endDist.
    CYQSBSeg(const CYQSBLine& l, const CYQSBFace& face, int s1, int s2, int s3);

    // 1 when the two stretches share more than 1e-5 of the line.
    int Overlap(const CYQSBSeg& other) const;

private:
    void SetVertex(CYQSBVertex* v);
    void SetEdge(CYQSBVertex* a, CYQSBVertex* b);
    void SwapEndsIfReversed();
};
