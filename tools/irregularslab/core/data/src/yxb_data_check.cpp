// The slab's input checks: regions, loads, load areas, restraints, the
// material and the reinforcement ranges, and the element length.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <drawpens/tb_env.h>
#include <yxbgeom/yxb_points.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_rebar_check.h"

namespace {

// A blocking finding: the message, JS_ERROR_CODE 301 and its report.
int RefuseSlabInput(std::string& message, std::string text) {
    message = std::move(text);
    JS_ERROR_CODE = 301;
    tell_error1(301, "%s", message);
    return 0;
}

// The mesher's bounds, held here so that the engineer meets the slab's own
// words: corners within ±kMaxCoordinate m, and division lengths (an edge's
// length over its divisions, a tenth of it without) of at most
// kMaxDivision m, the largest of a region at least kMinDivision m (the
// area bound of the mesh is half its square).
constexpr float kMaxCoordinate = 1000.0f;
constexpr float kMaxDivision = 100.0f;
constexpr float kMinDivision = 0.015f;

bool WithinReach(const CFPoint& p) { return std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate; }

float DivisionLength(const CYxbBian& e) {
    return e.m_nDivisions > 0 ? e.m_fLength / static_cast<float>(e.m_nDivisions) : e.m_fLength * 0.1f;
}

// The first finding of a region's corners and divisions, or empty.
std::string RegionMeshFault(const CYxbQuYu& region, const std::string& name) {
    for (std::size_t k = 0; k < region.m_aBian.size(); ++k) {
        const CFPoint& corner = region.m_aBian[k].m_ptStart;
        if (!WithinReach(corner))
            return calcframe::FormatTyped("%s的第%d个角点的坐标超出±%.0fm", name, static_cast<int>(k + 1),
                                          kMaxCoordinate);
    }
    float largest = 0.0f;
    for (std::size_t k = 0; k < region.m_aBian.size(); ++k) {
        const CYxbBian& e = region.m_aBian[k];
        const int shown = static_cast<int>(k + 1);
        const float division = DivisionLength(e);
        if (division > kMaxDivision)
            return calcframe::FormatTyped("%s中边%d的划分长度%.3fm大于%.0fm，请增加该边的划分段数", name, shown,
                                          division, kMaxDivision);
        largest = std::max(largest, division);
    }
    if (!region.m_aBian.empty() && largest < kMinDivision)
        return calcframe::FormatTyped("%s中各边的划分长度都小于%.3fm，请减少划分段数", name, kMinDivision);
    return {};
}

// The most points the mesher takes on one outline, and on all of them with
// the inner lines.
constexpr long long kMaxRegionPoints = 10000;
constexpr long long kMaxMeshPoints = 100000;

// The points a line of `length` gets at divisions of at most `element`.
long long PointsAlong(float length, float element) {
    return element > 0 ? static_cast<long long>(std::ceil(length / std::min(element, length))) : 1;
}

std::string TooManyPoints(const std::string& what, long long points, long long most) {
    return calcframe::FormatTyped("%s划分的节点数%.0f超过%.0f，请加大单元划分长度或减少划分段数", what,
                                  static_cast<double>(points), static_cast<double>(most));
}

// Where the loads leave the mesher's reach (a position beyond ±kMaxCoordinate
// m) or the lines to divide take more points than it takes (per outline and
// in all): the text, else empty. The element length is the checked one.
std::string LoadMeshFault(const CYxbData& d) {
    const CYxbHeZai& h = d.m_HeZai;
    for (std::size_t k = 0; k < h.m_aJunZai.size(); ++k)
        for (const CYxbBian& e : h.m_aJunZai[k].m_QuYu.m_aBian)
            if (!WithinReach(e.m_ptStart))
                return calcframe::FormatTyped("局部均布荷载%d的作用区域的角点坐标超出±%.0fm", static_cast<int>(k + 1),
                                              kMaxCoordinate);
    for (std::size_t k = 0; k < h.m_aJiZhong.size(); ++k)
        if (!WithinReach(h.m_aJiZhong[k].m_Point))
            return calcframe::FormatTyped("局部集中荷载%d的作用点坐标超出±%.0fm", static_cast<int>(k + 1), kMaxCoordinate);
    for (std::size_t k = 0; k < h.m_aXianZai.size(); ++k)
        if (!WithinReach(h.m_aXianZai[k].m_ptStart) || !WithinReach(h.m_aXianZai[k].m_ptEnd))
            return calcframe::FormatTyped("局部线性荷载%d的端点坐标超出±%.0fm", static_cast<int>(k + 1), kMaxCoordinate);
    long long points = 0;
    for (int i = 0; i < d.m_nPolygons; ++i) {
        long long region = 0;
        for (const CYxbBian& e : d.m_QuYu[static_cast<std::size_t>(i)].m_aBian)
            region += e.m_nDivisions > 0 ? e.m_nDivisions : 10;
        if (region > kMaxRegionPoints)
            return TooManyPoints(i == 0 ? std::string("边界") : calcframe::FormatTyped("内部开洞%d", i), region,
                                 kMaxRegionPoints);
        points += region;
    }
    for (std::size_t k = 0; k < h.m_aJunZai.size(); ++k) {
        long long region = 0;
        for (const CYxbBian& e : h.m_aJunZai[k].m_QuYu.m_aBian) region += PointsAlong(e.m_fLength, d.m_fElementLength);
        if (region > kMaxRegionPoints)
            return TooManyPoints(calcframe::FormatTyped("局部均布荷载%d的作用区域", static_cast<int>(k + 1)), region,
                                 kMaxRegionPoints);
        points += region;
    }
    for (const CYxbJuBuXianZai& load : h.m_aXianZai)
        points += PointsAlong(load.m_ptStart.Distance(load.m_ptEnd), d.m_fElementLength);
    if (points > kMaxMeshPoints) return TooManyPoints("各边和荷载线", points, kMaxMeshPoints);
    return {};
}

// A line load as a straight edge for the region predicates.
CYxbBian SegmentOf(const CYxbJuBuXianZai& load) {
    CYxbBian e;
    e.m_ptStart = load.m_ptStart;
    e.m_ptEnd = load.m_ptEnd;
    e.Update();
    return e;
}

}  // namespace

int CYxbData::CheckMeshSize(std::string& message) const {
    message.clear();
    if (m_fElementLength < 0.001f) {
        message = "单元划分长度小于0.001m!";
        return 0;
    }
    if (m_fElementLength > kMaxDivision) {
        message = calcframe::FormatTyped("单元划分长度大于%.0fm!", kMaxDivision);
        return 0;
    }
    for (int i = 0; i < m_nPolygons; ++i) {
        for (const CYxbBian& e : m_QuYu[static_cast<std::size_t>(i)].m_aBian) {
            if (e.m_fLength < m_fElementLength) {
                message = "单元划分长度大于边界或洞口的长度!";
                return 0;
            }
        }
    }
    for (const CYxbJuBuJunZai& load : m_HeZai.m_aJunZai) {
        for (const CYxbBian& e : load.m_QuYu.m_aBian) {
            if (e.m_fLength < m_fElementLength) {
                message = "单元划分长度大于局部均布荷载作用区域的某一边的长度!";
                return 0;
            }
        }
    }
    for (const CYxbJuBuXianZai& load : m_HeZai.m_aXianZai) {
        float length = 0;
        GetLengthAndAngle(load.m_ptStart, load.m_ptEnd, &length, nullptr);
        if (length < m_fElementLength) {
            message = "单元划分长度大于局部线性荷载的作用长度!";
            return 0;
        }
    }
    return 1;
}

int CYxbData::CheckData(std::string& message) {
    message.clear();
    if (!CheckPolygons(message) || !CheckLoads(message) || !CheckLoadAreas(message) || !CheckRestraints(message) ||
        !CheckMaterial(message))
        return 0;
    // The mesh dialog's rule holds for a length read from the file too.
    if (!CheckMeshSize(message)) return RefuseSlabInput(message, message);
    const std::string reach = LoadMeshFault(*this);
    if (!reach.empty()) return RefuseSlabInput(message, reach);
    if (m_SheJi.m_nCaiLiao != 0) return 1;
    const int diameters[3] = {m_SheJi.m_nDiaMin, m_SheJi.m_nDiaOpt, m_SheJi.m_nDiaMax};
    const int spacings[3] = {m_SheJi.m_nSpaceMin, m_SheJi.m_nSpaceOpt, m_SheJi.m_nSpaceMax};
    const int result = CheckSlabGangJinRange(message, G_TbEnv.dT, m_SheJi.m_nBarGrade, diameters, spacings);
    if (result != 0) return result;
    return RefuseSlabInput(message, message);
}

int CYxbData::CheckPolygons(std::string& message) {
    for (int i = 0; i < m_nPolygons; ++i) {
        const std::string name = i == 0 ? std::string("边界") : calcframe::FormatTyped("内部开洞%d", i);
        const CYxbQuYu& region = m_QuYu[static_cast<std::size_t>(i)];
        const std::string mesh = RegionMeshFault(region, name);
        if (!mesh.empty()) return RefuseSlabInput(message, mesh);
        if (!region.Check(name)) return 0;
    }
    const CYxbQuYu& boundary = m_QuYu[0];
    for (int i = 1; i < m_nPolygons; ++i)
        if (!boundary.ContainsQuYu(m_QuYu[static_cast<std::size_t>(i)], 1))
            return RefuseSlabInput(message, calcframe::FormatTyped("边界不能包含内部开洞%d", i));
    for (int l = 1; l < m_nPolygons; ++l) {
        for (int k = l + 1; k < m_nPolygons; ++k) {
            const CYxbQuYu& a = m_QuYu[static_cast<std::size_t>(l)];
            const CYxbQuYu& b = m_QuYu[static_cast<std::size_t>(k)];
            if (a.IsCrossedByQuYu(b)) return RefuseSlabInput(message, calcframe::FormatTyped("内部开洞%d与内部开洞%d相交!", l, k));
            if (a.ContainsQuYu(b, 0)) return RefuseSlabInput(message, calcframe::FormatTyped("内部开洞%d包含内部开洞%d!", l, k));
        }
    }
    return 1;
}

int CYxbData::CheckLoads(std::string& message) {
    message.clear();
    return m_HeZai.Check(message) ? 1 : 0;
}

// Every finding is reported; a line load inside an opening would be lost
// from the plate, so it blocks the calculation.
int CYxbData::CheckLoadAreas(std::string& message) {
    const CYxbQuYu& boundary = m_QuYu[0];
    auto warn = [&](std::string text) {
        message = std::move(text);
        tell_error1(0, "%s", message);
    };
    const auto& uniform = m_HeZai.m_aJunZai;
    const auto& points = m_HeZai.m_aJiZhong;
    const auto& lines = m_HeZai.m_aXianZai;
    for (std::size_t k = 0; k < uniform.size(); ++k)
        if (!boundary.ContainsQuYu(uniform[k].m_QuYu, 0))
            warn(calcframe::FormatTyped("局部均布荷载%d的作用区域超出边界!", static_cast<int>(k + 1)));
    for (std::size_t k = 0; k < points.size(); ++k)
        if (!boundary.IsPointIn(points[k].m_Point, 0))
            warn(calcframe::FormatTyped("局部集中荷载%d的作用区域超出边界!", static_cast<int>(k + 1)));
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!boundary.ContainsBian(SegmentOf(lines[k]), 0))
            warn(calcframe::FormatTyped("局部线性荷载%d的作用区域超出边界!", static_cast<int>(k + 1)));

    bool lineLost = false;
    for (int j = 1; j < m_nPolygons; ++j) {
        const CYxbQuYu& opening = m_QuYu[static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k < uniform.size(); ++k) {
            const int n = static_cast<int>(k + 1);
            const CYxbQuYu& region = uniform[k].m_QuYu;
            if (opening.IsCrossedByQuYu(region))
                warn(calcframe::FormatTyped("内部开洞%d与局部均布荷载%d的作用区域相交!", j, n));
            else if (opening.ContainsQuYu(region, 0))
                warn(calcframe::FormatTyped("内部开洞%d包含局部均布荷载%d的作用区域!", j, n));
            else if (region.ContainsQuYu(opening, 1))
                warn(calcframe::FormatTyped("局部均布荷载%d包含内部开洞%d的作用区域!", n, j));
        }
        for (std::size_t k = 0; k < points.size(); ++k)
            if (opening.IsPointIn(points[k].m_Point, 0))
                warn(calcframe::FormatTyped("内部开洞%d包含局部集中荷载%d!", j, static_cast<int>(k + 1)));
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int n = static_cast<int>(k + 1);
            const CYxbBian segment = SegmentOf(lines[k]);
            if (opening.ContainsBian(segment, 1)) {
                message = calcframe::FormatTyped("内部开洞%d包含局部线性荷载%d!", j, n);
                tell_error1(301, "%s", message);
                lineLost = true;
            } else if (opening.IsCrossedBy(segment) && !opening.ContainsBian(segment, 0)) {
                warn(calcframe::FormatTyped("内部开洞%d与局部线性荷载%d的作用范围相交!", j, n));
            }
        }
    }
    if (!lineLost) return 1;
    JS_ERROR_CODE = 301;
    return 0;
}

int CYxbData::CheckRestraints(std::string& message) {
    std::vector<CFPoint> held;
    for (const CYxbBian& e : m_QuYu[0].m_aBian) {
        if (e.m_nStartRestraint == kYxbFixed || e.m_nEdgeRestraint == kYxbFixed) return 1;
        if (e.m_nStartRestraint == kYxbSimple) held.push_back(e.m_ptStart);
        if (e.m_nEdgeRestraint == kYxbSimple) {
            CFPoint mid;
            e.GetPoint(0.5f, &mid);
            held.push_back(e.m_ptStart);
            held.push_back(e.m_ptEnd);
            held.push_back(mid);
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i)
        for (std::size_t j = i + 1; j < held.size(); ++j)
            for (std::size_t k = j + 1; k < held.size(); ++k)
                if (!IsCollinear(held[i], held[j], held[k])) return 1;
    return RefuseSlabInput(message, "约束条件不满足!");
}

// Other materials give their own constants: a Poisson's ratio of 0.5 or
// more and a zero modulus leave no plate rigidity. No thickness, no slab.
int CYxbData::CheckMaterial(std::string& message) {
    if (m_nThickness <= 0) return RefuseSlabInput(message, "板厚必须大于0!");
    if (m_SheJi.m_nCaiLiao == 0) return 1;
    std::string poisson;
    if (!m_SheJi.CheckPoisson(poisson)) return RefuseSlabInput(message, poisson);
    if (!(m_SheJi.m_fE > 0)) return RefuseSlabInput(message, "弹性模量必须大于0!");
    return 1;
}
