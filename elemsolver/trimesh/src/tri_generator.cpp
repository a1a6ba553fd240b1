// The generator's run: defaults, the switch string, the hand-over to the
// core, the reset of the input and the accessors of the mesh.

#include "elemsolver/tri_generator.h"

#include <cstddef>

#include <winport/format.h>

#include "core_access.h"

namespace elemsolver {

CTriGenerator::CTriGenerator() {
    m_nMaxRecursion = 10;
    Init();
}

CTriGenerator::~CTriGenerator() = default;

// Init and RecoverData both come through here, so the options last for one run and must be set
// again before the next.
void CTriGenerator::ResetSwitches() {
    m_nArea = 1;
    m_fAreaConstraint = 0.1;
    m_nAngle = 1;
    m_fAngleConstraint = 30.0;
    m_nDiv = 0;
    m_nDivSegment = 1;
    m_nSteiner = 0;
}

int CTriGenerator::Init() {
    m_cPoint.clear();
    m_cSegment.clear();
    m_cRegion.clear();
    m_cBoundSegment.clear();
    m_cHoleSeed.clear();
    m_cRegionSeed.clear();
    m_nNumberOfPoints = m_nNumberOfInnerSegments = m_nNumberOfTriangles = 0;
    m_nNumberOfHoles = m_nNumberOfAreaRegions = 0;
    m_nMaxPoints = 10000;
    ResetSwitches();
    return 1;
}

// The input is used up by the call: whether the checks fail or the hand-over succeeds, RecoverData
// has emptied it before this returns.
int CTriGenerator::Generator() { return HandOver() ? RunCore() : 0; }

int CTriGenerator::HandOver() {
    if (!ValidData() || !GenData()) {
        RecoverData();
        return 0;
    }
    // The last results are released only once the new input has passed. ArgumentStr must precede
    // InitTri, which ends in RecoverData and so puts the options back to their defaults.
    m_Core.FreeArrays();
    ArgumentStr();
    InitTri();
    return 1;
}

// Results other than 1 pass through unchanged, with the point count still at the 0 that
// RecoverData left. On success the count describes the mesh and no longer the input.
int CTriGenerator::RunCore() {
    const int result = m_Core.Run();
    if (result != 1) return result;
    const tricore::TriIORecord& mesh = as_core(m_Core).m_result;
    m_nNumberOfPoints = mesh.numberOfPoints;
    m_nNumberOfTriangles = mesh.numberOfTriangles;
    return 1;
}

// Reads the core's result, as m_cPoint is empty after the hand-over. Point 3 needs entries 6 and
// 7; an index outside the list gives a default point.
CTriPoint CTriGenerator::getpoint(int i) {
    const tricore::TriIORecord& mesh = as_core(m_Core).m_result;
    if (i < 0 || 2 * static_cast<std::size_t>(i) + 1 >= mesh.pointList.size()) return {};
    const auto at = 2 * static_cast<std::size_t>(i);
    return {mesh.pointList[at], mesh.pointList[at + 1], 0.0};
}

CTriTri CTriGenerator::gettriangle(int i) {
    const tricore::TriIORecord& mesh = as_core(m_Core).m_result;
    // The stride between triangles, which may be above 3: with 6 corners triangle 2 starts at
    // entry 12, and just its first three are returned.
    const auto corners = static_cast<std::size_t>(mesh.numberOfCorners);
    if (i < 0 || corners < 3 || corners * (static_cast<std::size_t>(i) + 1) > mesh.triangleList.size()) return {};
    const int* corner = &mesh.triangleList[corners * static_cast<std::size_t>(i)];
    return {corner[0], corner[1], corner[2]};
}

// Without regions in the last input the answer is 0. With 2 attributes per triangle, triangle 3
// reads entry 2 * 4 - 1 = 7.
int CTriGenerator::GetTriRegion(int i) {
    const tricore::TriIORecord& mesh = as_core(m_Core).m_result;
    const auto attributes = static_cast<std::size_t>(mesh.numberOfTriangleAttributes);
    if (as_core(m_Core).m_in.numberOfRegions == 0 || attributes == 0 || i < 0 ||
        attributes * (static_cast<std::size_t>(i) + 1) > mesh.triangleAttributeList.size()) {
        return 0;
    }
    // The region number is the last attribute.
    return static_cast<int>(mesh.triangleAttributeList[attributes * (static_cast<std::size_t>(i) + 1) - 1]);
}

// The default options give QpazAYa0.10000q30.00000.
void CTriGenerator::ArgumentStr() {
    std::string switches = "QpazA";
    if (m_nDivSegment == 1) switches += "Y";
    if (m_nSteiner == 1) switches += winport::Format("S%d", m_nNumberOfSteiners);
    if (m_nArea == 1) switches += winport::Format("a%.5f", m_fAreaConstraint);
    if (m_nAngle == 1) switches += winport::Format("q%.5f", m_fAngleConstraint);
    as_core(m_Core).m_szSwitches = switches;
}

// Copies the prepared input into the core and then clears the generator's own, so GenData has to
// run again before another call.
void CTriGenerator::InitTri() {
    tricore::CTriangulator& core = as_core(m_Core);
    tricore::TriIORecord& in = core.m_in;
    const auto points = static_cast<std::size_t>(m_nNumberOfPoints);
    in.numberOfPoints = m_nNumberOfPoints;
    in.numberOfPointAttributes = 0;
    in.pointList.resize(2 * points);
    for (std::size_t i = 0; i < points; ++i) {
        in.pointList[2 * i] = m_cPoint[i].x;
        in.pointList[2 * i + 1] = m_cPoint[i].y;
    }
    core.m_nMaxRecursion = m_nMaxRecursion;
    in.numberOfSegments = m_nNumberOfBoundSegments;
    in.segmentList.clear();
    for (const CTriSegment& segment : m_cBoundSegment) {
        in.segmentList.push_back(segment.p1);
        in.segmentList.push_back(segment.p2);
    }
    // The core finds each seed point beside its edge and fills the rest.
    in.numberOfHoles = m_nNumberOfHoles;
    in.holeList.assign(2 * m_cHoleSeed.size(), 0.0);
    core.m_holeEdges.clear();
    for (const CTriHoleSeed& hole : m_cHoleSeed) core.m_holeEdges.push_back({hole.from, hole.to});
    in.numberOfRegions = m_nNumberOfAreaRegions;
    // Four numbers per region with the area constraint last, so region 1 has it at entry 7. Block
    // k and m_regionEdges[k] belong to the same region and must keep the same order.
    in.regionList.assign(4 * m_cRegionSeed.size(), 0.0);
    core.m_regionEdges.clear();
    for (std::size_t k = 0; k < m_cRegionSeed.size(); ++k) {
        in.regionList[4 * k + 3] = m_cRegionSeed[k].area;
        core.m_regionEdges.push_back({m_cRegionSeed[k].from, m_cRegionSeed[k].to});
    }
    RecoverData();
}

// Touches neither the core nor m_nMaxPoints and m_nMaxRecursion, so the input just copied survives
// the clearing.
void CTriGenerator::RecoverData() {
    m_nNumberOfPoints = m_nNumberOfInnerSegments = m_nRegions = m_nNumberOfBoundSegments = 0;
    m_nNumberOfHoles = m_nNumberOfAreaRegions = 0;
    ResetSwitches();
    m_strError.clear();
    m_cBoundSegment.clear();
    m_cHoleSeed.clear();
    m_cRegionSeed.clear();
    m_cPoint.clear();
    m_cRegion.clear();
    m_cSegment.clear();
}

}  // namespace elemsolver
