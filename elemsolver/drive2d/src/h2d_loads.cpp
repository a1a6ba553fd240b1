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

// Gives null for types without an area load, beams among them, so a caller has to test the result.
// The case numbers are those of the thin triangle, thick triangle and thick quad in the element
// search.
std::unique_ptr<CFemEleLoad> CFemEasyH2D::MakeAreaLoad(const CFemElement& element, double q, int loadCase,
                                                       int id) const {
    switch (element.m_nType) {
        case 60: return elemsolver::UniformLoad<CPlateTri3_MianLoad>(q, loadCase, id);
        case 64: return elemsolver::UniformLoad<CPlateTri3thick_MianLoad>(q, loadCase, id);
        case 134: return elemsolver::UniformLoad<CPlateQua4thick_MianLoad>(q, loadCase, id);
        default: return nullptr;
    }
}

// q1 belongs to (x1, y1) and q2 to (x2, y2); swapping one pair without the other turns the load
// around. Other element types give null.
std::unique_ptr<CFemEleLoad> CFemEasyH2D::MakeEdgeLoad(const CFemElement& element, int loadCase, int id, double q1,
                                                       double q2, double x1, double y1, double x2, double y2) const {
    switch (element.m_nType) {
        case 60: return elemsolver::EdgeLoad<CPlateTri3_XianLoad>(loadCase, id, q1, q2, x1, y1, x2, y2);
        case 64: return elemsolver::EdgeLoad<CPlateTri3thick_XianLoad>(loadCase, id, q1, q2, x1, y1, x2, y2);
        case 134: return elemsolver::EdgeLoad<CPlateQua4thick_XianLoad>(loadCase, id, q1, q2, x1, y1, x2, y2);
        default: return nullptr;
    }
}

// Handles point loads and the transfer from virtual areas. Loads of line members and of meshed
// areas are already attached by then, through the callbacks given to the meshing.
int CFemEasyH2D::FenPeiHeZai() {
    return elemsolver::RunLoadStage([this] { return AddDianHeZai(); }, [this] { return HeZaiLieJie(); });
}

int CFemEasyH2D::AddDianHeZai() { return elemsolver::AddModelPointLoads(*m_pFemData, *m_treeNodes); }

// HeZaiLieJie reads a zero from here as no node at that position.
int CFemEasyH2D::AddOneDianHeZai(double x, double y, int loadCase, int id, double p1, double p2, double p3) {
    return elemsolver::AddNodeLoad(*m_treeNodes, x, y, loadCase, id, p1, p2, p3);
}

// Both searches below end here. A point search passes its point twice with edge false, and a null
// list stands for a search that is not limited to one member.
CFemElement* CFemEasyH2D::FindInList(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                                     bool edge, double tol, int arc) {
    return elemsolver::FindElementInList(m_searches.elements, m_elements, list, x1, y1, x2, y2, edge, tol, arc);
}

// Sets *out to null and returns 0 when nothing holds the point, so an old pointer in *out does not
// survive.
int CFemEasyH2D::FindFemElementByPoint(std::vector<CFemElement*>* list, double x, double y, CFemElement** out,
                                       int arc) {
    *out = FindInList(list, x, y, x, y, false, 1e-5, arc);
    return *out ? 1 : 0;
}

// The tolerance of 0.001 equals the amount by which the index boxes are widened. Raising it calls
// for raising kReach as well.
int CFemEasyH2D::FindFemElementByEdge(std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2,
                                      CFemElement** out) {
    *out = FindInList(list, x1, y1, x2, y2, true, 0.001, 0);
    return *out ? 1 : 0;
}

// Returns 1 even when no element was found; the caller has to look at out.
int CFemEasyH2D::FindFemElementByDomain(std::vector<CFemElement*>* list, CJsDomain* domain,
                                        std::vector<CFemElement*>& out) {
    elemsolver::CollectElementsInDomain(m_elements, list, *domain, out);
    return 1;
}

// Cuts the line at its nodes, finds the element under each piece and gives it the part of the
// trapezoid between the piece's ends. With a member, the pieces cover its whole line and are
// trimmed to the load afterwards. Without one, only nodes between A and B are collected, and
// plates or beams may take the load.
int CFemEasyH2D::Trapezia_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB,
                                      int loadCase, int id, double qA, double qB, double) {
    std::vector<elemsolver::PlanePoint> points;
    if (member) {
        std::vector<CFemNode*> division;
        // Divides the line again to get the points its beams were built on. A missing line leaves
        // the list empty, and no piece is visited.
        AddLineSFemNode(member->m_pJsLine, division);
        for (const CFemNode* node : division) points.push_back({node->m_x, node->m_y, 0});
    } else {
        std::vector<CFemNode*> on;
        GetLineSNode(xA, yA, xB, yB, 0, 0, 0, on);
        // Neighbours in the list become the ends of a piece, so the nodes have to run from A to B.
        std::stable_sort(on.begin(), on.end(), [&](const CFemNode* a, const CFemNode* b) {
            return get_dist(xA, yA, a->m_x, a->m_y) < get_dist(xA, yA, b->m_x, b->m_y);
        });
        // A and B are added because a load may begin or end between two nodes. Where one falls on
        // a node, the doubled point gives a piece of zero length that the loop skips.
        points.push_back({xA, yA, 0});
        for (const CFemNode* node : on) points.push_back({node->m_x, node->m_y, 0});
        points.push_back({xB, yB, 0});
    }
    const elemsolver::PlanePoint A{xA, yA, 0}, B{xB, yB, 0};
    for (std::size_t k = 1; k < points.size(); ++k) {
        elemsolver::PlanePoint P = points[k - 1], Q = points[k];
        if (get_dist(P.x, P.y, Q.x, Q.y) < 1e-10) continue;
        CFemElement* element = nullptr;
        if (member && member->m_pJsLine)
            element = elemsolver::MemberElementByEdge(*member, P.x, P.y, Q.x, Q.y);
        else
            FindFemElementByEdge(member ? &member->m_cFemEle : nullptr, P.x, P.y, Q.x, Q.y, &element);
        // A piece along which no element lies takes no load, and this is not reported.
        if (!element) continue;
        // Intensities follow the straight line from A to B. With 10 at A and 20 at B four units
        // on, a piece from 1 to 2 gets 12.5 and 15.
        double qP = InterPolation(A, B, P, qA, qB), qQ = InterPolation(A, B, Q, qA, qB);
        // Plates take the load along an edge, with its end points in model coordinates. Beams need
        // it as a stretch measured along themselves, which the rest of the loop works out.
        if (element->m_nType != CEleBeamH2D::kType) {
            if (auto load = MakeEdgeLoad(*element, loadCase, id, qP, qQ, P.x, P.y, Q.x, Q.y))
                element->m_loads.push_back(std::move(load));
            continue;
        }
        // Pieces of the member's division beyond the load's ends are cut
        // back to A or B.
        elemsolver::ClampToLoadEnds(A, B, qA, qB, P, qP);
        elemsolver::ClampToLoadEnds(A, B, qA, qB, Q, qQ);
        double a = 0, length = 0, q1 = 0, q2 = 0;
        // The stretch is measured from the beam's first node, whichever way the piece runs. On a
        // beam from 2 to 3 with a load that begins at 2.4 and runs on, a is 0.4 and length 0.6.
        elemsolver::BeamStretch(*element->m_nodes[0], P, Q, qP, qQ, a, length, q1, q2);
        // Pieces wholly outside the load have shrunk to nothing by the trimming and are dropped
        // here.
        if (length <= 0.0001) continue;
        auto load = std::make_unique<CBeamH2D_FenBuLoad>();
        load->m_nCase = static_cast<std::int16_t>(loadCase);
        load->m_fQ1 = q1, load->m_fQ2 = q2, load->m_fX1 = a, load->m_fLength = length;
        load->m_nID = id;
        element->m_loads.push_back(std::move(load));
    }
    return 1;
}

// Looks up the member on the line first. If there is none, member stays null and the load goes to
// whatever elements lie along the line.
int CFemEasyH2D::Trapezia_HeZaiLieJie_alt(CJsLine* line, double xA, double yA, double xB, double yB, int loadCase,
                                          int id, double qA, double qB, double unused) {
    CJsLineGouJian* member = nullptr;
    m_pFemData->FindLineGouJianByLine(line, &member);
    // A virtual member has no elements: the load goes to those along the line.
    if (member && member->m_bVirtual) member = nullptr;
    return Trapezia_HeZaiLieJie(member, xA, yA, xB, yB, loadCase, id, qA, qB, unused);
}

// The load rises from zero to q over the distance h at each end and stays level between. A span of
// 6 with h = 2 and q = 3 is split into a rise over 2, a level part over 2 and a fall over 2, and
// each part is spread as a trapezoid of its own.
int CFemEasyH2D::ManKuaTiXing_HeZaiLieJie(CJsLineGouJian* member, double xA, double yA, double xB, double yB,
                                          int loadCase, int id, double q, double h, double unused) {
    elemsolver::SplitFullSpanTrapezoid(
        member ? member->m_pJsLine : nullptr, xA, yA, xB, yB, q, h,
        [&](const elemsolver::PlanePoint& from, const elemsolver::PlanePoint& to, double q1, double q2) {
            Trapezia_HeZaiLieJie(member, from.x, from.y, to.x, to.y, loadCase, id, q1, q2, unused);
        });
    return 1;
}

int CFemEasyH2D::AddLineLoad(CJsLineGouJian* member) {
    for (const auto& load : member->m_cLoad) AddOneLineLoad(member, load.get());
    return 1;
}

int CFemEasyH2D::AddOneLineLoad(CJsLineGouJian* member, CJsLineLoad* load) {
    if (!member->m_pJsLine) return 1;
    CJsLine& line = *member->m_pJsLine;
    // Distributed loads of a virtual member go to the elements along its line, which a null host
    // asks for.
    CJsLineGouJian* host = member->m_bVirtual ? nullptr : member;
    const double xA = line.m_pNode[0]->m_fx, yA = line.m_pNode[0]->m_fy;
    const double xB = line.m_pNode[1]->m_fx, yB = line.m_pNode[1]->m_fy;
    const double L = elemsolver::LoadLineLength(line);
    const double* p = load->m_fP;
    const int loadCase = load->m_nGongKuangHao, id = load->m_nID;
    // Takes a distance from the start of the line and also sets x and y to the position found. It
    // searches the member itself, not the host.
    auto beamAt = [&](double d, double& x, double& y) {
        return elemsolver::MemberBeamAt<CEleBeamH2D>(*member, d, L, x, y);
    };
    switch (load->m_nType) {
        case 1: {
            double x = 0, y = 0;
            CEleBeamH2D* beam = beamAt(p[3], x, y);
            if (!beam) {
                tell_js_msg(7, "无法找到荷载(id=%d)所作用的单元", id);
                break;
            }
            auto point = std::make_unique<CBeamH2D_JiZhongLoad>();
            point->m_nCase = static_cast<std::int16_t>(loadCase);
            point->m_nID = id;
            point->m_fP = p[0], point->m_fT = p[1], point->m_fM = p[2];
            // The position is converted from the member's line to the single beam that was hit,
            // since p[3] counts from the start of the whole line.
            point->m_fPos = elemsolver::PositionAlong(*beam, x, y, beam->Length());
            beam->m_loads.push_back(std::move(point));
            break;
        }
        case 2:
            // Equal values at both ends make the load uniform.
            Trapezia_HeZaiLieJie(host, xA, yA, xB, yB, loadCase, id, p[0], p[0], 0);
            break;
        case 3:
            ManKuaTiXing_HeZaiLieJie(host, xA, yA, xB, yB, loadCase, id, p[0], p[1], 0);
            break;
        case 4:
            // With the rise as long as half the line the level part vanishes, leaving a triangle
            // that peaks at midspan with p[0].
            ManKuaTiXing_HeZaiLieJie(host, xA, yA, xB, yB, loadCase, id, p[0], L / 2, 0);
            break;
        case 5:
            // A load on part of the line: p[2] is the distance to its start, p[3] its length.
            // GetXY expects fractions, so with L = 8, p[2] = 2 and p[3] = 4 the ends lie at 0.25
            // and 0.75. Nothing is added when both intensities are practically zero.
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
            // Types 101 to 103 become the direction index 0 to 2. The size is taken from p[1] and
            // the place from p[3]; without a beam there, nothing is added.
            if (CEleBeamH2D* beam = beamAt(p[3], x, y))
                elemsolver::AddUnitDisplacement<CBeamH2D_UnityDispLoad>(*beam, load->m_nType - 101, p[1], loadCase,
                                                                        id);
            break;
        }
        default:
            break;
    }
    return 1;
}

// The set appliedHosts lives in m_searches and so carries over from one area member to the next.
// Line loads of a host go through AddLineLoad, the same way as those of a meshed line member.
int CFemEasyH2D::AddMianLoad(CJsMianGouJian* member) {
    elemsolver::ApplyAreaMemberLoads(
        *member, m_searches.appliedHosts,
        [this](const CFemElement& element, double q, int loadCase, int id) {
            return MakeAreaLoad(element, q, loadCase, id);
        },
        [this](CJsLineGouJian& host) { AddLineLoad(&host); });
    return 1;
}
