// Point loads on the nodes, the area loads of a meshed member by what they
// sit on, and the transfer of the loads of virtual members to the members
// that carry them.

#include <cmath>
#include <memory>

#include "calcframe/geo_types.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fill_run3d.h"
#include "elemsolver/model3d_compare.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "element_corners.h"

namespace elemsolver::loads3d::areas {

// Puts point and area loads onto the finite-element model. The entry step first places the point
// loads on nodes and then hands the loads of virtual area members on to their edges or corners,
// stopping at the first step that fails. Loads of a meshed area member take a separate path: the
// kind of host decides which elements are reached, and the record is made to suit the element's
// shape. Nodes and elements own the records stored on them.
double Dist(const CFPoint& a, const CFPoint& b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
                 dz = static_cast<double>(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// An area load of the element's class (null for other elements). Kind 1
// acts along the element's normal, any other along global Z; the
// quadrilateral's record has no kind and takes the intensity into the
// component of that direction.
std::unique_ptr<CFemEleLoad> AreaLoad(const CFemElement& element, double q, int kind, int loadCase, int id) {
    if (element.m_nType == kTriangle) {
        auto load = std::make_unique<CShellTri3Thick_MianLoad>();
        load->m_fQ = q;
        load->m_nNormal = kind;
        load->m_nCase = static_cast<std::int16_t>(loadCase);
        load->m_nID = id;
        return load;
    }
    if (element.m_nType == kQuadrilateral) {
        auto load = std::make_unique<CShellQua4Thick_MianLoad>();
        (kind == 1 ? load->m_fQ : load->m_fW) = q;
        load->m_nCase = static_cast<std::int16_t>(loadCase);
        load->m_nID = id;
        return load;
    }
    return nullptr;
}

// A null load means the element is neither triangle nor quadrilateral; it is dropped without a
// message. Otherwise the element takes ownership.
void AddTo(CFemElement& element, std::unique_ptr<CFemEleLoad> load) {
    if (load) element.m_loads.push_back(std::move(load));
}

}  // namespace elemsolver::loads3d::areas
using namespace elemsolver::loads3d;
using namespace elemsolver::loads3d::areas;

// A step's result of 0 or less is reported and passed to the caller, so the transfer is not
// started after a failed point load.
int CFemEasy3D::FenPeiHeZai() {
    int r = AddDianHeZai();
    if (r <= 0) {
        tell_error2(7, "处理点荷载时出错, 错误号 %d", r);
        return r;
    }
    r = HeZaiLieJie();
    if (r <= 0) {
        tell_error2(7, "处理线荷载(或面荷载导算)时出错, 错误号 %d", r);
        return r;
    }
    return 1;
}

// Stops at the first load without a node; loads placed before it stay on their nodes.
int CFemEasy3D::AddDianHeZai() {
    for (const auto& point : m_pFemData->m_cNode) {
        const CFPoint p = GetNodeFPoint(point.get());
        for (const auto& load : point->m_cLoad) {
            const double* P = load->m_fP;
            if (!AddOneDianHeZai(p.x, p.y, p.z, load->m_nGongKuangHao, load->m_nID, P[0], P[1], P[2], P[3], P[4],
                                 P[5])) {
                tell_error2(7, "错误：处理结点荷载[id=%d]时，没有找到有限元结点", load->m_nID);
                return 0;
            }
        }
    }
    return 1;
}

// Finds the node by position. Returns 0 when there is none, and 1 both when the load is stored and
// when it is left off a node without elements, so the caller goes on after that warning.
int CFemEasy3D::AddOneDianHeZai(double x, double y, double z, int loadCase, int id, double p1, double p2, double p3,
                                double p4, double p5, double p6) {
    CFemNode probe(6);
    probe.m_x = x, probe.m_y = y, probe.m_z = z;
    CFemNode* node = FindNodeInFemTree(&probe);
    if (!node) return 0;
    // No element uses the node: it has no equations and the load would
    // vanish from the solve unsaid.
    if (IfGuLiDian(node)) {
        tell_error2(7, "警告：结点荷载[id=%d]所在的结点(%.3f, %.3f, %.3f)没有单元，荷载未施加", id, x, y, z);
        return 1;
    }
    auto load = std::make_unique<CFemNodeLoad>();
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    const double values[6] = {p1, p2, p3, p4, p5, p6};
    std::copy(values, values + 6, load->m_fValue);
    node->m_loads.push_back(std::move(load));
    return 1;
}

// Real members are skipped here. The examples below use a rectangle with c0-c1 = 6, c1-c2 = 4 and
// q = 2, a total of 48, which each scheme has to hand on in full.
int CFemEasy3D::HeZaiLieJie() {
    for (const auto& owned : m_pFemData->m_cMianGJ) {
        CJsMianGouJian3D* member = owned.get();
        if (!member->m_bVirtual) continue;
        CJsDomain3D* d = member->m_pDomain;
        for (const auto& load : member->m_cLoad) {
            const double q = load->m_fQ;
            const int loadCase = load->m_nGongKuangHao;
            const unsigned id = static_cast<unsigned>(load->m_nID);
            const int type = load->m_nDaoHeType;
            // Type -1 marks a load that is not to be handed on; a virtual member cannot keep one,
            // so the whole transfer fails.
            if (type == -1) {
                tell_error2(7, "错误：虚构件[id=%d]上有非导算荷载[id=%d]", member->m_nID, load->m_nID);
                return 0;
            }
            if (!d) continue;
            if (type >= 0 && type <= 2) {
                static const char* const kNotRect[3] = {
                    "错误：多边形[id=%d]不构成矩形，不能进行X向分配到边梁上的导算",
                    "错误：多边形[id=%d]不构成矩形，不能进行Y向分配到边梁上的导算",
                    "错误：多边形[id=%d]不构成矩形，不能进行X，Y向分配到边梁上的导算"};
                CFPoint c[4];
                // isRect also fills c; the side pairs below rely on the corners being in order
                // round the rectangle.
                if (!d->isRect(c)) {
                    tell_error2(7, kNotRect[type], d->m_nID);
                    return 0;
                }
                const auto along = [&](int i, int j, double* A, double* B) {
                    double P0[3] = {c[i].x, c[i].y, c[i].z}, P1[3] = {c[j].x, c[j].y, c[j].z};
                    Trapezia_HeZaiLieJie(member, nullptr, nullptr, P0, P1, loadCase, id, A, B, 0.0);
                };
                if (type == 0 || type == 1) {
                    // Two opposite sides each take half the span between them. Type 0 loads the
                    // sides of 6 with 2 * 4 / 2 = 4, type 1 the sides of 4 with 2 * 6 / 2 = 6;
                    // both sum to 48.
                    const double w = q * (type == 0 ? Dist(c[1], c[2]) : Dist(c[0], c[1])) / 2.0;
                    double V[6] = {0.0, 0.0, w, 0.0, 0.0, 0.0};
                    if (type == 0) along(0, 1, V, V), along(2, 3, V, V);
                    else along(1, 2, V, V), along(3, 0, V, V);
                } else {
                    // Load goes to the nearest side, so the strip is at most h deep, half the
                    // shorter side. Here h = 2 and the peak is 4: with ramps h long, the sides of
                    // 6 take 16 each and the sides of 4, which are ramps throughout, 8 each, 48
                    // together.
                    const double h = std::min(Dist(c[0], c[1]), Dist(c[1], c[2])) / 2.0;
                    double V[6] = {0.0, 0.0, q * h, 0.0, 0.0, 0.0}, Z[6] = {};
                    for (int i = 0; i < 4; ++i) {
                        const CFPoint& a = c[i];
                        const CFPoint& b = c[(i + 1) % 4];
                        for (auto [A, B] : {std::pair{Z, V}, std::pair{V, V}, std::pair{V, Z}})
                            ManKuaTiXing_HeZaiLieJie(member, nullptr, nullptr, a.x, a.y, a.z, b.x, b.y, b.z, loadCase,
                                                     id, A, B, h, 0.0);
                    }
                }
            } else if (type == 3) {
                double area = 0.0, perimeter = 0.0;
                d->GetInfo(&area, &perimeter, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                // Guards the division by the perimeter; this load is skipped and the others go on.
                if (area < 0.01 || perimeter < 0.01) {
                    tell_error2(7, "警告：进行荷载导算时，多边形[id=%d]面积(=%f)或周长(=%f)过小", d->m_nID, area,
                                perimeter);
                    continue;
                }
                // Spread evenly round the outline: 24 * 2 / 20 = 2.4 per unit length on the edges.
                const double w = area * q / perimeter;
                double V[6] = {0.0, 0.0, w, 0.0, 0.0, 0.0};
                for (CJsLine3D* line : d->m_cLine) {
                    const CJsNode3D* a = line->m_pNode[0];
                    const CJsNode3D* b = line->m_pNode[1];
                    if (!a || !b) continue;
                    // Lives for one pass of the loop, so the call below must not keep its address.
                    auto carried = std::make_unique<CJsLineLoad3D>();
                    std::copy(V, V + 6, carried->m_fStartP);
                    std::copy(V, V + 6, carried->m_fEndP);
                    carried->m_fDist = 0.0;
                    carried->m_fLoadLen = line->GetLength();
                    Trapezia_HeZaiLieJie_alt(member, carried.get(), line, a->m_fx, a->m_fy, a->m_fz, b->m_fx,
                                             b->m_fy, b->m_fz, loadCase, id, V, V, 0.0);
                }
            } else if (type == 4) {
                const int n = static_cast<int>(d->m_cNode.size());
                if (n == 0) continue;
                // An equal share per corner, whatever the shape: 2 * 24 / 4 = 12. The test for n
                // == 0 above prevents a division by zero.
                const double F = q * d->GetArea() / n;
                for (const CJsNode3D* p : d->m_cNode)
                    if (!AddOneDianHeZai(p->m_fx, p->m_fy, p->m_fz, loadCase, static_cast<int>(id), 0.0, 0.0, F, 0.0,
                                         0.0, 0.0)) {
                        tell_error2(7, "错误：处理角点集中力[id=%d]时，没有找到有限元结点", member->m_nID);
                        return 0;
                    }
            }
        }
    }
    return 1;
}

// Needs m_cFemEle filled by the meshing. The result is 1 even when a load finds no host or
// element: that load is reported or skipped and the rest go on.
int CFemEasy3D::AddMianLoad(CJsMianGouJian3D* member) {
    const double tol = m_pFemData->m_fTol;
    const int id = member->m_nID;
    for (const auto& owned : member->m_cLoad) {
        CJsMianLoad3D* load = owned.get();
        const int loadCase = load->m_nGongKuangHao;
        switch (load->m_nHostType) {
        case 0:
            for (CFemElement* element : member->m_cFemEle)
                AddTo(*element, AreaLoad(*element, load->m_fQ, load->m_nLoadType, loadCase, id));
            break;
        case 1: {
            const CJsNode3D* host = load->m_pHostNode;
            if (!host) {
                tell_error2(7, "错误：面荷载[id=%d]没有作用点, 未施加", load->m_nID);
                break;
            }
            CFemElement* element = nullptr;
            FindFemElementByPoint(&member->m_cFemEle, host->m_fx, host->m_fy, host->m_fz, element, 0);
            if (!element) {
                tell_error2(7, "无法找到荷载(id=%d)所作用的单元", load->m_nID);
                elemsolver::ShowRunBox("荷载丢失");
                break;
            }
            double x[4], y[4], z[4];
            const int n = std::min(ElementCorners(*element, x, y, z), 3);
            bool atCorner = false;
            for (int k = 0; k < n; ++k)
                atCorner = atCorner || (std::fabs(x[k] - host->m_fx) < tol && std::fabs(y[k] - host->m_fy) < tol &&
                                        std::fabs(z[k] - host->m_fz) < tol);
            // A host on a corner coincides with a mesh node, where AddDianHeZai places the loads
            // of model points; a record here would count them twice. The test for an empty list
            // must come before front() below.
            if (atCorner || host->m_cLoad.empty()) break;
            std::unique_ptr<CShellPointLoadRecord> point;
            if (element->m_nType == kTriangle) point = std::make_unique<CShellTri3Thick_DianLoad>();
            else if (element->m_nType == kQuadrilateral) point = std::make_unique<CShellQua4Thick_DianLoad>();
            else break;
            std::copy(host->m_cLoad.front()->m_fP, host->m_cLoad.front()->m_fP + 6, point->m_fF);
            point->m_fX = host->m_fx, point->m_fY = host->m_fy, point->m_fZ = host->m_fz;
            point->m_nCase = static_cast<std::int16_t>(loadCase);
            point->m_nID = id;
            element->m_loads.push_back(std::move(point));
            break;
        }
        case 2: {
            // A real host has its loads from its own beams; a virtual one
            // passes them on once per fill.
            CJsLineGouJian3D* host = load->m_pHostLineGJ;
            if (!host || !host->m_bVirtual) break;
            // Without a run there is no record of earlier passes, and the host's loads are handed
            // on at each call.
            if (elemsolver::FillRun3D* run = elemsolver::FillRun3D::Of(*this); run && !run->FirstApplication(host))
                break;
            AddLineLoad(member, host);
            break;
        }
        case 3:
        case 4: {
            if (!load->m_pHostDomain) break;
            std::vector<CFemElement*> inside;
            double unroll[4] = {0.0, 0.0, 0.0, 0.0};
            if (member->m_pDomain && member->m_pDomain->m_nDomainType == 1) {
                GetHoleUnroll(member, load->m_pHostDomain);
                GetHoleUnrollVx(member, unroll);
            }
            const bool bilinear = load->m_nHostType == 4;
            // Type 4 gives the load to the search and then reads the intensity from each element's
            // m_fWork, so the search has to run first and the values be used before they are
            // overwritten. Type 3 takes m_fQ throughout.
            FindFemElementByDomain(member, &member->m_cFemEle, load->m_pHostDomain, inside, unroll,
                                   bilinear ? load : nullptr);
            for (CFemElement* element : inside)
                AddTo(*element, AreaLoad(*element, bilinear ? element->m_fWork : load->m_fQ, load->m_nLoadType,
                                         loadCase, id));
            break;
        }
        case 5: {
            // A temporary domain on the four corners.
            std::unique_ptr<CJsNode3D> points[4];
            // Declared after the points and before the domain: destruction runs in reverse, so the
            // domain goes first and its plain pointers do not outlive what they refer to.
            std::unique_ptr<CJsLine3D> lines[4];
            CJsDomain3D corners;
            for (int k = 0; k < 4; ++k) {
                points[k] = std::make_unique<CJsNode3D>();
                points[k]->m_nID = k + 1;
                points[k]->m_fx = load->m_fCornerX[k];
                points[k]->m_fy = load->m_fCornerY[k];
                points[k]->m_fz = load->m_fCornerZ[k];
            }
            for (int k = 0; k < 4; ++k) {
                lines[k] = std::make_unique<CJsLine3D>();
                lines[k]->m_nID = k + 1;
                lines[k]->m_pNode[0] = points[k].get();
                lines[k]->m_pNode[1] = points[(k + 1) % 4].get();
                corners.m_cLine.push_back(lines[k].get());
                corners.m_cNode.push_back(points[k].get());
            }
            for (CFemElement* element : member->m_cFemEle) {
                double x[4], y[4], z[4];
                const int n = ElementCorners(*element, x, y, z);
                if (n != 3 && n != 4) continue;
                // Centroid as the mean of the corners: (0,0), (3,0) and (0,3) give (1,1).
                double c[3] = {0.0, 0.0, 0.0};
                for (int k = 0; k < n; ++k) c[0] += x[k] / n, c[1] += y[k] / n, c[2] += z[k] / n;
                int project = 1;
                // The centroid alone decides: an element cut by the outline gets its full load or
                // none.
                if (corners.PointInDomain(c[0], c[1], c[2], &project) != 1) continue;
                double q = 0.0;
                // One intensity, taken at the centroid, stands for the whole element, so a steep
                // variation needs small elements.
                GetEleLoadonLocalTrap(load, c[0], c[1], c[2], load->m_fCornerX, load->m_fCornerY, load->m_fCornerZ,
                                      q);
                AddTo(*element, AreaLoad(*element, q, load->m_nLoadType, loadCase, id));
            }
            break;
        }
        default:
            break;
        }
    }
    return 1;
}
