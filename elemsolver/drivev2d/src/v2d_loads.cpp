// Loads of the vertical driver: point loads onto nodes, line loads onto the
// beams of their member (split into transverse and axial parts by the
// load's type) or the triangle edges along a line, area loads onto the
// plane triangles of their member, and the element searches they use.

#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/beam_v2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_wendu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/fem_easy_v2d.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/plan_tri3_rot_xian_load.h"
#include "elemsolver/plan_tri3_xian_load.h"

namespace {

using elemsolver::PlanePoint;
constexpr double kPi = std::numbers::pi;

// Gives null for an element that is neither of the two triangles, beams and springs included.
std::unique_ptr<CFemEleLoad> PlaneAreaLoad(const CFemElement& element, double q, int loadCase, int id) {
    switch (element.m_nType) {
        case CElePlanTri3::kType: return elemsolver::UniformLoad<CPlanTri3_MianLoad>(q, loadCase, id);
        case CElePlanTri3Rot::kType: return elemsolver::UniformLoad<CPlanTri3Rot_MianLoad>(q, loadCase, id);
        default: return nullptr;
    }
}

// q1 belongs to P and q2 to Q. The angle is stored as it comes, without a split into parts, and an
// element of another type gives null.
std::unique_ptr<CFemEleLoad> PlaneEdgeLoad(const CFemElement& element, int loadCase, int id, double q1, double q2,
                                           double angle, const PlanePoint& P, const PlanePoint& Q) {
    // The pointer argument only carries the load class into the lambda; it is null and not read.
    auto make = [&]<class Load>(Load*) -> std::unique_ptr<CFemEleLoad> {
        auto load = elemsolver::EdgeLoad<Load>(loadCase, id, q1, q2, P.x, P.y, Q.x, Q.y);
        load->m_fTheta = angle;
        return load;
    };
    switch (element.m_nType) {
        case CElePlanTri3::kType: return make(static_cast<CPlanTri3_XianLoad*>(nullptr));
        case CElePlanTri3Rot::kType: return make(static_cast<CPlanTri3Rot_XianLoad*>(nullptr));
        default: return nullptr;
    }
}

}  // namespace

// Point loads go onto the nodes first, then the loads of virtual area members are checked. Line
// loads are not handled here, as the beams of a member get them while it is meshed.
int CFemEasyV2D::FenPeiHeZai() {
    return elemsolver::RunLoadStage([this] { return AddDianHeZai(); }, [this] { return HeZaiLieJie(); });
}

int CFemEasyV2D::AddDianHeZai() { return elemsolver::AddModelPointLoads(*m_pFemData, *m_treeNodes); }

int CFemEasyV2D::AddOneDianHeZai(double x, double y, int loadCase, int id, double p1, double p2, double p3) {
    return elemsolver::AddNodeLoad(*m_treeNodes, x, y, loadCase, id, p1, p2, p3);
}

// Distributes nothing. Only virtual area members are looked at: a load with m_nDaoHeType -1 stops
// with 0, while another kind is reported as not computed and the run goes on.
int CFemEasyV2D::HeZaiLieJie() {
    for (const auto& member : m_pFemData->m_cMianGJ) {
        if (!member->m_bVirtual) continue;
        for (const auto& load : member->m_cLoad) {
            if (load->m_nDaoHeType == -1) {
                tell_js_msg(7, "错误：虚构件[id=%d]上有非导算荷载[id=%d]", member->m_nID, load->m_nID);
                return 0;
            }
            tell_error(7, "错误：V2D不计算导算荷载");
        }
    }
    return 1;
}

// The point is passed as both ends, with tolerance 1e-5. *out is overwritten in either case and is
// null when the result is 0.
int CFemEasyV2D::FindFemElementByPoint(std::vector<CFemElement*>* list, double x, double y, CFemElement** out) {
    *out = elemsolver::FindElementInList(m_searches.elements, m_elements, list, x, y, x, y, false, 1e-5, 0);
    return *out ? 1 : 0;
}

// The same search for an edge given by its two ends, with the wider tolerance 0.001.
int CFemEasyV2D::FindFemElementByEdge(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                                      CFemElement** out) {
    *out = elemsolver::FindElementInList(m_searches.elements, m_elements, list, x1, y1, x2, y2, true, 0.001, 0);
    return *out ? 1 : 0;
}

// The result is 1 even if no element lies in the domain, so a caller has to look at out. The
// domain must not be null.
int CFemEasyV2D::FindFemElementByDomain(std::vector<CFemElement*>* list, CJsDomain* domain,
                                        std::vector<CFemElement*>& out) {
    elemsolver::CollectElementsInDomain(m_elements, list, *domain, out);
    return 1;
}

// A null member is accepted: the load then runs straight from A to B and is matched against the
// elements of the whole model.
int CFemEasyV2D::Trapezia_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB,
                                      int loadCase, unsigned long id, double qA, double qB, double angle, int type) {
    return LinearLoad(member, member ? member->m_pJsLine : nullptr, xA, yA, xB, yB, loadCase, id, qA, qB, angle,
                      type);
}

// Cuts the load at the nodes between A and B and gives each stretch to the element along it. A
// load from 0 at x = 0 to 6 at x = 6 with nodes at 2 and 4 becomes three loads: 0 to 2, 2 to 4 and
// 4 to 6. On beams the type decides the split into transverse and axial parts; triangle edges take
// only the angle.
int CFemEasyV2D::LinearLoad(CJsLineGouJian* host, CJsLine* line, double xA, double yA, double xB, double yB,
                            int loadCase, unsigned long id, double qA, double qB, double angle, int type) {
    const PlanePoint A{xA, yA, 0}, B{xB, yB, 0};
    const bool arc = line && line->m_bArc;
    const double xc = arc ? line->m_fxc : 0.0, yc = arc ? line->m_fyc : 0.0;
    // A and B are in the list beside the nodes, so a load that starts or ends inside an element
    // still covers its part of it.
    std::vector<PlanePoint> points{A};
    std::vector<CFemNode*> on;
    GetLineSNode(xA, yA, xB, yB, xc, yc, arc ? 1 : 0, on);
    for (const CFemNode* node : on) points.push_back({node->m_x, node->m_y, 0});
    points.push_back(B);
    // Order along the line from A: straight or arc distance. A point just
    // short of A along an arc counts as at A, not a full turn on.
    const double arcLength = arc ? JH_GetLenArc(static_cast<float>(xc), static_cast<float>(yc), static_cast<float>(xA),
                                                static_cast<float>(yA), static_cast<float>(xB), static_cast<float>(yB))
                                 : 0.0;
    auto distance = [&](const PlanePoint& p) {
        if (!arc) return get_dist(xA, yA, p.x, p.y);
        const double d = JH_GetLenArc(static_cast<float>(xc), static_cast<float>(yc), static_cast<float>(xA),
                                      static_cast<float>(yA), static_cast<float>(p.x), static_cast<float>(p.y));
        // On a circle of length 12 with an arc of 3, a node 0.00001 short of A measures 11.99999,
        // more than 3.0001, and so counts as 0.
        return d > arcLength + 1e-4 ? 0.0 : d;
    };
    // Stable, so that points at equal distance keep their order: A stays before a node at A, and B
    // after a node at B.
    std::stable_sort(points.begin(), points.end(),
                     [&](const PlanePoint& a, const PlanePoint& b) { return distance(a) < distance(b); });

    // Without a line the mid angle is replaced by the direction from A to B less a quarter turn.
    // It is subtracted again below from angles that were built on the mid angle.
    const double thetaRef =
        line ? line->GetMidAngle(0.5) : JH_Set2PI(static_cast<float>(get_line_angle(xA, yA, xB, yB) - kPi / 2));
    for (std::size_t k = 1; k < points.size(); ++k) {
        PlanePoint P = points[k - 1], Q = points[k];
        // A node at A or B doubles that point and gives a stretch of no length, which has no
        // direction and carries nothing.
        if (get_dist(P.x, P.y, Q.x, Q.y) < 1e-10) continue;
        CFemElement* element = nullptr;
        // A host with a line searches its own elements. Otherwise the general edge search runs,
        // over the host's list or, with no host, over the whole model.
        if (host && host->m_pJsLine)
            element = elemsolver::MemberElementByEdge(*host, P.x, P.y, Q.x, Q.y);
        else
            FindFemElementByEdge(host ? &host->m_cFemEle : nullptr, P.x, P.y, Q.x, Q.y, &element);
        // A stretch with no element along it is passed over; the result stays 1.
        if (!element) continue;
        double vP = InterPolation(A, B, P, qA, qB), vQ = InterPolation(A, B, Q, qA, qB);
        if (element->m_nType != CEleBeamV2D::kType) {
            if (auto load = PlaneEdgeLoad(*element, loadCase, static_cast<int>(id), vP, vQ, angle, P, Q))
                element->m_loads.push_back(std::move(load));
            continue;
        }
        elemsolver::ClampToLoadEnds(A, B, qA, qB, P, vP);
        elemsolver::ClampToLoadEnds(A, B, qA, qB, Q, vQ);
        // Taken per stretch, so along an arc each beam splits the load by its own direction.
        const double phi = get_line_angle(P.x, P.y, Q.x, Q.y);
        // The defaults put the full value across the beam: cos 0 = 1, sin 0 = 0. Types without a
        // case below, such as 2 to 5, use them.
        double H = 0.0, I = 1.0;
        switch (type) {
            case 6: H = phi - thetaRef + angle, I = std::sin(phi); break;
            case 7: H = phi - thetaRef + angle, I = std::cos(phi); break;
            case 8:
            case 9: H = phi - thetaRef + angle; break;
            // A quarter turn makes the load purely axial; the angle passed in has no effect for
            // this type.
            case 10: H = kPi / 2; break;
            default: break;
        }
        // P and Q follow the load, but the beam's load needs its start and length measured along
        // the beam, hence the beam's first node as the reference.
        double a = 0, length = 0, v1 = 0, v2 = 0;
        elemsolver::BeamStretch(*element->m_nodes[0], P, Q, vP, vQ, a, length, v1, v2);
        auto load = std::make_unique<CBeamV2D_FenBuLoad>();
        load->m_fQ1 = std::cos(H) * v1 * I, load->m_fQ2 = std::cos(H) * v2 * I;
        load->m_fP1 = std::sin(H) * v1 * I, load->m_fP2 = std::sin(H) * v2 * I;
        load->m_fX1 = a, load->m_fLength = length;
        load->m_nCase = static_cast<std::int16_t>(loadCase);
        load->m_nID = static_cast<int>(id);
        element->m_loads.push_back(std::move(load));
    }
    return 1;
}

// The split calls back once per piece, and each piece runs through LinearLoad as a load of its
// own. A null member means a straight line and a search of the whole model.
int CFemEasyV2D::ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB,
                                          int loadCase, unsigned long id, double q, double h, double angle, int type) {
    CJsLine* line = member ? member->m_pJsLine : nullptr;
    elemsolver::SplitFullSpanTrapezoid(line, xA, yA, xB, yB, q, h,
                                       [&](const PlanePoint& from, const PlanePoint& to, double q1, double q2) {
                                           LinearLoad(member, line, from.x, from.y, to.x, to.y, loadCase, id, q1, q2,
                                                      angle, type);
                                       });
    return 1;
}

int CFemEasyV2D::AddLineLoad(CJsLineGouJian* member) {
    for (const auto& load : member->m_cLoad) AddOneLineLoad(member, load.get());
    return 1;
}

// The load's type decides how its values p are read. A member without a line or without both end
// nodes is passed over with 1, as is an unknown type.
int CFemEasyV2D::AddOneLineLoad(CJsLineGouJian* member, CJsLineLoad* load) {
    if (!member->m_pJsLine || !member->m_pJsLine->m_pNode[0] || !member->m_pJsLine->m_pNode[1]) return 1;
    CJsLine& line = *member->m_pJsLine;
    // A virtual member's load goes to whatever elements lie along its line;
    // the line still gives the geometry.
    CJsLineGouJian* host = member->m_bVirtual ? nullptr : member;
    const double xA = line.m_pNode[0]->m_fx, yA = line.m_pNode[0]->m_fy;
    const double xB = line.m_pNode[1]->m_fx, yB = line.m_pNode[1]->m_fy;
    const double L = elemsolver::LoadLineLength(line);
    const double thetaMid = line.GetMidAngle(0.5);
    const double* p = load->m_fP;
    const int loadCase = load->m_nGongKuangHao;
    const auto id = static_cast<unsigned long>(load->m_nID);
    // Searches the member itself, not host, so loads at a single place use only the member's own
    // beams, even for a virtual member.
    auto beamAt = [&](double d, double& x, double& y) {
        return elemsolver::MemberBeamAt<CEleBeamV2D>(*member, d, L, x, y);
    };
    // One value over the full line, from the first end node to the second.
    auto whole = [&](double q, double angle, int type) {
        LinearLoad(host, &line, xA, yA, xB, yB, loadCase, id, q, q, angle, type);
    };
    auto fullSpan = [&](double q, double h, int type) {
        elemsolver::SplitFullSpanTrapezoid(&line, xA, yA, xB, yB, q, h,
                                           [&](const PlanePoint& from, const PlanePoint& to, double q1, double q2) {
                                               LinearLoad(host, &line, from.x, from.y, to.x, to.y, loadCase, id, q1,
                                                          q2, 0.0, type);
                                           });
    };
    // Loads normal to the member and axial ones turn with the member: they
    // change sign when its mid angle passes pi.
    const double turned = thetaMid > kPi ? -p[0] : p[0];
    switch (load->m_nType) {
        // p[0] to p[2] are the load's components and p[3] the distance along the member. The beam
        // found there takes it at a position measured on that beam.
        case 1: {
            double x = 0, y = 0;
            CEleBeamV2D* beam = beamAt(p[3], x, y);
            if (!beam) {
                tell_js_msg(7, "无法找到荷载(id=%d)所作用的单元", load->m_nID);
                break;
            }
            auto point = std::make_unique<CBeamV2D_JiZhongLoad>();
            point->m_fN = p[0], point->m_fP = p[1], point->m_fM = p[2];
            point->m_fPos = elemsolver::PositionAlong(*beam, x, y, beam->Length());
            point->m_nCase = static_cast<std::int16_t>(loadCase);
            point->m_nID = load->m_nID;
            beam->m_loads.push_back(std::move(point));
            break;
        }
        case 2: whole(p[0], 0.0, 2); break;
        case 3: fullSpan(p[0], p[1], 3); break;
        // Like type 3 with h fixed at half the length, 3 for a length of 6, so p[1] is not read.
        case 4: fullSpan(p[0], L / 2, 4); break;
        case 5:
            // p[0] and p[1] are the end values; when both vanish there is nothing to add.
            if (std::fabs(p[0]) > 1e-10 || std::fabs(p[1]) > 1e-10) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                // p[2] is the start and p[3] the length, turned into fractions of L: with L = 6,
                // start 1.5 and length 3 the load runs from 0.25 to 0.75.
                line.GetXY(p[2] / L, &x1, &y1);
                // A load running past the member is cut at its end: start 1.5 and length 6 would
                // give 1.25 and becomes 1.0, where p[1] then applies.
                line.GetXY(std::min((p[2] + p[3]) / L, 1.0), &x2, &y2);
                LinearLoad(host, &line, x1, y1, x2, y2, loadCase, id, p[0], p[1], 0.0, 5);
            }
            break;
        case 6:
        case 8:
        // The added quarter turn makes H = phi + pi/2 for types 6 and 8, which turns the force to
        // the global x direction. Type 6 is also scaled by sin(phi), type 8 is not; type 10
        // ignores the angle.
        case 10: whole(turned, thetaMid + kPi / 2, load->m_nType); break;
        // Type 7 turns as type 6 does and type 9 never, so that the global
        // force of either does not depend on the member's node order.
        case 7: whole(turned, thetaMid, 7); break;
        case 9: whole(p[0], thetaMid, 9); break;
        case 11:
            // A temperature load has no place along the member, so each of its beams gets a load
            // of its own.
            for (CFemElement* element : member->m_cFemEle) {
                if (element->m_nType != CEleBeamV2D::kType) continue;
                auto temperature = std::make_unique<CBeamV2D_WenDuLoad>();
                temperature->m_fT1 = p[0], temperature->m_fT2 = p[1];
                temperature->m_nCase = static_cast<std::int16_t>(loadCase);
                temperature->m_nID = load->m_nID;
                element->m_loads.push_back(std::move(temperature));
            }
            break;
        case 101:
        case 102:
        // The types 101 to 103 become the components 0 to 2. Unlike type 1, no message is given
        // when no beam is found.
        case 103: {
            double x = 0, y = 0;
            if (CEleBeamV2D* beam = beamAt(p[3], x, y))
                elemsolver::AddUnitDisplacement<CBeamV2D_UnityDispLoad>(*beam, load->m_nType - 101, p[0], loadCase,
                                                                        load->m_nID);
            break;
        }
        default:
            break;
    }
    return 1;
}

// PlaneAreaLoad makes the load for a triangle, and the callback adds the loads of line members.
// AddLineLoad only appends, so a second run for the same host would double them;
// m_searches.appliedHosts is handed over with the callback.
int CFemEasyV2D::AddMianLoad(CJsMianGouJian* member) {
    elemsolver::ApplyAreaMemberLoads(
        *member, m_searches.appliedHosts, PlaneAreaLoad,
        [this](CJsLineGouJian& host) { AddLineLoad(&host); });
    return 1;
}
