// Contour fields of the 3D driver: the nodes of the area members with one
// scalar slot and the eight shell forces averaged at the node, over the
// members' triangles; the contour map and iso-lines drawn from them; and
// drawings of the driver's node trees for debugging.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>

#include "calcframe/base_sgt.h"
#include "calcframe/chang.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/messages.h"
#include "calcframe/show_dxf.h"
#include "elemsolver/contour_drawing.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/run_message_box.h"
#include "results3d_geometry.h"
#include "shell_row_cache.h"

using namespace elemsolver::results3d;

namespace {

// Builds a field of points and triangles from the area members' nodes and draws it. FillChangNew
// and FillChangOld average over the shell elements at a node, append a point and store its 1-based
// index in the node's m_nID, which AddTriangles then reads; through that shared mark, points must
// come before triangles. Draw_YunTu and DrawDengGaoXian fill through FillChangNew, pick a slot
// with GetCurrentChangNo and change its values in place before drawing. The tree drawings at the
// end stand apart and write numbers and coordinates.
bool IsShell(const CFemElement* e) { return e->m_nType == kTriangle || e->m_nType == kQuadrilateral; }

bool IsScalarKind(int kind) { return kind == 4 || kind == 15 || (kind >= 21 && kind <= 26); }

// Whether the analysis type (0 both parts, 1 membrane, 2 bending) computes
// the kind; another type takes every kind.
bool KindAccepted(int kind, int analysis) {
    // For types 0 to 2 a kind not listed below is refused. Kind 7 is refused for type 1 and kind
    // 12 for type 2, while type 0 takes both.
    if (analysis < 0 || analysis > 2) return true;
    const bool bending = kind == 7 || kind == 9 || kind == 6 || kind == 19 || kind == 20;
    const bool membrane = kind == 12 || kind == 13 || kind == 14;
    if (kind == 4 || kind == 15 || (kind >= 21 && kind <= 26)) return true;
    if (bending) return analysis != 1;
    if (membrane) return analysis != 2;
    if (kind == 10 || kind == 11) return analysis != 2;
    return false;
}

// Matches by node number and gives the corner's place in the element, which picks its group of
// eight values in the element's rows.
std::size_t PositionIn(const CFemElement& e, const CFemNode& node) {
    for (std::size_t k = 0; k < e.m_nodes.size(); ++k)
        if (e.m_nodes[k]->m_nNum == node.m_nNum) return k;
    return 0;
}

// The first attached element of the member that is no beam.
CFemElement* ReferenceElement(const CFemNode& node, const CJsMianGouJian3D& member) {
    for (CFemElement* e : node.m_elements)
        if (e->m_nType != kBeam && e->m_nOwnerID == member.m_nID) return e;
    return nullptr;
}

// The member's triangles over the marks (field indices) of their nodes.
void AddTriangles(CChang& field, const CJsMianGouJian3D& member) {
    for (const CFemElement* e : member.m_cFemEle) {
        if (e->m_nType == kTriangle) {
            field.m_aTri.emplace_back(e->m_nodes[0]->m_nID, e->m_nodes[1]->m_nID, e->m_nodes[2]->m_nID);
        } else if (e->m_nType == kQuadrilateral) {
            // The quadrilateral is cut along the diagonal from corner 0 to corner 2: marks 5, 6,
            // 7, 8 give triangles 5-6-7 and 5-7-8.
            field.m_aTri.emplace_back(e->m_nodes[0]->m_nID, e->m_nodes[1]->m_nID, e->m_nodes[2]->m_nID);
            field.m_aTri.emplace_back(e->m_nodes[0]->m_nID, e->m_nodes[2]->m_nID, e->m_nodes[3]->m_nID);
        }
    }
}

// Recombines with the factors when any differs from the last applied.
void CombineIfChanged(CFemEasy3D& driver, std::span<const double> factors) {
    // The factors are compared with those last applied, not those last asked for, so small steps
    // below 0.001 add up until they trigger a recombination. A change in the number of cases
    // restarts the comparison from zeros.
    auto& last = driver.m_fLastFactor;
    if (last.size() != factors.size()) last.assign(factors.size(), 0.0);
    for (std::size_t k = 0; k < factors.size(); ++k)
        if (std::fabs(factors[k] - last[k]) > 0.001) {
            driver.Out_Disp(factors.data());
            std::copy(factors.begin(), factors.end(), last.begin());
            return;
        }
}

}  // namespace

// The slot order must match FillChangNew, which puts shell component c (0 to 7) into slot c + 2:
// kind 7 is component 0 in slot 2, kind 14 component 7 in slot 9. Slot 1 serves the remaining
// kinds.
int CFemEasy3D::GetCurrentChangNo(int kind) {
    switch (kind) {
    case 7: return 2;
    case 9: return 3;
    case 6: return 4;
    case 19: return 5;
    case 20: return 6;
    case 12: return 7;
    case 13: return 8;
    case 14: return 9;
    default: return 1;
    }
}

// `members` holds a count followed by 1-based positions in m_cMianGJ: {2, 1, 3} takes the first
// and third member. Null takes the whole list. FillChangOld reads the same array as member numbers
// instead.
int CFemEasy3D::FillChangNew(CChang* field, int kind, int, int* members) {
    const int analysis = m_pFemData ? m_pFemData->m_nAnalysisType : 0;
    if (!KindAccepted(kind, analysis)) {
        elemsolver::ShowRunBox("所要输出的结果不存在");
        return 0;
    }
    field->m_nFlag = 1;
    RefreshCombinedResults();
    const std::span<double> factors = LoadCaseFactors();
    // `used` ends just past the last factor above 0.01 among the first hundred: factors 1.2, 0,
    // 1.4, 0 give 3. With no factors at all the later minimum brings it down to 0.
    std::size_t used = 1;
    for (std::size_t i = 0; i < std::min<std::size_t>(factors.size(), 100); ++i)
        if (factors[i] > 0.01) used = i + 1;
    used = std::min(used, factors.size());

    const int all = m_pFemData ? static_cast<int>(m_pFemData->m_cMianGJ.size()) : 0;
    const int count = members ? members[0] : all;
    // A position outside the list and a virtual member both give null, and the loops below pass
    // over them.
    auto selected = [&](int m) -> CJsMianGouJian3D* {
        const int at = members ? members[m + 1] - 1 : m;
        if (at < 0 || at >= all) return nullptr;
        CJsMianGouJian3D* member = m_pFemData->m_cMianGJ[static_cast<std::size_t>(at)].get();
        return member->m_bVirtual ? nullptr : member;
    };
    // Marks left from an earlier field would look like points of this one, so they are cleared
    // over the whole selection before the first point is added.
    for (int m = 0; m < count; ++m)
        if (CJsMianGouJian3D* member = selected(m))
            for (CFemNode* node : member->m_cFemNode) node->m_nID = 0;
    ShellRowCache shellRows(analysis);
    for (int m = 0; m < count; ++m) {
        Show_JsProgress((m + 1) * 100 / count);
        CJsMianGouJian3D* member = selected(m);
        if (!member) continue;
        for (CFemNode* node : member->m_cFemNode) {
            // A node shared by selected members keeps the point made for the first of them. The
            // later member's triangles use the same mark, and the signs follow the first member's
            // normal.
            if (count >= 2 && node->m_nID != 0) continue;
            // The first own element sets the normal that the other members' shells are compared
            // with. A node without one gets no point.
            CFemElement* ref = ReferenceElement(*node, *member);
            if (!ref) continue;
            double normal[3];
            GetElementVn(ref, normal);
            float slots[9] = {};
            int k = 0;
            for (CFemElement* e : node->m_elements) {
                if (!IsShell(e)) continue;
                ++k;
                if (IsScalarKind(kind)) {
                    double v = 0.0;
                    const double* d = node->m_fDisp;
                    if (kind == 4) {
                        v = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                    } else if (kind == 15) {
                        // Combines the per-case values here, stopping at the shorter of `used` and
                        // the node's own list.
                        for (std::size_t c = 0; c < used && c < node->m_caseValues.size(); ++c)
                            v += node->m_caseValues[c] * factors[c];
                    } else if (kind == 23) {
                        v = d[2] + node->m_fZOffset;
                    } else {
                        // Kinds 21, 22, 24, 25 and 26 land on displacement components 0, 1, 3, 4
                        // and 5; kind 23 was taken above because it adds the offset.
                        v = d[kind - 21];
                    }
                    // The same nodal value is added once per shell and divided by k below, so it
                    // comes out unchanged: 0.5 at four shells sums to 2.0 and returns to 0.5.
                    slots[0] += F(v);
                    continue;
                }
                const double* rows = shellRows.Rows(*e);
                double sign = 1.0;
                // A shell of another member is weighted by the dot product of the normals. An
                // opposite normal turns its forces round; a perpendicular one adds nothing, yet
                // the shell still counts in k.
                if (e->m_nOwnerID != member->m_nID) {
                    double vn[3];
                    GetElementVn(e, vn);
                    sign = Get_vector_dot_vector(normal, vn);
                }
                // Rows hold eight values per corner: component 3 at corner 2 is rows[8 * 2 + 3],
                // entry 19, and goes to slots[4].
                const std::size_t at = PositionIn(*e, *node);
                for (int c = 0; c < 8; ++c) slots[c + 1] += F(sign * rows[8 * at + static_cast<std::size_t>(c)]);
            }
            if (k > 0)
                for (float& s : slots) s /= static_cast<float>(k);
            CChangNode fieldNode;
            fieldNode.m_fData[0] = F(node->m_x), fieldNode.m_fData[1] = F(node->m_y), fieldNode.m_fData[2] = F(node->m_z);
            // Kinds 10 and 11 leave slot 1 as a new field node has it.
            for (int q = IsScalarKind(kind) ? 1 : 2; q <= 9; ++q) fieldNode.SetValue(q, fieldNode.Value(q) + slots[q - 1]);
            field->m_aNode.push_back(fieldNode);
            // Taken after the push, so the first point is 1 and 0 keeps meaning "not in the
            // field".
            node->m_nID = static_cast<int>(field->m_aNode.size());
        }
        // Must follow the node loop, which has just set the marks the triangles copy.
        AddTriangles(*field, *member);
    }
    return 1;
}

// Writes one value per point, into slot 1, for a single load case. The driver is left holding that
// case's combination, which later readers of combined results will see. Virtual members are not
// skipped here.
int CFemEasy3D::FillChangOld(CChang* field, int kind, int loadCase, int* members) {
    static constexpr int kAccepted[] = {4, 6, 7, 9, 10, 11, 12, 13, 14, 19, 20};
    if (std::find(std::begin(kAccepted), std::end(kAccepted), kind) == std::end(kAccepted)) return 0;
    // A case outside the model's selects nothing: the field stays as it is.
    const int cases = GetLoadCaseNum();
    if (loadCase < 1 || loadCase > cases) return 0;
    field->m_nFlag = 1;
    // Case 2 of 3 becomes the factors 0, 1, 0, so the combination is that case alone.
    std::vector<double> single(static_cast<std::size_t>(cases), 0.0);
    single[static_cast<std::size_t>(loadCase - 1)] = 1.0;
    CombineIfChanged(*this, single);
    std::vector<CJsMianGouJian3D*> chosen;
    if (m_pFemData) {
        if (!members) {
            for (const auto& m : m_pFemData->m_cMianGJ) chosen.push_back(m.get());
        } else {
            // Members are taken in the order of the list; a number that matches none is passed
            // over.
            for (int i = 1; i <= members[0]; ++i)
                for (const auto& m : m_pFemData->m_cMianGJ)
                    if (m->m_nID == members[i]) {
                        chosen.push_back(m.get());
                        break;
                    }
        }
    }
    ShellRowCache shellRows(0);
    for (CJsMianGouJian3D* member : chosen) {
        // Unlike in FillChangNew, a node shared by two members gets a point for each, and its mark
        // moves to the newer one. That works because a member's triangles are added before the
        // next member's points.
        for (CFemNode* node : member->m_cFemNode) {
            CFemElement* ref = ReferenceElement(*node, *member);
            if (!ref) continue;
            double normal[3];
            GetElementVn(ref, normal);
            double sum = 0.0;
            int k = 0;
            for (CFemElement* e : node->m_elements) {
                if (!IsShell(e)) continue;
                ++k;
                if (kind == 4) {
                    const double* d = node->m_fDisp;
                    sum += std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                    continue;
                }
                const double* rows = shellRows.Rows(*e);
                double sign = 1.0;
                if (e->m_nOwnerID != member->m_nID) {
                    double vn[3];
                    GetElementVn(e, vn);
                    sign = Get_vector_dot_vector(normal, vn);
                }
                // IsShell has let through just these two types, so the cast can be chosen from the
                // type alone.
                const int c = e->m_nType == kTriangle ? static_cast<CEleShellTri3Thick*>(e)->DxfType2NeiLiIndex(kind)
                                                      : static_cast<CEleShellQua4Thick*>(e)->DxfType2NeiLiIndex(kind);
                sum += sign * rows[8 * PositionIn(*e, *node) + static_cast<std::size_t>(c)];
            }
            CChangNode fieldNode;
            fieldNode.m_fData[0] = F(node->m_x), fieldNode.m_fData[1] = F(node->m_y), fieldNode.m_fData[2] = F(node->m_z);
            fieldNode.SetValue(1, F(k > 0 ? sum / k : sum));
            field->m_aNode.push_back(fieldNode);
            node->m_nID = static_cast<int>(field->m_aNode.size());
        }
        AddTriangles(*field, *member);
    }
    return 1;
}

// The first callback fills an empty field; one that already has points is kept as it is and its
// size is reported. The second callback scales and draws.
int CFemEasy3D::Draw_YunTu(int kind, CDXF_3D* dxf, CChang* field, int loadCase, int* members, int show) {
    elemsolver::DrawHeldField(
        m_pChang, field,
        [&](CChang& f) {
            if (f.m_aNode.empty()) {
                FillChangNew(&f, kind, loadCase, members);
                return;
            }
            tell_js_msg(100, "显示当前场变量");
            tell_js_msg(100, "当前场中有节点%d个三角形%d个", static_cast<int>(f.m_aNode.size()),
                        static_cast<int>(f.m_aTri.size()));
        },
        [&](CChang& f, bool) {
            dxf->SetCurStyle("HZ");
            dxf->SetCurColor("3");
            f.m_fSetting = 1e-5f;
            const int slot = GetCurrentChangNo(kind);
            f.m_nSelect = slot;
            // Kind 4 changes sign and keeps its size, other kinds are divided by 1000: 0.012
            // becomes -0.012 and 25000 becomes 25. The result is written back, so the field and
            // its limits hold the drawn values.
            const float factor = kind == 4 ? -1.0f : 0.001f;
            float high = -1e7f, low = 1e7f;
            for (CChangNode& n : f.m_aNode) {
                n.SetValue(slot, n.Value(slot) * factor);
                high = std::max(high, n.Value(slot));
                low = std::min(low, n.Value(slot));
            }
            f.m_fMax = high, f.m_fMin = low;
            f.Draw(*dxf, 0.0f, 0.0f, 0.0f, 1000.0f, 1);
            // The field is drawn into the 3D canvas: the canvas is shown.
            if (show) Show_DXF(dxf, 1, 0);
        });
    return 1;
}

int CFemEasy3D::DrawDengGaoXian(int kind, CDXF_3D* dxf, CChang* field, int loadCase, int* members) {
    int result = 1;
    elemsolver::DrawHeldField(
        m_pChang, field, [&](CChang& f) { FillChangNew(&f, kind, loadCase, members); },
        [&](CChang& f, bool own) {
            const int slot = GetCurrentChangNo(kind);
            f.m_nSelect = slot;
            float high = -1e15f, low = 1e15f;
            for (CChangNode& n : f.m_aNode) {
                float v = n.Value(slot);
                if (kind == 4 || kind == 14) v = -v;
                // Puts both signs on the negative side by magnitude: -3 stays -3 and 2 becomes -2.
                if (kind == 10) v = -std::fabs(v);
                n.SetValue(slot, v);
                high = std::max(high, v);
                low = std::min(low, v);
            }
            f.m_fMax = high, f.m_fMin = low;
            // Equality is tested first because an all-zero field would give 0/0, and a comparison
            // with that result is false. The second test is relative: a high of 1000 with a low of
            // 999.995 gives 0.000005 and is refused.
            if (high == low || std::fabs((high - low) / high) < 1e-5f) {
                elemsolver::ShowRunBox("场中的输出变量值相等，无法输出等值线");
                // The callback returns nothing, so the refusal leaves through the captured result.
                result = 0;
                return;
            }
            dxf->SetCurStyle("HZ");
            dxf->SetCurColor("3");
            // A caller's field is left filled and transformed, undrawn.
            if (!own) return;
            // The step is a thirtieth of the range: values from 0 to 60 give a step of 2.
            f.Trace3D(*dxf, (high - low) / 30.0f, 1000.0f);
            Show_DXF(dxf, 1, 0);
        });
    return result;
}

// Looks for the first point within 0.01 on each axis separately, and on a match gives the node
// that point's 1-based mark and returns 1. Otherwise it returns 0 and leaves the mark alone. The
// search is linear in the number of points.
int CFemEasy3D::CheckNoChongHe(CChang* field, CFemNode* node) {
    const float x = F(node->m_x), y = F(node->m_y), z = F(node->m_z);
    for (std::size_t i = 0; i < field->m_aNode.size(); ++i) {
        const CChangNode& n = field->m_aNode[i];
        if (std::fabs(n.x() - x) <= 0.01f && std::fabs(n.y() - y) <= 0.01f && std::fabs(n.z() - z) <= 0.01f) {
            node->m_nID = static_cast<int>(i) + 1;
            return 1;
        }
    }
    return 0;
}

namespace {

// Shared by trees of nodes and of triangulation points; `each` draws and lists one item. The tree
// is reset first so that the walk starts at its beginning, wherever an earlier walk stopped.
template <class Tree, class Each>
int ShowTree(Tree& tree, int flag, Each each) {
    std::unique_ptr<CBase_SGT> drawing = CBase_SGT::NewMemDxf(nullptr);
    tell_error2(-1111, "");
    tree.Reset();
    while (auto item = tree.Next()) each(*drawing, *item);
    Show_DXF(drawing.get(), flag, 0);
    return 1;
}

void NumberAt(DXF& drawing, double x, double y, double z, int number) {
    // Room enough for a 32-bit number: -2147483648 takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    drawing.Write_Text(F(x), F(y), F(z), 0.1f, 0.0f, text, "STANDARD", "0", "BYLAYER", "BYLAYER");
}

}  // namespace

// Lists the six constraint codes beside the coordinates, and returns 0 when there is no tree.
int CFemEasy3D::ShowNode() {
    if (!m_pNodeTree) return 0;
    return ShowTree(*m_pNodeTree, 1, [](DXF& d, CFemNode& n) {
        NumberAt(d, n.m_x, n.m_y, n.m_z, n.m_nNum);
        tell_error2(0, "%05d %12.7f,%12.7f,%12.7f,%4d,%4d,%4d,%4d,%4d,%4d\n", n.m_nNum, n.m_x, n.m_y, n.m_z,
                    n.m_nYueShu[0], n.m_nYueShu[1], n.m_nYueShu[2], n.m_nYueShu[3], n.m_nYueShu[4], n.m_nYueShu[5]);
    });
}

int CFemEasy3D::ShowNode2() {
    if (!m_pRetainTree) return 0;
    return ShowTree(*m_pRetainTree, 1, [](DXF& d, CFemNode& n) {
        NumberAt(d, n.m_x, n.m_y, n.m_z, n.m_nNum);
        tell_error2(0, "%05d %12.7f,%12.7f,%12.7f\n", n.m_nNum, n.m_x, n.m_y, n.m_z);
    });
}

// Points are drawn flat at height 0; their z appears in the listing alone.
int CFemEasy3D::ShowNode1(BraidedSearchTree<CTriPointN*>& points) {
    return ShowTree(points, 0, [](DXF& d, CTriPointN& p) {
        NumberAt(d, p.x, p.y, 0.0, p.n);
        tell_error2(0, "%05d %16.13f,%16.13f,%16.13f\n", p.n, p.x, p.y, p.z);
    });
}
