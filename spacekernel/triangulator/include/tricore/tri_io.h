#pragma once
// The exchange record between a driver and the triangulator core.

#include <vector>

namespace tricore {

struct TriIORecord {
    std::vector<double> pointList;           // x, y per point
    std::vector<double> pointAttributeList;  // numberOfPointAttributes per point
    std::vector<int> pointMarkerList;
    int numberOfPoints = 0;
    int numberOfPointAttributes = 0;

    std::vector<int> triangleList;  // numberOfCorners point numbers per triangle
    std::vector<double> triangleAttributeList;
    std::vector<double> triangleAreaList;
    std::vector<int> neighborList;
    int numberOfTriangles = 0;
    int numberOfCorners = 0;  // 3, or 6 for second-order triangles
    int numberOfTriangleAttributes = 0;

    std::vector<int> segmentList;  // two point numbers per segment
    std::vector<int> segmentMarkerList;
    int numberOfSegments = 0;

    std::vector<double> holeList;  // x, y per hole
    int numberOfHoles = 0;

    std::vector<double> regionList;  // x, y, attribute, maximum area per region
    int numberOfRegions = 0;

    std::vector<int> edgeList;
    std::vector<int> edgeMarkerList;
    std::vector<double> normalList;
    int numberOfEdges = 0;
};

}  // namespace tricore
