// The driver's run: defaults, the switch string, the hand-over to the core,
// the reset of the description, and the accessors of the mesh.

#include "spacekernel/tri_generator.h"

#include <winport/format.h>

#include "core_access.h"

namespace SpaceCore {

namespace {
// Results of a run of the core.
constexpr int kCoreSuccess = 1;
}  // namespace

namespace {
void delete_core(void* core) {
    const std::unique_ptr<tricore::CTriangulator> owned(static_cast<tricore::CTriangulator*>(core));
}
}  // namespace

CTriGenerator::CTriGenerator() : m_core(std::make_unique<tricore::CTriangulator>().release(), &delete_core) { Init(); }

CTriGenerator::~CTriGenerator() = default;

int CTriGenerator::Init() {
    m_fAreaConstraint = 0.1;
    m_fAngleConstraint = 30.0;
    m_nArea = m_nAngle = m_nDivSegment = 1;
    m_nDiv = m_nSteiner = 0;
    m_nNumberOfInnerSegments = m_nNumberOfPoints = m_nNumberOfTriangles = 0;
    m_nNumberOfHoles = m_nNumberOfAreaRegions = 0;
    m_nMaxPoints = 10000;
    m_nMaxRecursion = 10;
    m_aRegions.clear();
    m_aPoints.clear();
    m_aHoles.clear();
    m_aInnerSegments.clear();
    m_aSegments.clear();
    m_aAreaRegions.clear();
    return 1;
}

int CTriGenerator::Generator() {
    if (!ValidData() || !GenData()) {
        RecoverData();
        return 0;
    }
    as_core(m_core.get()).release_arrays();
    ArgumentStr();
    InitTri();
    const int result = as_core(m_core.get()).run_triangulate();
    if (result != kCoreSuccess) {
        // The previous results are gone: nothing may be read.
        m_nNumberOfTriangles = 0;
        return result;
    }
    m_nNumberOfPoints = as_core(m_core.get()).m_result.numberOfPoints;
    m_nNumberOfTriangles = as_core(m_core.get()).m_result.numberOfTriangles;
    return 1;
}

CTriPoint CTriGenerator::getpoint(int i) {
    const tricore::TriIORecord& mesh = as_core(m_core.get()).m_result;
    if (i < 0 || i >= mesh.numberOfPoints || 2 * static_cast<std::size_t>(i) + 1 >= mesh.pointList.size()) return {};
    const auto index = 2 * static_cast<std::size_t>(i);
    return {mesh.pointList[index], mesh.pointList[index + 1], 0.0};
}

CTriTri CTriGenerator::gettriangle(int i) {
    const tricore::TriIORecord& mesh = as_core(m_core.get()).m_result;
    const auto corners = static_cast<std::size_t>(mesh.numberOfCorners);
    if (i < 0 || i >= mesh.numberOfTriangles || corners < 3 ||
        corners * (static_cast<std::size_t>(i) + 1) > mesh.triangleList.size()) {
        return {};
    }
    const int* corner = &mesh.triangleList[corners * static_cast<std::size_t>(i)];
    return {corner[0], corner[1], corner[2]};
}

int CTriGenerator::GetTriRegion(int i) {
    const tricore::TriIORecord& mesh = as_core(m_core.get()).m_result;
    const auto attribs = static_cast<std::size_t>(mesh.numberOfTriangleAttributes);
    if (mesh.numberOfRegions == 0 || attribs == 0 || i < 0 || i >= mesh.numberOfTriangles ||
        attribs * (static_cast<std::size_t>(i) + 1) > mesh.triangleAttributeList.size()) {
        return 0;
    }
    // The region number is the last attribute.
    return static_cast<int>(mesh.triangleAttributeList[attribs * (static_cast<std::size_t>(i) + 1) - 1]);
}

std::string CTriGenerator::SwitchString() const {
    std::string switches = "QpazA";
    if (m_nDivSegment == 1) switches += "Y";
    if (m_nSteiner == 1) switches += winport::Format("S%d", m_nNumberOfSteiners);
    if (m_nArea == 1) switches += winport::Format("a%.5f", m_fAreaConstraint);
    if (m_nAngle == 1) switches += winport::Format("q%.5f", m_fAngleConstraint);
    return switches;
}

void CTriGenerator::ArgumentStr() { as_core(m_core.get()).m_szSwitches = SwitchString(); }

void CTriGenerator::InitTri() {
    tricore::TriIORecord& in = as_core(m_core.get()).m_in;
    const auto points = static_cast<std::size_t>(m_nNumberOfPoints);
    in.numberOfPoints = m_nNumberOfPoints;
    in.numberOfPointAttributes = 0;
    in.pointList.resize(2 * points);
    for (std::size_t i = 0; i < points; ++i) {
        in.pointList[2 * i] = m_aPoints[i].x;
        in.pointList[2 * i + 1] = m_aPoints[i].y;
    }
    in.numberOfSegments = m_nNumberOfSegments;
    in.segmentList.clear();
    for (const CTriSegment& segment : m_aSegments) {
        in.segmentList.push_back(segment.p1);
        in.segmentList.push_back(segment.p2);
    }
    // The core finds the seeds next to their edges and fills the rest.
    in.numberOfHoles = m_nNumberOfHoles;
    in.holeList.assign(2 * m_aHoles.size(), 0.0);
    as_core(m_core.get()).m_holeEdges.clear();
    for (const CTriHole& hole : m_aHoles) as_core(m_core.get()).m_holeEdges.push_back({hole.from, hole.to});
    in.numberOfRegions = m_nNumberOfAreaRegions;
    in.regionList.assign(4 * m_aAreaRegions.size(), 0.0);
    as_core(m_core.get()).m_regionEdges.clear();
    for (std::size_t i = 0; i < m_aAreaRegions.size(); ++i) {
        in.regionList[4 * i + 3] = m_aAreaRegions[i].area;
        as_core(m_core.get()).m_regionEdges.push_back({m_aAreaRegions[i].from, m_aAreaRegions[i].to});
    }
    as_core(m_core.get()).m_nMaxRecursion = m_nMaxRecursion;
    RecoverData();
}

void CTriGenerator::RecoverData() {
    m_fAreaConstraint = 0.1;
    m_fAngleConstraint = 30.0;
    m_nArea = m_nAngle = m_nDivSegment = 1;
    m_nDiv = m_nSteiner = 0;
    m_nNumberOfInnerSegments = m_nNumberOfPoints = m_nRegions = m_nNumberOfSegments = 0;
    m_nNumberOfHoles = m_nNumberOfAreaRegions = 0;
    m_strError.clear();
    m_aSegments.clear();
    m_aHoles.clear();
    m_aAreaRegions.clear();
    m_aPoints.clear();
    m_aRegions.clear();
    m_aInnerSegments.clear();
}

void CTriGenerator::TriMessage(int level, const std::string& text) { as_core(m_core.get()).show_message(level, text); }

}  // namespace SpaceCore
