#pragma once
// SpaceCore::CTriGenerator: the front end of the triangulator. A caller
// describes a planar area as points and polygons over them (entry 0 of
// m_aRegions the outline; inner polygons are holes, regions with their own
// maximum triangle area, or plain boundaries) plus free segments, sets the
// mesh controls and calls Generator. The driver checks the description,
// optionally divides the outline, runs the core and hands out the mesh.
//
// Generator returns 1 on success, 0 when the description is refused or
// nothing is left to mesh, -3333 on an internal error of the core. Every
// call leaves the description and controls at their defaults (m_fDivLen,
// m_nNumberOfSteiners and m_nMaxRecursion keep their values), so each run
// needs a complete new description.

#include <memory>
#include <string>
#include <vector>

#include "spacekernel_export.h"

namespace SpaceCore {

// An input or mesh point; the driver reads x and y and hands out z = 0.
struct CTriPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The zero-based point numbers of a triangle, counterclockwise.
struct CTriTri {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
};

// The point numbers of a segment's two ends.
struct CTriSegment {
    int p1 = 0;
    int p2 = 0;
};

// One polygon over the point list, in either sense of rotation.
class CRegion {
public:
    std::vector<int> m_aPointIndex;
    int m_nflag = 1;  // 2 outline or plain boundary, 1 region with its own area bound, 0 hole
    double m_fAreaConstraint = 1.0;  // the maximum triangle area of a region (flag 1)
};

// The first boundary edge of a hole polygon.
struct CTriHole {
    int from = 0;
    int to = 0;
};

// The first boundary edge of a region polygon and its maximum triangle area.
struct CTriAreaRegion {
    int from = 0;
    int to = 0;
    double area = 0;
};

class SPACEKERNEL_EXPORT CTriGenerator {
public:
    CTriGenerator();
    virtual ~CTriGenerator();
    CTriGenerator(const CTriGenerator&) = delete;
    CTriGenerator& operator=(const CTriGenerator&) = delete;

    int Init();
    int Generator();
    // Mesh point i (x, y, z = 0); a zero point when i is out of range.
    virtual CTriPoint getpoint(int i);
    // Triangle i; a zero record when i is out of range.
    virtual CTriTri gettriangle(int i);
    // The area region (counted from 1) that triangle i lies in, else 0.
    int GetTriRegion(int i);

    int m_nNumberOfPoints = 0;
    std::vector<CTriPoint> m_aPoints;
    int m_nMaxPoints = 10000;
    int m_nNumberOfInnerSegments = 0;
    std::vector<CTriSegment> m_aInnerSegments;
    int m_nRegions = 0;
    std::vector<CRegion> m_aRegions;
    double m_fAreaConstraint = 0.1;   // global maximum triangle area
    double m_fAngleConstraint = 30.0;  // minimum angle in degrees
    int m_nArea = 1;
    int m_nAngle = 1;
    int m_nDiv = 0;          // 1: divide the outline edges by m_fDivLen
    double m_fDivLen = 0;
    int m_nDivSegment = 1;   // 1: no points added on boundary segments
    int m_nSteiner = 0;      // 1: at most m_nNumberOfSteiners added points
    int m_nNumberOfSteiners = 0;
    int m_nMaxRecursion = 10;
    int m_nNumberOfTriangles = 0;
    std::string m_strError;
    int m_nNumberOfSegments = 0;
    std::vector<CTriSegment> m_aSegments;
    int m_nNumberOfHoles = 0;
    int m_nNumberOfAreaRegions = 0;
    std::vector<CTriHole> m_aHoles;
    std::vector<CTriAreaRegion> m_aAreaRegions;

protected:
    // The steps of Generator.
    int ValidData();
    int GenData();
    int IsValidEdge();
    int IsValidRegion();
    int FormEdgeBoundary(std::vector<int>& from, std::vector<int>& to);
    int FormRegionBoundary(std::vector<int>& from, std::vector<int>& to);
    double AreaPolygon(int n, const std::vector<int>& points);
    void ChangClockwise(int n, std::vector<int>& points);
    void ArgumentStr();
    void InitTri();
    void RecoverData();
    int IsValidSegments(const std::vector<CTriSegment>& segments);
    // The switch string that ArgumentStr hands to the core.
    std::string SwitchString() const;
    // The core's message routine, with the message's level.
    void TriMessage(int level, const std::string& text);

private:
    // The triangulator core, kept opaque so that no core type is part of
    // this class's interface.
    std::unique_ptr<void, void (*)(void*)> m_core;
};

}  // namespace SpaceCore
