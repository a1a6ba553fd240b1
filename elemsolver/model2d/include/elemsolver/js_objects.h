#pragma once
// The 2D calculation model: points, straight and arc lines, closed domains
// and the loads on points, line members and area members. Objects name each
// other by identifier (m_nID); the container links identifiers to pointers
// (first match in list order). Owned lists are freed by Clear and the
// destructor; linked pointers are not owned. Angles are radians in
// [0, 2π) unless stated.

#include <cstdint>
#include <memory>
#include <vector>

#include "calcframe/geo_region.h"
#include "calcframe/geo_types.h"

#include "elemsolver_export.h"

class CJsObj {
public:
    CJsObj() { CJsObj::Init(); }
    virtual ~CJsObj() = default;
    CJsObj(const CJsObj&) = default;
    CJsObj& operator=(const CJsObj&) = default;

    // Frees what the object owns and empties its lists; 1.
    virtual int Clear() { return 1; }
    // Sets the defaults; 1.
    virtual int Init() {
        m_dwTmp = 0;
        m_nID = 0;
        return 1;
    }

    std::uint32_t m_dwTmp = 0;  // the caller's scratch word
    int m_nID = 0;
};

class ELEMSOLVER_EXPORT CJsNodeLoad : public CJsObj {
public:
    CJsNodeLoad() { CJsNodeLoad::Init(); }
    int Init() override;

    int m_nGongKuangHao = 0;  // load case
    double m_fP[3] = {};      // in the order of the point's three dofs
};

class ELEMSOLVER_EXPORT CJsLineLoad : public CJsObj {
public:
    CJsLineLoad() { CJsLineLoad::Init(); }
    int Init() override;

    int m_nGongKuangHao = 0;
    int m_nType = 0;       // kind, read by the drivers
    double m_fP[4] = {};
};

class CJsNode;
class CJsDomain;
class CJsLineGouJian;

class ELEMSOLVER_EXPORT CJsMianLoad : public CJsObj {
public:
    CJsMianLoad() { CJsMianLoad::Init(); }
    int Init() override;

    CJsNode* m_pHostNode = nullptr;           // host of a kind-1 load
    CJsLineGouJian* m_pHostLineGJ = nullptr;  // kind 2
    CJsDomain* m_pHostDomain = nullptr;       // kind 3
    int m_nGongKuangHao = 0;
    int m_nLoadType = 0;  // 0 whole member, 1 point, 2 line member, 3 domain
    double m_fQ = 0.0;
    int m_nHostID = 0;
    int m_nDaoHeType = -1;  // -1: on the member's elements; else how a virtual member passes it on
};

class ELEMSOLVER_EXPORT CJsNode : public CJsObj {
public:
    CJsNode() { CJsNode::Init(); }
    ~CJsNode() override { CJsNode::Clear(); }
    CJsNode(const CJsNode&) = delete;
    CJsNode& operator=(const CJsNode&) = delete;
    int Clear() override;
    int Init() override;

    double m_fx = 0.0, m_fy = 0.0;
    double m_fAngle = 0.0;      // degrees: the axes of the point's supports
    int m_eYS[3] = {};          // 0 free, 1 spring, 2 fixed, 3 prescribed
    double m_fYSValue[3] = {};  // spring stiffness or prescribed value
    std::vector<std::unique_ptr<CJsNodeLoad>> m_cLoad;
};

class ELEMSOLVER_EXPORT CJsLine : public CJsObj {
public:
    CJsLine() { CJsLine::Init(); }
    ~CJsLine() override { CJsLine::Clear(); }
    CJsLine(const CJsLine&) = delete;
    CJsLine& operator=(const CJsLine&) = delete;
    int Clear() override;
    int Init() override;

    // The point at relative position t (straight lines extrapolate).
    int GetXY(double t, double* x, double* y);
    // Chord length, or the arc length about (xc, yc) from point 0 counter-
    // clockwise to point 1 (in single precision).
    static double _GetLength(double x0, double y0, double x1, double y1, double xc, double yc, int arc);
    double GetLength();
    // The right-hand normal of the line at t in its running direction.
    double GetMidAngle(double t);
    // 1 when the point lies on the line within 1e-4.
    int PointInLine(double x, double y);

    CJsNode* m_pNode[2] = {nullptr, nullptr};
    int m_nNodeID[2] = {0, 0};
    int m_bArc = 0;  // nonzero: arc about (m_fxc, m_fyc), counter-clockwise from point 0 to point 1
    double m_fxc = 0.0, m_fyc = 0.0;
    std::vector<double> m_cFixedDivPoint;  // relative positions that must be mesh nodes
    double m_fDivLen = 0.0;                // target element length
    int m_eYS[3] = {};
    double m_fYSValue[3] = {};
};

class ELEMSOLVER_EXPORT CJsDomain : public CJsObj {
public:
    CJsDomain() { CJsDomain::Init(); }
    ~CJsDomain() override { CJsDomain::Clear(); }
    CJsDomain(const CJsDomain&) = delete;
    CJsDomain& operator=(const CJsDomain&) = delete;
    int Clear() override;
    int Init() override { return 1; }

    // Whether every point is used by an even number of line ends (no line
    // with equal ends); connectivity is not tested.
    int isClosed();
    // Appends the point identifiers of the closed chain of lines in boundary
    // order, and when asked gives the lines in that order (line k from point
    // k to point k + 1); 0 (output untouched, a message) when the lines do
    // not close into one loop.
    int LineArrayToNodeArray(const std::vector<CJsLine*>& lines, std::vector<int>& out,
                             std::vector<CJsLine*>* loop = nullptr);
    // Four straight corners and straight joints elsewhere; the corners found
    // (at most four) go to corners when it is not null.
    int isRect(CFPoint* corners);
    // What is asked for (null skips it); the point test's result when a
    // point is given, else 1. Needs the domain linked.
    int GetInfo(double* area, double* perimeter, double* cx, double* cy, double* px, double* py);
    double GetArea();
    double GetPerimeter();
    int GetCentroid(double* x, double* y);
    int PointInDomain(double x, double y);
    // The outline as the region routines take it (CPointInDomain), in
    // boundary order: what GetInfo measures and tests a point against.
    std::vector<CDomainEdge> Edges() const;
    // PointInDomain against the outline described once (CDomainProbe over
    // Edges), for many points.
    static int PointInEdges(const CDomainProbe& outline, double x, double y);
    // m * m / 2 with m the largest division length of the lines.
    double GetAreaConstraint();

    std::vector<CJsLine*> m_cLine;  // linked, in boundary order (line k from m_cNode[k])
    std::vector<CJsNode*> m_cNode;  // linked, boundary order
    std::vector<int> m_cLineID;

protected:
    static int _isClosed(const std::vector<CJsLine*>& lines);
};

namespace elemsolver {

// A polygon for the mesh generator: indices into its point list, a kind and
// the largest triangle area.
class CRegion {
public:
    std::vector<int> m_cPointIndex;
    int m_nflag = 1;
    double m_fAreaConstraint = 1.0;
};

}  // namespace elemsolver
