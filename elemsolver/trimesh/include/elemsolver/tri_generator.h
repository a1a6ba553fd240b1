#pragma once
// The mesh generator of the 2D and 3D drivers: one planar area (points, an
// outline polygon, inner polygons and inner segments) turned into
// triangles by the triangulator core.
//
// A caller fills the public input fields, sets the switches and calls
// Generator: 1 the mesh was made, 0 the input was refused or nothing was
// left to mesh, -3333 the core failed. Every run consumes its input (the
// lists are emptied and the switches go back to their defaults whatever
// the result), so each run needs a whole new description. m_fDivLen,
// m_nNumberOfSteiners, m_nMaxPoints and m_nMaxRecursion keep their values.

#include <memory>
#include <string>
#include <vector>

#include "elemsolver/js_objects.h"

#include "elemsolver_export.h"

namespace elemsolver {

// An input or mesh point; the generator reads x and y, hands out z = 0.
struct CTriPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The indices of a segment's two ends in the generator's point list.
struct CTriSegment {
    int p1 = 0;
    int p2 = 0;
};

// The corner indices of a mesh triangle in the output point list.
struct CTriTri {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
};

// A hole's seed edge: the hole lies left of the edge from -> to.
struct CTriHoleSeed {
    int from = 0;
    int to = 0;
};

// An area-constrained region's seed edge and its largest triangle area.
struct CTriRegionSeed {
    int from = 0;
    int to = 0;
    double area = 0;
};

// The triangulator core with its exchange records, switches, seed edges
// and recursion limit. The core's types stay inside the library.
class ELEMSOLVER_EXPORT CTriCore {
public:
    CTriCore();
    ~CTriCore();
    CTriCore(const CTriCore&) = delete;
    CTriCore& operator=(const CTriCore&) = delete;

    // Frees the arrays of the input, Voronoi and result records.
    void FreeArrays();
    // One core run on the input record: 1, 0 (no triangle left) or -3333.
    int Run();
    // The switch string of the next run.
    const std::string& Switches() const;

    // The core object, opaque here so that no core type is part of the
    // library's interface.
    void* Handle() const { return m_core.get(); }

private:
    std::unique_ptr<void, void (*)(void*)> m_core;
};

class ELEMSOLVER_EXPORT CTriGenerator {
public:
    CTriGenerator();
    virtual ~CTriGenerator();
    CTriGenerator(const CTriGenerator&) = delete;
    CTriGenerator& operator=(const CTriGenerator&) = delete;

    // Empties the input lists and sets the switches to their defaults; 1.
    int Init();
    int Generator();
    // Output point i (z = 0); a zero point when i is out of range.
    virtual CTriPoint getpoint(int i);
    // Output triangle i; a zero record when i is out of range.
    virtual CTriTri gettriangle(int i);
    // k when triangle i lies in the k-th area-constrained region, else 0.
    int GetTriRegion(int i);

    int m_nNumberOfPoints = 0;
    std::vector<CTriPoint> m_cPoint;
    int m_nMaxPoints = 10000;
    int m_nNumberOfInnerSegments = 0;
    std::vector<CTriSegment> m_cSegment;
    int m_nRegions = 0;
    std::vector<CRegion> m_cRegion;
    double m_fAreaConstraint = 0.1;
    int m_nArea = 1;
    double m_fAngleConstraint = 30.0;
    int m_nAngle = 1;
    int m_nDiv = 0;
    double m_fDivLen = 0;
    int m_nDivSegment = 1;
    int m_nSteiner = 0;
    int m_nNumberOfSteiners = 0;
    int m_nMaxRecursion = 10;
    int m_nNumberOfTriangles = 0;
    std::string m_strError;
    int m_nNumberOfBoundSegments = 0;
    std::vector<CTriSegment> m_cBoundSegment;
    int m_nNumberOfHoles = 0;
    std::vector<CTriHoleSeed> m_cHoleSeed;
    int m_nNumberOfAreaRegions = 0;
    std::vector<CTriRegionSeed> m_cRegionSeed;
    CTriCore m_Core;

protected:
    // The checked description handed to the core with the switches (the
    // description consumed): 1, or 0 when it was refused.
    int HandOver();
    // The core's run on what HandOver gave it, and the mesh's counts: the
    // result of Generator.
    int RunCore();
    int ValidData();
    int GenData();
    int IsValidEdge();
    int FormEdgeBoundary(std::vector<int>& from, std::vector<int>& to);
    int IsValidRegion();
    int FormRegionBoundary(std::vector<int>& from, std::vector<int>& to);
    double AreaPolygon(int n, const std::vector<int>& indices);
    void ChangClockwise(int n, std::vector<int>& indices);
    void ArgumentStr();
    void InitTri();
    void RecoverData();
    // Whether no two of the segments cross away from their ends (1).
    int IsValidSegments(const std::vector<CTriSegment>& segments);

private:
    void ResetSwitches();
};

// A generator that can also lay a structured grid over a four-sided area
// and reports a mesh with too many points (-4444) so the caller can mesh
// again.
class ELEMSOLVER_EXPORT CTriGeneratorRegular : public CTriGenerator {
public:
    ~CTriGeneratorRegular() override;

    // Non-zero: the structured grid (1). Zero: Generator, or -4444 after a
    // note when the mesh has more than m_nMaxPoints points (still readable).
    // Virtual so that a caller's tests can stand in for the triangulator.
    virtual int GenerateMesh(int bRegular);
    // The grid over the outline's first four points at m_fDivLen; 1.
    int GenerateRegular();
    CTriPoint getpoint(int i) override;
    CTriTri gettriangle(int i) override;

    int m_nRegular = 0;
    int m_nAllowSingleCell = 0;
    std::vector<CTriTri> m_cRegularTri;
};

}  // namespace elemsolver
