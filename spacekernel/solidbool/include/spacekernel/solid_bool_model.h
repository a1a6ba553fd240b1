#pragma once
// Triangle-mesh solids for the solid boolean: vertices, faces and the solid
// that owns them. A solid is a closed surface of triangles whose normals
// (V2 - V1) x (V3 - V1) point outward; the boolean's classification relies
// on that orientation. One tolerance, 1e-5, serves every test here.

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include <calcframe/geo_types.h>

#include "spacekernel/octree.h"

#include "spacekernel_export.h"

namespace winport {
class WinRandom;
}

class CYQSBObject3D;
class CYQSBSeg;

// State of a vertex. The underlying type is int because marking stores a
// face status (up to 5) unchanged as a vertex state.
enum YQSBV_STATE : int {
    YQSBV_UNKNOWN = 1,
    YQSBV_INSIDE = 2,
    YQSBV_OUTSIDE = 3,
    YQSBV_BOUNDARY = 4,
};

// One numbering for the status of a face (1-5) and for the position of an
// edge relative to a point in a projection (6-9).
enum YQSBF_POS : int {
    YQSBF_UNKNOWN = 1,
    YQSBF_INSIDE = 2,
    YQSBF_OUTSIDE = 3,
    YQSBF_SAME = 4,
    YQSBF_OPPOSITE = 5,
    YQSBF_UP = 6,
    YQSBF_DOWN = 7,
    YQSBF_ON = 8,
    YQSBF_NONE = 9,
};

// An axis-parallel box.
class SPACEKERNEL_EXPORT CYQSBBound {
public:
    double xmax = 0.0, ymax = 0.0, zmax = 0.0;
    double xmin = 0.0, ymin = 0.0, zmin = 0.0;

    CYQSBBound() = default;
    CYQSBBound(const CGeoVertex& first, const CGeoVertex& second, const CGeoVertex& third);
    // The box of the points; an empty vector leaves the values as they are.
    explicit CYQSBBound(const std::vector<CGeoVertex>& points);
    virtual ~CYQSBBound() = default;
    CYQSBBound(const CYQSBBound&) = default;
    CYQSBBound& operator=(const CYQSBBound&) = default;

    void SetBound(const CGeoVertex& first, const CGeoVertex& second, const CGeoVertex& third);
    // Per axis: a coordinate above max becomes max, else one below min
    // becomes min.
    void CheckVertex(const CGeoVertex& p);
    // 0 when the boxes lie more than 1e-5 apart on some axis, else 1.
    int Overlap(const CYQSBBound& o) const;
    // Union.
    void Uint(const CYQSBBound& o);
    // Intersection; disjoint boxes leave min > max on some axis.
    void Intersert(const CYQSBBound& o);

private:
    void StartAt(const CGeoVertex& p);
};

class SPACEKERNEL_EXPORT CYQSBVertex {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    // Two integers a caller may attach; Clone of a solid carries them over.
    std::array<std::int32_t, 2> attribute{0, 0};
    // Scratch number written by the raw dump.
    int index = 0;
    // Vertices joined to this one by a face edge, each once (not owned).
    std::vector<CYQSBVertex*> neighbours;
    // Optional index of the neighbours, made by SetOctaTreeBound.
    std::unique_ptr<CYqOctaTree> neighbourIndex;
    YQSBV_STATE state = YQSBV_UNKNOWN;
    // The position as the owning solid added it. Bounds, normals, areas,
    // plane tests and vertex searches read this copy; Equals, GetPosition,
    // the raw dump, Clone and the classification ray read x, y, z.
    CGeoVertex pos;

    CYQSBVertex() = default;
    explicit CYQSBVertex(const CGeoVertex& p, YQSBV_STATE s = YQSBV_UNKNOWN);
    CYQSBVertex(double px, double py, double pz, YQSBV_STATE s = YQSBV_UNKNOWN);
    virtual ~CYQSBVertex();
    CYQSBVertex(const CYQSBVertex&) = delete;
    // Copies position, state and position copy; neighbours, attribute and
    // index stay.
    CYQSBVertex& operator=(const CYQSBVertex& v);

    CGeoVertex GetPosition() const { return {x, y, z}; }
    void SetState(YQSBV_STATE s) { state = s; }
    // 1 when every coordinate differs by at most 1e-5.
    int Equals(const CYQSBVertex& v) const;
    // Appends v unless it is already a neighbour (and indexes it when the
    // neighbour index exists).
    void AddAdjancentVertex(CYQSBVertex* v);
    // 1 when the object v is a neighbour.
    int FindAjancent(CYQSBVertex* v) const;
    // Replaces the neighbour index by a new one over the box.
    void SetOctaTreeBound(double xmin, double ymin, double zmin, double xmax, double ymax,
                          double zmax);
    // Gives s to this vertex and to every vertex reachable from it through
    // neighbours whose state is YQSBV_UNKNOWN. Marking with YQSBV_UNKNOWN
    // changes nothing.
    void Mark(YQSBV_STATE s);
    // Same position, state, position copy and neighbour objects; attribute
    // and index 0, no neighbour index.
    std::unique_ptr<CYQSBVertex> Clone() const;
};

class SPACEKERNEL_EXPORT CYQSBFace {
public:
    CYQSBVertex* V1 = nullptr;
    CYQSBVertex* V2 = nullptr;
    CYQSBVertex* V3 = nullptr;
    // A face status, YQSBF_UNKNOWN to YQSBF_OPPOSITE.
    int status = YQSBF_UNKNOWN;
    CYQSBBound bound;
    // Unit normal, stored when the solid adds the face and by Invert.
    CGeoVector normal;

    CYQSBFace() = default;
    CYQSBFace(CYQSBVertex* v1, CYQSBVertex* v2, CYQSBVertex* v3) : V1(v1), V2(v2), V3(v3) {}
    virtual ~CYQSBFace() = default;
    CYQSBFace(const CYQSBFace&) = delete;
    // Copies the vertex pointers, normal and status; the bound stays.
    CYQSBFace& operator=(const CYQSBFace& f);

    // Same vertices, status and normal; the bound is not set.
    std::unique_ptr<CYQSBFace> Clone() const;
    // 1 when the vertices match by vertex Equals in the same cyclic order;
    // the reversed orientation does not match.
    int Equals(const CYQSBFace& f) const;
    CYQSBBound GetBound() const;
    // Unit normal of (V2 - V1) x (V3 - V1).
    CGeoVector GetNormal() const;
    double GetArea() const;
    // Reverses the orientation (swaps V1 and V2) and stores the new normal.
    void Invert();
    // 1 when an edge is shorter than 1e-5 or the smallest interior angle is
    // below minAngleDeg degrees.
    int IsTooBadTri(double minAngleDeg) const;

    // Takes the status from the first vertex that is inside or outside: 1,
    // or 0 (status unchanged) when no vertex is.
    int SimpleClassify();
    // Sets the status by casting a ray from the centroid along the normal
    // against the faces of other. A ray lying in one of other's face planes
    // is nudged with draws from rng and cast again.
    void RayTraceClassify(CYQSBObject3D& other, winport::WinRandom& rng);

private:
    // 1 when p, a point of the face's plane, lies in the triangle or on its
    // border (in the coordinate projection the normal allows).
    int HasPoint(const CGeoVertex& p) const;
    // Where the edge a-b passes relative to p in the projection that drops
    // x (y, z), y (x, z) or z (x, y).
    static YQSBF_POS LinePositionInX(const CGeoVertex& p, const CGeoVertex& a,
                                     const CGeoVertex& b);
    static YQSBF_POS LinePositionInY(const CGeoVertex& p, const CGeoVertex& a,
                                     const CGeoVertex& b);
    static YQSBF_POS LinePositionInZ(const CGeoVertex& p, const CGeoVertex& a,
                                     const CGeoVertex& b);
};

class SPACEKERNEL_EXPORT CYQSBObject3D {
public:
    // Owned, in order of creation; the list only grows.
    std::vector<std::unique_ptr<CYQSBVertex>> vertices;
    std::vector<std::unique_ptr<CYQSBFace>> faces;
    // Box of every vertex added so far (not shrunk when faces go).
    CYQSBBound bound;
    // Index of the vertices, each under its position +- 1e-5.
    std::unique_ptr<CYqOctaTree> vertexIndex;

    CYQSBObject3D() = default;
    virtual ~CYQSBObject3D();
    CYQSBObject3D(const CYQSBObject3D&) = delete;
    // Deep copy: the faces of s re-added through AddFace over an index with
    // s's bound. Statuses, states and neighbours are not copied.
    CYQSBObject3D& operator=(const CYQSBObject3D& s);

    // Replaces the vertex index by one over the box (narrowed to float),
    // with the platform's octree depth and loose factor. Call it before
    // adding faces, with a box that holds the whole solid: a vertex outside
    // the index's root is kept but never found again.
    void SetOctaTreeBound(double xmin, double ymin, double zmin, double xmax, double ymax,
                          double zmax);
    // The first vertex whose position copy equals p (within 1e-5): through
    // the index when there is one, else by a scan; null when none.
    CYQSBVertex* FindVertex(const CGeoVertex& p) const;
    // With search != 0 an existing equal vertex (its state set to s);
    // otherwise a new vertex.
    CYQSBVertex* AddVertex(const CGeoVertex& p, YQSBV_STATE s, int search);
    // Adds the triangle a, b, c (outward normal by their order), reusing
    // equal vertices. Null when two points coincide or the area is 1e-5 or
    // less (the vertices then stay).
    CYQSBFace* AddFace(const CGeoVertex& a, const CGeoVertex& b, const CGeoVertex& c);
    // Recomputes the bound from all vertices (nothing without vertices).
    void CalBound();
    // 1 when the solid has a face.
    int IsValid() const;
    // A copy with its own index over this bound; vertex attributes are
    // carried over.
    std::unique_ptr<CYQSBObject3D> Clone() const;
    // Signed distance of v from f's plane, by f's stored normal.
    static double ComputeDistance(const CYQSBVertex* v, const CYQSBFace* f);
    // Inverts every face whose status is YQSBF_INSIDE.
    void InvertInsideFaces();

    // Writes the solid as text, in the C locale:
    //   #
    //   <vertex count> <face count>            "%d %d"
    //   <x> <y> <z>        one line per vertex  "%f %f %f"
    //   <i1> <i2> <i3>     one line per face    "%d %d %d"
    // Face lines give the 0-based list positions of V1, V2, V3; each
    // vertex's index field is set to its position as it is written.
    void OutPutRaw(std::FILE* fp);
    // Reading a dump back is not part of the format's use: does nothing.
    void ImPortRaw(std::FILE* fp);

    // Cuts this solid's faces along other's faces until no face crosses
    // other's surface (or the face count reaches the split limit).
    void SplitFaces(CYQSBObject3D& other);
    // Builds vertex neighbours and gives every face a status against other;
    // ray perturbations draw from rng.
    void Classifyfaces(CYQSBObject3D& other, winport::WinRandom& rng);

private:
    CYQSBFace* AddFace(CYQSBVertex* v1, CYQSBVertex* v2, CYQSBVertex* v3);
    std::unique_ptr<CYQSBFace> TakeFace(int i);
    CYQSBVertex* AddSplitVertex(const CGeoVertex& p, CYQSBFace* face);
    // Adds the triangles in order through the private AddFace.
    void AddPieces(std::initializer_list<std::array<CYQSBVertex*, 3>> pieces);

    // Each split returns the face taken out of the list (null when none).
    std::unique_ptr<CYQSBFace> SplitFace(int i, const CYQSBSeg& seg1, const CYQSBSeg& seg2);
    std::unique_ptr<CYQSBFace> BreakFaceInTwo(int i, const CGeoVertex& p, int edge);
    std::unique_ptr<CYQSBFace> BreakFaceInTwo(int i, const CGeoVertex& p, const CYQSBVertex* e);
    std::unique_ptr<CYQSBFace> BreakFaceInThree(int i, const CGeoVertex& p, const CGeoVertex& q,
                                                int edge);
    std::unique_ptr<CYQSBFace> BreakFaceInThree(int i, const CGeoVertex& p, const CYQSBVertex* e);
    std::unique_ptr<CYQSBFace> BreakFaceInThree(int i, const CGeoVertex& p, const CGeoVertex& q,
                                                const CYQSBVertex* s, const CYQSBVertex* e);
    std::unique_ptr<CYQSBFace> BreakFaceInThree(int i, const CGeoVertex& p);
    std::unique_ptr<CYQSBFace> BreakFaceInFour(int i, const CGeoVertex& p, const CGeoVertex& q,
                                               const CYQSBVertex* e);
    std::unique_ptr<CYQSBFace> BreakFaceInFive(int i, const CGeoVertex& p, const CGeoVertex& q,
                                               int lined);
    // Hook for each new split vertex with the face being split; does nothing.
    void CalMidVertexValue(CYQSBFace* face, CYQSBVertex* vertex);
};
