// The slab's solve and what is read from it: edge sections, the largest
// mid-span moments and the contour data.

#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include <calcframe/chang.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <elemsolver/ele_plate_tri3.h>
#include <elemsolver/plate_tri_element.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_element.h>
#include <elemsolver/fem_node.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"

namespace {

// Rounded to nine decimals, so 90 degrees give 1.57079628 and not quite kYxbHalfPi; the gap of
// about 5e-8 is negligible for a moment direction.
constexpr double kYxbDegree = 0.017453292;
constexpr double kYxbHalfPi = 1.5707963267948966;

// The element whose averaged moments a node reports: its first plate
// triangle, or its first element when it has none; null when that is no
// plate of three values per node.
CElePlateTriangle* ReportingPlate(const CFemNode& node) {
    if (node.m_elements.empty()) return nullptr;
    CFemElement* element = node.m_elements.front();
    for (CFemElement* e : node.m_elements)
        if (e->m_nType == CElePlateTri3::kType) {
            element = e;
            break;
        }
    auto* plate = dynamic_cast<CElePlateTriangle*>(element);
    // Callers hold nine doubles, three values at each of three nodes, so a plate with another
    // count per node must not get through.
    return plate && plate->ValuesPerNode() == 3 ? plate : nullptr;
}

// Where the node sits among the element's nodes (0 when it does not).
std::size_t PlaceIn(const CFemElement& element, const CFemNode& node) {
    // Nodes are matched by number, not by address. The bound of 3 keeps 3 * k + c at 8 or below,
    // inside the nine values that callers index with the result.
    for (std::size_t k = 0; k < element.m_nodes.size() && k < 3; ++k)
        if (element.m_nodes[k]->m_nNum == node.m_nNum) return k;
    return 0;
}

// Mθ of (Mx, My, Mxy) about the direction θ.
double MomentAbout(const double m[3], double theta) {
    // For (10, 4, 3) this gives 10 at θ = 0, 4 at a right angle, and 5 + 2 + 3 = 10 at 45 degrees.
    const double c = std::cos(theta), s = std::sin(theta);
    return m[0] * c * c + m[1] * s * s + 2 * m[2] * s * c;
}

// Reads whichever load combination the model holds at that moment, so SelectCase has to run first.
// The components are stored as read, not turned to a span direction.
void StoreNodeMoments(const CFemNode& node, CYxbWanJu& out) {
    double m[3];
    CYxbJiSuan::NodeMoments(node, m);
    out.point = CFPoint(static_cast<float>(node.m_x), static_cast<float>(node.m_y), 0.0f);
    out.direction = 0.0f;
    out.m1 = static_cast<float>(m[0]);
    out.m2 = static_cast<float>(m[1]);
    out.m3 = static_cast<float>(m[2]);
}

}  // namespace

int CYxbJiSuan::NodeMoments(const CFemNode& node, double out[3]) {
    out[0] = out[1] = out[2] = 0.0;
    CElePlateTriangle* plate = ReportingPlate(node);
    // 0 tells the caller that the node belongs to no element; a node with elements but no usable
    // plate returns 1 with three zeros.
    if (!plate) return node.m_elements.empty() ? 0 : 1;
    double values[9] = {};
    plate->GetNodeNeiLiEven(values);
    const std::size_t at = PlaceIn(*plate, node);
    // The values lie node after node: for the element's third node, at is 2 and entries 6, 7 and 8
    // are taken.
    for (std::size_t c = 0; c < 3; ++c) out[c] = values[3 * at + c];
    return 1;
}

// The rows follow the order of m_pFem->m_nodes, and the values belong to the combination selected
// before the call.
int CYxbJiSuan::AllNodeMoments(std::vector<std::array<double, 3>>& out) {
    out.clear();
    if (!m_pFem) return 0;
    // Each plate's nodal moments once; a node averages them over its
    // plates of the reporting plate's kind, in the order the plate's own
    // averaging takes them.
    std::unordered_map<const CFemElement*, std::array<double, 9>> plates;
    plates.reserve(m_pFem->m_elements.size());
    for (const auto& element : m_pFem->m_elements) {
        auto* plate = dynamic_cast<CElePlateTriangle*>(element.get());
        if (!plate || plate->ValuesPerNode() != 3) continue;
        std::array<double, 9> values{};
        plate->GetNodeNeiLi(values.data());
        plates.emplace(element.get(), values);
    }
    // Every node gets a row of zeros first, so nodes skipped below still hold a defined value and
    // index i stays the same in both lists.
    out.assign(m_pFem->m_nodes.size(), {0.0, 0.0, 0.0});
    for (std::size_t i = 0; i < m_pFem->m_nodes.size(); ++i) {
        const CFemNode& node = *m_pFem->m_nodes[i];
        const CElePlateTriangle* reporting = ReportingPlate(node);
        if (!reporting) continue;
        double sum[3] = {};
        int count = 0;
        for (const CFemElement* e : node.m_elements) {
            if (e->m_nType != reporting->m_nType) continue;
            const auto found = plates.find(e);
            if (found == plates.end()) continue;
            ++count;
            const std::size_t j = PlaceIn(*e, node);
            for (std::size_t c = 0; c < 3; ++c) sum[c] += found->second[3 * j + c];
        }
        // Plates reporting 4, 6 and 8 give 6. The test on count avoids dividing by zero when none
        // of the node's plates was collected.
        for (std::size_t c = 0; c < 3; ++c) out[i][c] = count ? sum[c] / count : 0.0;
    }
    return 1;
}

// The moments are computed once per solve, but the design combination is selected on every call,
// so the model is on it afterwards even when the cached list is returned. Solve clears the flag.
const std::vector<std::array<double, 3>>& CYxbJiSuan::DesignNodeMoments() {
    SelectDesign();
    if (!m_bDesignMoments) {
        AllNodeMoments(m_designMoments);
        m_bDesignMoments = true;
    }
    return m_designMoments;
}

// The factors go in load case order, dead then live. Neither pointer is tested here;
// FindMidSpanMax and BuildContour test both before they get here.
int CYxbJiSuan::SelectDesign() {
    const CYxbHeZai& h = m_pYxbData->m_HeZai;
    const std::array<double, 2> factors = {h.m_fDeadFactor, h.m_fLiveFactor};
    return m_pFem->Out_Disp(factors.data());
}

// Case 1 becomes factors {1, 0} and case 2 {0, 1}, which gives unfactored results of one case;
// another number selects zero for both.
int CYxbJiSuan::SelectCase(int loadCase) {
    const std::array<double, 2> factors = {loadCase == 1 ? 1.0 : 0.0, loadCase == 2 ? 1.0 : 0.0};
    return m_pFem->Out_Disp(factors.data());
}

int CYxbJiSuan::Solve() {
    if (!m_pFem || !m_pFemData) return 0;
    // Cleared before the attempt, so that a failed solve does not leave the previous solve's
    // moments marked as current.
    m_bDesignMoments = false;
    m_pFem->SetLoadCaseNum(2);
    // The mesher and the solver word their findings for their developers
    // (member names, point numbers): a failed solve keeps what the run told
    // before it and gives the slab's own reason in their place.
    const std::vector<calcframe::Message> told = calcframe::Messages();
    // The two calls signal success differently, a positive count against any nonzero value, and
    // Calculate is not run when filling fails.
    if (m_pFem->FillFemData() > 0 && m_pFem->Calculate(nullptr, nullptr, nullptr) != 0) return 1;
    tell_error(-1111, "");
    for (const calcframe::Message& message : told) tell_error(message.code, message.text);
    JS_ERROR_CODE = 301;
    // Told last, so the slab's own reason follows the earlier messages that were just told again.
    tell_error(301, "有限元网格划分或求解失败，请调整单元划分长度或各边的划分段数");
    return 0;
}

int CYxbJiSuan::ExtractMoments() {
    if (!m_pFem || !m_pFemData || !m_pYxbResult) return 0;
    for (int loadCase = 1; loadCase <= 2; ++loadCase) {
        // The load case is the outer loop because selecting it changes the whole model; this way
        // it is switched once per case and not once per section.
        SelectCase(loadCase);
        for (CYxbBianPeiJin& record : m_pYxbResult->m_aEdge) {
            if (!record.edge) continue;
            // Sections 0, 1 and 2 lie at 0, 0.5 and 1 along the edge; the moments are filed by
            // section, then by load case counted from 0.
            for (int section = 0; section < CYxbBianPeiJin::kPositions; ++section)
                record.CalcAt(0.5f * static_cast<float>(section), m_pFemData,
                              record.moments[static_cast<std::size_t>(section)][static_cast<std::size_t>(loadCase - 1)],
                              0, nullptr, nullptr);
        }
    }
    // Their results are not passed on: a slab without a mid-span record still returns 1 with its
    // edge sections filled.
    FindMidSpanMax(0);
    FindMidSpanMax(1);
    return 1;
}

int CYxbJiSuan::FindMidSpanMax(int direction) {
    if (!m_pFem || !m_pFemData || !m_pYxbData || !m_pYxbResult || direction < 0 || direction > 1) return 0;
    if (m_pYxbResult->m_aMidSpan.empty() || m_pFem->m_nodes.empty()) return 0;
    // With a mid-span angle of 30 degrees, direction 0 looks along 0.5236 rad and direction 1
    // along 2.0944 rad.
    const double theta = direction * kYxbHalfPi + m_pYxbData->m_SheJi.m_fMidAngle * kYxbDegree;
    const CYxbQuYu& boundary = m_pYxbData->m_QuYu[0];
    const std::vector<std::array<double, 3>>& moments = DesignNodeMoments();
    // A negative moment never wins: the best starts at node 0 with 0.
    const CFemNode* best = m_pFem->m_nodes.front().get();
    double bestMoment = 0.0;
    for (std::size_t i = 0; i < m_pFem->m_nodes.size(); ++i) {
        const CFemNode* node = m_pFem->m_nodes[i].get();
        if (node->m_elements.empty()) continue;
        const double moment = MomentAbout(moments[i].data(), theta);
        // With >= the later of two equal nodes wins: moments 3, 5, 5, 2 pick the third node. The
        // moment is compared first, so the polygon test runs just for candidates.
        if (moment >= bestMoment &&
            boundary.IsPointIn(CFPoint(static_cast<float>(node->m_x), static_cast<float>(node->m_y)), 1)) {
            best = node;
            bestMoment = moment;
        }
    }
    CYxbKuaZhongPeiJin& record = m_pYxbResult->m_aMidSpan.front();
    const std::size_t a = static_cast<std::size_t>(direction);
    record.points[a] = CFPoint(static_cast<float>(best->m_x), static_cast<float>(best->m_y), 0.0f);
    // Possible only when no node won and the starting node has no elements; its point has been
    // stored by then, but no moments.
    if (best->m_elements.empty()) return 0;
    // The place was found with the factored combination, yet the record keeps each case
    // unfactored. The model stays on case 2 afterwards, so later readers must select their own
    // combination.
    for (int loadCase = 1; loadCase <= 2; ++loadCase) {
        SelectCase(loadCase);
        StoreNodeMoments(*best, record.moments[a][static_cast<std::size_t>(loadCase - 1)]);
    }
    return 1;
}

// Moments come from the design combination, displacements from both cases at factor 1, so each
// group is read after its own selection.
int CYxbJiSuan::BuildContour(CChang* contour) {
    if (!contour || !m_pFem || !m_pYxbData) return 0;
    const auto& nodes = m_pFem->m_nodes;
    contour->m_aNode.assign(nodes.size(), CChangNode());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        contour->m_aNode[i] = CChangNode(static_cast<float>(nodes[i]->m_x), static_cast<float>(nodes[i]->m_y), 0.0f);
    const std::vector<std::array<double, 3>>& moments = DesignNodeMoments();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->m_elements.empty()) continue;
        contour->m_aNode[i].SetValue(kChangMx, static_cast<float>(moments[i][0]));
        contour->m_aNode[i].SetValue(kChangMy, static_cast<float>(moments[i][1]));
        contour->m_aNode[i].SetValue(kChangMxy, static_cast<float>(moments[i][2]));
    }
    const std::array<double, 2> characteristic = {1.0, 1.0};
    // Replaces the design combination in the model; the moments above are unaffected, being copies
    // taken from the cached list.
    m_pFem->Out_Disp(characteristic.data());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        contour->m_aNode[i].SetValue(kChangDisplacement, static_cast<float>(nodes[i]->m_fDisp[0] * 1000.0));
    contour->m_aTri.clear();
    for (const auto& element : m_pFem->m_elements)
        if (element->m_nType == CElePlateTri3::kType && element->m_nodes.size() >= 3)
            contour->m_aTri.emplace_back(element->m_nodes[0]->m_nNum, element->m_nodes[1]->m_nNum,
                                         element->m_nodes[2]->m_nNum);
    return 1;
}

int CYxbJiSuan::SetContourValue(int kind) {
    if (!m_pChang) return 0;
    // A missing result or a factor that is not positive counts as 1, making kind 8 equal to kind
    // 7. With a factor of 0.5, a displacement of 6 shows as 12.
    const float factor = m_pYxbResult && m_pYxbResult->m_fLongTermFactor > 0 ? m_pYxbResult->m_fLongTermFactor : 1.0f;
    for (CChangNode& node : m_pChang->m_aNode) {
        float value = 0.0f;
        switch (kind) {
        case 5: value = node.Value(kChangMx); break;
        case 6: value = node.Value(kChangMy); break;
        case 7: value = node.Value(kChangDisplacement); break;
        case 8: value = node.Value(kChangDisplacement) / factor; break;
        default: return 0;
        }
        // The chosen quantity goes to a slot of its own, so the stored moments and displacement
        // survive and another kind can be chosen later.
        node.SetValue(kChangContour, value);
    }
    m_pChang->m_nSelect = kChangContour;
    return 1;
}
