// Loads of the horizontal driver: point loads onto nodes, line loads onto
// the beams of their member or the elements along a line, area loads onto
// the plates of their member, and the element searches they use.

#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>

#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_h2d_unitydisp_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/fem_easy_h2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"
#include "elemsolver/plate_tri3_thick_xian_load.h"
#include "elemsolver/plate_tri3_xian_load.h"

namespace {

constexpr int kBeam = 50;

struct Point3 {
    double x = 0, y = 0, z = 0;
};

template <class Load>
std::unique_ptr<CFemEleLoad> AreaLoad(double q, int loadCase, int id) {
    auto load = std::make_unique<Load>();
    load->m_fQ = q;
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    return load;
}

template <class Load>
std::unique_ptr<CFemEleLoad> EdgeLoad(int loadCase, int id, double q1, double q2, double x1, double y1, double x2,
                                      double y2) {
    auto load = std::make_unique<Load>();
    load->m_fQ1 = q1, load->m_fQ2 = q2;
    load->m_fX1 = x1, load->m_fY1 = y1, load->m_fX2 = x2, load->m_fY2 = y2;
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    return load;
}

// Length of a member's line; below 1e-6 it counts as 1e-6, with a note.
double MemberLength(CJsLine& line) {
    double length = line.GetLength();
    if (length < 1e-6) {
        length = 1e-6;
        tell_js_msg(7, "注意：弧或线[id=%d]的长度过小,结果可能不准确", line.m_nID);
    }
    return length;
}

}  // namespace

std::unique_ptr<CFemEleLoad> CFemEasyH2D::MakeAreaLoad(const CFemElement& element, double q, int loadCase,
                                                       int id) const {
    switch (element.m_nType) {
        case 60: return AreaLoad<CPlateTri3_MianLoad>(q, loadCase, id);
        case 64: return AreaLoad<CPlateTri3thick_MianLoad>(q, loadCase, id);
        case 134: return AreaLoad<CPlateQua4thick_MianLoad>(q, loadCase, id);
        default: return nullptr;
    }
}

std::unique_ptr<CFemEleLoad> CFemEasyH2D::MakeEdgeLoad(const CFemElement& element, int loadCase, int id, double q1,
                                                       double q2, double x1, double y1, double x2, double y2) const {
    switch (element.m_nType) {
        case 60: return EdgeLoad<CPlateTri3_XianLoad>(loadCase, id, q1, q2, x1, y1, x2, y2);
        case 64: return EdgeLoad<CPlateTri3thick_XianLoad>(loadCase, id, q1, q2, x1, y1, x2, y2);
        case 134: return EdgeLoad<CPlateQua4thick_XianLoad>(loadCase, id, q1, q2, x1, y1, x2, y2);
        default: return nullptr;
    }
}

int CFemEasyH2D::FenPeiHeZai() {
    int result = AddDianHeZai();
    if (result <= 0) {
        tell_js_msg(7, "处理点荷载时出错, 错误号 %d", result);
        return result;
    }
    result = HeZaiLieJie();
    if (result <= 0) {
        tell_js_msg(7, "处理线荷载(或面荷载导算)时出错, 错误号 %d", result);
        return result;
    }
    return 1;
}

int CFemEasyH2D::AddDianHeZai() { return elemsolver::AddModelPointLoads(*m_pFemData, *m_treeNodes); }

int CFemEasyH2D::AddOneDianHeZai(double x, double y, int loadCase, int id, double p1, double p2, double p3) {
    return elemsolver::AddNodeLoad(*m_treeNodes, x, y, loadCase, id, p1, p2, p3);
}

CFemElement* CFemEasyH2D::FindInList(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                                     bool edge, double tol, int arc) {
    if (!list) {
        return edge ? m_elementIndex.FindByEdge(m_elements, x1, y1, x2, y2, tol)
                    : m_elementIndex.FindByPoint(m_elements, x1, y1, tol, arc);
    }
    for (CFemElement* element : *list) {
        if (!elemsolver::ElementHoldsPoint(*element, x1, y1, tol, edge ? 0 : arc)) continue;
        if (edge && !elemsolver::ElementHoldsPoint(*element, x2, y2, tol, 0)) continue;
        return element;
    }
    return nullptr;
}

int CFemEasyH2D::FindFemElementByPoint(std::vector<CFemElement*>* list, double x, double y, CFemElement** out,
                                       int arc) {
    *out = FindInList(list, x, y, x, y, false, 1e-5, arc);
    return *out ? 1 : 0;
}

int CFemEasyH2D::FindFemElementByEdge(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                                      CFemElement** out) {
    *out = FindInList(list, x1, y1, x2, y2, true, 0.001, 0);
    return *out ? 1 : 0;
}

int CFemEasyH2D::FindFemElementByDomain(std::vector<CFemElement*>* list, CJsDomain* domain,
                                        std::vector<CFemElement*>& out) {
    std::vector<DomainProbe> probes;
    if (list) {
        probes = DomainProbes(list->begin(), list->end(), [](CFemElement* e) { return e; });
    } else {
        probes = DomainProbes(m_elements.begin(), m_elements.end(),
                              [](const std::unique_ptr<CFemElement>& e) { return e.get(); });
    }
    ElementsInDomain(probes, *domain, out);
    return 1;
}

template <class Iterator, class Element>
std::vector<CFemEasyH2D::DomainProbe> CFemEasyH2D::DomainProbes(Iterator first, Iterator last, Element element) {
    std::vector<DomainProbe> probes;
    probes.reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first) {
        CFemElement* e = element(*first);
        const std::size_t n = e->m_nodes.size();
        if (e->m_nType == kBeam) {
            if (n == 2)
                probes.push_back({e, true, {e->m_nodes[0]->m_x, e->m_nodes[1]->m_x},
                                  {e->m_nodes[0]->m_y, e->m_nodes[1]->m_y}});
            continue;
        }
        if (n != 3 && n != 4) continue;
        float cx = 0, cy = 0;
        for (const CFemNode* node : e->m_nodes) {
            cx += static_cast<float>(node->m_x);
            cy += static_cast<float>(node->m_y);
        }
        cx /= static_cast<float>(n);
        cy /= static_cast<float>(n);
        probes.push_back({e, false, {cx, cx}, {cy, cy}});
    }
    return probes;
}

void CFemEasyH2D::ElementsInDomain(const std::vector<DomainProbe>& probes, CJsDomain& domain,
                                   std::vector<CFemElement*>& out) {
    // A box holding the domain (an arc's whole circle), so that the domain
    // test runs only for points that may lie in it.
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    auto widen = [&](double x, double y, double r) {
        x1 = std::min(x1, x - r), y1 = std::min(y1, y - r), x2 = std::max(x2, x + r), y2 = std::max(y2, y + r);
    };
    for (const CJsLine* line : domain.m_cLine) {
        if (!line->m_pNode[0] || !line->m_pNode[1]) continue;
        for (const CJsNode* end : line->m_pNode) widen(end->m_fx, end->m_fy, 0.0);
        if (line->m_bArc)
            widen(line->m_fxc, line->m_fyc,
                  get_dist(line->m_fxc, line->m_fyc, line->m_pNode[0]->m_fx, line->m_pNode[0]->m_fy));
    }
    const std::vector<CDomainEdge> edges = domain.Edges();
    auto inside = [&](double x, double y) {
        constexpr double kMargin = 1e-3;  // beyond the domain test's tolerance
        if (x < x1 - kMargin || x > x2 + kMargin || y < y1 - kMargin || y > y2 + kMargin) return false;
        return CJsDomain::PointInEdges(edges, x, y) == 1;
    };
    for (const DomainProbe& probe : probes) {
        if (!inside(probe.x[0], probe.y[0])) continue;
        if (probe.beam && !inside(probe.x[1], probe.y[1])) continue;
        out.push_back(probe.element);
    }
}

int CFemEasyH2D::Trapezia_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB,
                                      int loadCase, int id, double qA, double qB, double) {
    std::vector<Point3> points;
    if (member) {
        std::vector<CFemNode*> division;
        AddLineSFemNode(member->m_pJsLine, division);
        for (const CFemNode* node : division) points.push_back({node->m_x, node->m_y, 0});
    } else {
        std::vector<CFemNode*> on;
        GetLineSNode(xA, yA, xB, yB, 0, 0, 0, on);
        std::stable_sort(on.begin(), on.end(), [&](const CFemNode* a, const CFemNode* b) {
            return get_dist(xA, yA, a->m_x, a->m_y) < get_dist(xA, yA, b->m_x, b->m_y);
        });
        points.push_back({xA, yA, 0});
        for (const CFemNode* node : on) points.push_back({node->m_x, node->m_y, 0});
        points.push_back({xB, yB, 0});
    }
    const Point3 A{xA, yA, 0}, B{xB, yB, 0};
    const double L = get_dist(xA, yA, xB, yB);
    for (std::size_t k = 1; k < points.size(); ++k) {
        Point3 P = points[k - 1], Q = points[k];
        if (get_dist(P.x, P.y, Q.x, Q.y) < 1e-10) continue;
        CFemElement* element = nullptr;
        FindFemElementByEdge(member ? &member->m_cFemEle : nullptr, P.x, P.y, Q.x, Q.y, &element);
        if (!element) continue;
        double qP = InterPolation(A, B, P, qA, qB), qQ = InterPolation(A, B, Q, qA, qB);
        if (element->m_nType != kBeam) {
            if (auto load = MakeEdgeLoad(*element, loadCase, id, qP, qQ, P.x, P.y, Q.x, Q.y))
                element->m_loads.push_back(std::move(load));
            continue;
        }
        // Pieces of the member's division beyond the load's ends are cut
        // back to A or B.
        auto clamp = [&](Point3& X, double& q) {
            const double ax = get_dist(A.x, A.y, X.x, X.y), xb = get_dist(X.x, X.y, B.x, B.y);
            if (ax + xb > L + 0.0001 && xb > L + 0.0001 && xb >= ax) {
                X = A, q = qA;
            } else if (ax > L + 0.0001 && xb <= ax) {
                X = B, q = qB;
            }
        };
        clamp(P, qP);
        clamp(Q, qQ);
        const CFemNode& N = *element->m_nodes[0];
        double a = get_dist(N.m_x, N.m_y, P.x, P.y);
        double length = get_dist(N.m_x, N.m_y, Q.x, Q.y) - a;
        double q1 = qP, q2 = qQ;
        if (length < 0) {
            a = get_dist(N.m_x, N.m_y, Q.x, Q.y);
            length = get_dist(N.m_x, N.m_y, P.x, P.y) - a;
            q1 = qQ, q2 = qP;
        }
        if (length <= 0.0001) continue;
        auto load = std::make_unique<CBeamH2D_FenBuLoad>();
        load->m_nCase = static_cast<std::int16_t>(loadCase);
        load->m_fQ1 = q1, load->m_fQ2 = q2, load->m_fX1 = a, load->m_fLength = length;
        load->m_nID = id;
        element->m_loads.push_back(std::move(load));
    }
    return 1;
}

int CFemEasyH2D::Trapezia_HeZaiLieJie_alt(CJsLine* line, double xA, double yA, double xB, double yB, int loadCase,
                                          int id, double qA, double qB, double unused) {
    CJsLineGouJian* member = nullptr;
    m_pFemData->FindLineGouJianByLine(line, &member);
    // A virtual member has no elements: the load goes to those along the line.
    if (member && member->m_bVirtual) member = nullptr;
    return Trapezia_HeZaiLieJie(member, xA, yA, xB, yB, loadCase, id, qA, qB, unused);
}

int CFemEasyH2D::ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB,
                                          int loadCase, int id, double q, double h, double unused) {
    double L = 0, cx = 0, cy = 0, dx = 0, dy = 0;
    if (member && member->m_pJsLine) {
        CJsLine& line = *member->m_pJsLine;
        L = MemberLength(line);
        line.GetXY(h / L, &cx, &cy);
        line.GetXY(1.0 - h / L, &dx, &dy);
    } else {
        L = get_dist(xA, yA, xB, yB);
        const double f = L > 0 ? h / L : 0.0;
        cx = xA + f * (xB - xA), cy = yA + f * (yB - yA);
        dx = xB - f * (xB - xA), dy = yB - f * (yB - yA);
    }
    if (std::fabs(q) <= 1e-10) return 1;
    if (L / 2 - h > 1e-6) Trapezia_HeZaiLieJie(member, cx, cy, dx, dy, loadCase, id, q, q, unused);
    Trapezia_HeZaiLieJie(member, xA, yA, cx, cy, loadCase, id, 0.0, q, unused);
    Trapezia_HeZaiLieJie(member, dx, dy, xB, yB, loadCase, id, q, 0.0, unused);
    return 1;
}

int CFemEasyH2D::AddLineLoad(CJsLineGouJian* member) {
    for (const auto& load : member->m_cLoad) AddOneLineLoad(member, load.get());
    return 1;
}

int CFemEasyH2D::AddOneLineLoad(CJsLineGouJian* member, CJsLineLoad* load) {
    if (!member->m_pJsLine) return 1;
    CJsLine& line = *member->m_pJsLine;
    CJsLineGouJian* host = member->m_bVirtual ? nullptr : member;
    const double xA = line.m_pNode[0]->m_fx, yA = line.m_pNode[0]->m_fy;
    const double xB = line.m_pNode[1]->m_fx, yB = line.m_pNode[1]->m_fy;
    const double L = MemberLength(line);
    const double* p = load->m_fP;
    const int loadCase = load->m_nGongKuangHao, id = load->m_nID;
    // The beam of the member holding the point at distance d from A.
    auto beamAt = [&](double d, double& x, double& y) -> CEleBeamH2D* {
        line.GetXY(d / L, &x, &y);
        CFemElement* element = nullptr;
        FindFemElementByPoint(&member->m_cFemEle, x, y, &element, line.m_bArc);
        return element && element->m_nType == kBeam ? static_cast<CEleBeamH2D*>(element) : nullptr;
    };
    switch (load->m_nType) {
        case 1: {
            double x = 0, y = 0;
            CEleBeamH2D* beam = beamAt(p[3], x, y);
            if (!beam) {
                tell_js_msg(7, "无法找到荷载(id=%d)所作用的单元", id);
                break;
            }
            const CFemNode& a = *beam->m_nodes[0];
            const CFemNode& b = *beam->m_nodes[1];
            const double d1 = get_dist(a.m_x, a.m_y, x, y), d2 = get_dist(b.m_x, b.m_y, x, y);
            auto point = std::make_unique<CBeamH2D_JiZhongLoad>();
            point->m_nCase = static_cast<std::int16_t>(loadCase);
            point->m_nID = id;
            point->m_fP = p[0], point->m_fT = p[1], point->m_fM = p[2];
            point->m_fPos = d1 + d2 > 0 ? d1 / (d1 + d2) * beam->Length() : 0.0;
            beam->m_loads.push_back(std::move(point));
            break;
        }
        case 2:
            Trapezia_HeZaiLieJie(host, xA, yA, xB, yB, loadCase, id, p[0], p[0], 0);
            break;
        case 3:
            ManKuaTiXing_HeZaiLieJie(host, xA, yA, xB, yB, loadCase, id, p[0], p[1], 0);
            break;
        case 4:
            ManKuaTiXing_HeZaiLieJie(host, xA, yA, xB, yB, loadCase, id, p[0], L / 2, 0);
            break;
        case 5:
            if (std::fabs(p[0]) > 1e-10 || std::fabs(p[1]) > 1e-10) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                line.GetXY(p[2] / L, &x1, &y1);
                line.GetXY((p[2] + p[3]) / L, &x2, &y2);
                Trapezia_HeZaiLieJie(host, x1, y1, x2, y2, loadCase, id, p[0], p[1], 0);
            }
            break;
        case 101:
        case 102:
        case 103: {
            double x = 0, y = 0;
            if (CEleBeamH2D* beam = beamAt(p[3], x, y)) {
                auto unit = std::make_unique<CBeamH2D_UnityDispLoad>();
                unit->m_nKind = load->m_nType - 101;
                unit->m_fPos = p[1];
                unit->m_nCase = static_cast<std::int16_t>(loadCase);
                unit->m_nID = id;
                beam->m_loads.push_back(std::move(unit));
            }
            break;
        }
        default:
            break;
    }
    return 1;
}

int CFemEasyH2D::AddMianLoad(CJsMianGouJian* member) {
    std::vector<DomainProbe> probes;
    for (const auto& load : member->m_cLoad) {
        switch (load->m_nLoadType) {
            case 0:
                for (CFemElement* element : member->m_cFemEle)
                    if (auto area = MakeAreaLoad(*element, load->m_fQ, load->m_nGongKuangHao, member->m_nID))
                        element->m_loads.push_back(std::move(area));
                break;
            case 2: {
                // A host's own loads act once: a real host's beams have
                // them already, a virtual one's go on here the first time.
                CJsLineGouJian* host = load->m_pHostLineGJ;
                if (host && host->m_bVirtual && m_appliedHosts.insert(host).second) AddLineLoad(host);
                break;
            }
            case 3: {
                if (!load->m_pHostDomain) break;
                // The test points of the member's elements, taken once for
                // all its local loads.
                if (probes.empty())
                    probes = DomainProbes(member->m_cFemEle.begin(), member->m_cFemEle.end(),
                                          [](CFemElement* e) { return e; });
                std::vector<CFemElement*> inside;
                ElementsInDomain(probes, *load->m_pHostDomain, inside);
                for (CFemElement* element : inside)
                    if (auto area = MakeAreaLoad(*element, load->m_fQ, load->m_nGongKuangHao, member->m_nID))
                        element->m_loads.push_back(std::move(area));
                break;
            }
            default:
                break;
        }
    }
    return 1;
}
