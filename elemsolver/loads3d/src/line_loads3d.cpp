// Line loads of the 3D driver: the load types on a line member, their
// distribution along a row of nodes onto beams and shell edges, the
// trapezoid pieces and the turn of global values into the line's frame.
// Every value set of a distribution is in the frame E of its line (the
// member's line, else the segment P0-P1); each element load takes it in
// the axes its class reads.

#include <algorithm>
#include <cmath>
#include <memory>

#include "calcframe/messages.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam3d_wendu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"
#include "calcframe/numerics/vector_helpers.h"
#include "element_corners.h"
#include "elemsolver/load_frames3d.h"

namespace elemsolver::loads3d::lines {

double Dist(const double* a, const double* b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The largest magnitude among the six components, used to decide whether a value set counts as a
// load at all. A set of 0, -12, 3, 0, 0, 0 gives 12, and an all-zero set gives 0. Components are
// narrowed to float before they are compared.
double LargestF(const double* v) {
    double m = 0.0;
    for (int k = 0; k < 6; ++k) m = std::max(m, static_cast<double>(std::fabs(static_cast<float>(v[k]))));
    return m;
}

// Both end nodes must be set; the callers check this first.
void Ends(const CJsLine3D* line, double* p0, double* p1) {
    p0[0] = line->m_pNode[0]->m_fx, p0[1] = line->m_pNode[0]->m_fy, p0[2] = line->m_pNode[0]->m_fz;
    p1[0] = line->m_pNode[1]->m_fx, p1[1] = line->m_pNode[1]->m_fy, p1[2] = line->m_pNode[1]->m_fz;
}

// The frame E the values of a distribution are in.
void DistributionFrame(const CJsLineGouJian3D* member, const double* P0, const double* P1, double* E) {
    // The member's whole line goes first because AddOneLineLoad turned the values into that line's
    // frame. A partial load on a curved line has a stretch P0-P1 pointing another way, and turning
    // back with its frame would change the direction of the load.
    if (member && member->m_pJsLine && member->m_pJsLine->m_pNode[0] && member->m_pJsLine->m_pNode[1]) {
        double p0[3], p1[3];
        Ends(member->m_pJsLine, p0, p1);
        LineFrame(p0, p1, E);
    } else {
        LineFrame(P0, P1, E);
    }
}

// The fraction f is not limited to 0 to 1. With A 10, B 20 and f 0.25 a component becomes 12.5; a
// fraction beyond 1 carries on along the same slope.
void Interpolate(const double* A, const double* B, double f, double* out) {
    for (int k = 0; k < 6; ++k) out[k] = A[k] + (B[k] - A[k]) * f;
}

// A value set of frame E in a beam's local axes.
void IntoBeam(CEleBeam3D& beam, const double* E, const double* v, double* out) {
    double global[6], lambda[9];
    // The values go from E to global and from there to the beam. The same helper serves both
    // turns, because E keeps its axes in rows and Lambda in columns.
    SetFromRows(E, v, global);
    beam.Lambda(lambda);  // columns: the local axes
    SetFromRows(lambda, global, out);
}

// A point of a piece off the stretch P0-P1 moves to the end it lies
// beyond and takes that end's values.
void ClampToStretch(const double* P0, const double* P1, double L, double tol, const double* A, const double* B,
                    double* p, double* q) {
    // A point between the ends has distances to them that add up to L. With L 10 and a point 2
    // before P0 they are 2 and 12, so it moves to P0 and takes A. A point beside the stretch with
    // both distances within L, say 6 and 6, stays where it is, which lets nodes of an arc off its
    // chord keep their place.
    const double d0 = Dist(P0, p), d1 = Dist(p, P1);
    if (d0 + d1 <= L + tol) return;
    if (d1 > L + tol && d1 >= d0) {
        std::copy(P0, P0 + 3, p);
        std::copy(A, A + 6, q);
    } else if (d0 > L + tol && d1 <= d0) {
        std::copy(P1, P1 + 3, p);
        std::copy(B, B + 6, q);
    }
}

// The piece from-to as far as it lies on the stretch P0-P1 of length L: its
// ends a and b, and the values qa and qb interpolated there.
void PieceOnStretch(const double* P0, const double* P1, double L, double tol, const double* A, const double* B,
                    const double* from, const double* to, double* a, double* b, double* qa, double* qb) {
    std::copy(from, from + 3, a);
    std::copy(to, to + 3, b);
    // The distance from P0 has no sign, so a point 2 before P0 on a stretch of 10 first gets the
    // values for 0.2. The clamping must follow to replace them with A. For a piece from 4 to 6
    // with values 0 and 20 at the ends, the results are 8 and 12. L must be above zero, which the
    // callers check.
    Interpolate(A, B, Dist(P0, a) / L, qa);
    Interpolate(A, B, Dist(P0, b) / L, qb);
    ClampToStretch(P0, P1, L, tol, A, B, a, qa);
    ClampToStretch(P0, P1, L, tol, A, B, b, qb);
}

// A point load of a shell's class at P with global components.
std::unique_ptr<CFemEleLoad> ShellPointLoad(const CFemElement& element, const double* global, const double* P,
                                            int loadCase, int id) {
    // The record class must match the element type, while the fields are filled through the common
    // base. Position and components are both global, and the caller receives ownership.
    std::unique_ptr<CShellPointLoadRecord> load;
    if (element.m_nType == kTriangle) load = std::make_unique<CShellTri3Thick_DianLoad>();
    else load = std::make_unique<CShellQua4Thick_DianLoad>();
    std::copy(global, global + 6, load->m_fF);
    load->m_fX = P[0], load->m_fY = P[1], load->m_fZ = P[2];
    load->m_nCase = static_cast<std::int16_t>(loadCase);
    load->m_nID = id;
    return load;
}

// Whether P lies within tol on each axis of one of the element's first
// three corners.
bool AtCorner(CFemElement& element, const double* P, double tol) {
    double x[4], y[4], z[4];
    const int n = std::min(ElementCorners(element, x, y, z), 3);
    for (int k = 0; k < n; ++k)
        if (std::fabs(x[k] - P[0]) < tol && std::fabs(y[k] - P[1]) < tol && std::fabs(z[k] - P[2]) < tol)
            return true;
    return false;
}

}  // namespace elemsolver::loads3d::lines
using namespace elemsolver::loads3d;
using namespace elemsolver::loads3d::lines;

// Applies the member's loads one by one and stops at the first that returns 0. The area may be
// null; it only offers shells and holes to search.
int CFemEasy3D::AddLineLoad(CJsMianGouJian3D* area, CJsLineGouJian3D* member) {
    for (const auto& load : member->m_cLoad)
        if (!AddOneLineLoad(area, member, load.get())) return 0;
    return 1;
}

// Overwrites the three value sets of the load in place and leaves its m_bLocalCoor flag alone, so
// a second call on the same load would turn the values twice. A line without both end nodes leaves
// the load as it is.
int CFemEasy3D::TurnLineLoadFromTotalCoorToLocalCoor(CJsLineGouJian3D* member, CJsLineLoad3D* load) {
    const CJsLine3D* line = member->m_pJsLine;
    if (!line || !line->m_pNode[0] || !line->m_pNode[1]) return 1;
    double p0[3], p1[3], E[9];
    Ends(line, p0, p1);
    LineFrame(p0, p1, E);
    for (double* set : {load->m_fStartP, load->m_fEndP, load->m_fConcP}) {
        double turned[6];
        SetIntoRows(E, set, turned);
        std::copy(turned, turned + 6, set);
    }
    return 1;
}

int CFemEasy3D::AddOneLineLoad(CJsMianGouJian3D* area, CJsLineGouJian3D* member, CJsLineLoad3D* given) {
    CJsLine3D* line = member->m_pJsLine;
    if (!line || !line->m_pNode[0] || !line->m_pNode[1]) return 1;
    // The distribution works on a copy in the line's frame.
    CJsLineLoad3D load = *given;
    // Only values given in global axes are turned. As the turn works on the copy, the stored load
    // keeps its values, and another fill starts from the same ones.
    if (!load.m_bLocalCoor) TurnLineLoadFromTotalCoorToLocalCoor(member, &load);
    const double tol = m_pFemData->m_fTol;
    double L = line->GetLength();
    // L divides the load distances below, so a tiny or zero length is raised to 0.001 and
    // reported.
    if (L < 0.001) {
        L = 0.001;
        tell_error2(7, "注意：弧或线[id=%d]的长度过小,结果可能不准确", line->m_nID);
    }
    double p0[3], p1[3];
    Ends(line, p0, p1);
    const bool curved = line->m_nLineType != 0;
    const double roll = member->m_fRollAngle;
    const int loadCase = load.m_nGongKuangHao;
    const unsigned id = static_cast<unsigned>(load.m_nID);
    double E[9];
    LineFrame(p0, p1, E);

    switch (load.m_nLoadType) {
    case 1: {
        double P[3];
        // The position is passed as a share of the length: a distance of 3 on a line of 12 gives
        // 0.25.
        line->GetXYZ(load.m_fDist / L, &P[0], &P[1], &P[2]);
        CFemElement* element = nullptr;
        // The member's own elements have priority, and the area's shells are searched only when
        // the member has none. If the search ends without a usable element, control reaches the
        // message at the end of this case.
        if (!member->m_cFemEle.empty()) {
            FindFemElementByPoint(&member->m_cFemEle, P[0], P[1], P[2], element, curved ? 1 : 0);
            if (element && element->m_nType == kBeam) {
                auto* beam = static_cast<CEleBeam3D*>(element);
                double x[2], y[2], z[2];
                beam->GetNodeXYZ(x, y, z);
                const double n1[3] = {x[0], y[0], z[0]}, n2[3] = {x[1], y[1], z[1]};
                const double d1 = Dist(n1, P), d2 = Dist(n2, P), Le = Dist(n1, n2);
                auto point = std::make_unique<CBeam3D_JiZhongLoad>();
                IntoBeam(*beam, E, load.m_fConcP, point->m_fF);
                // On a curved line the point can lie off the straight beam, so its distance from
                // the first node is scaled to the beam's length. With distances 2 and 3 and a
                // length of 4 the position is 2 / 5 * 4 = 1.6, and it cannot leave the beam.
                point->m_fPos = d1 + d2 > 0.0 ? d1 / (d1 + d2) * Le : 0.0;
                point->m_nCase = static_cast<std::int16_t>(loadCase);
                point->m_nID = load.m_nID;
                beam->m_loads.push_back(std::move(point));
                break;
            }
        } else if (area && !area->m_cFemEle.empty()) {
            FindFemElementByPoint(&area->m_cFemEle, P[0], P[1], P[2], element, 0);
            if (element) {
                if (!AtCorner(*element, P, tol)) {
                    double global[6];
                    SetFromRows(E, load.m_fConcP, global);
                    element->m_loads.push_back(ShellPointLoad(*element, global, P, loadCase, member->m_nID));
                }
                break;
            }
        }
        tell_error2(7, "无法找到荷载(id=%d)所作用的单元", load.m_nID);
        break;
    }
    case 2:
        // A uniform load uses the start values at both ends; the end values are not read. Values
        // within the tolerance add nothing.
        if (LargestF(load.m_fStartP) > tol)
            Trapezia_HeZaiLieJie(area, member, given, p0, p1, loadCase, id, load.m_fStartP, load.m_fStartP, roll);
        break;
    case 4:
        // A triangular load keeps one loaded end and then runs as type 3. Start 5 and end 3 become
        // 5 and 0; a start within the tolerance becomes 0 and the end stays.
        if (LargestF(load.m_fStartP) <= tol) std::fill(load.m_fStartP, load.m_fStartP + 6, 0.0);
        else std::fill(load.m_fEndP, load.m_fEndP + 6, 0.0);
        [[fallthrough]];
    case 3:
        // The line's length is passed as h, which makes the distribution cover the whole line.
        ManKuaTiXing_HeZaiLieJie(area, member, given, p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], loadCase, id,
                                 load.m_fStartP, load.m_fEndP, L, roll);
        break;
    case 5: {
        double Pa[3], Pb[3];
        // A partial load becomes a stretch of its own. On a line of 10, a distance of 2 and a load
        // length of 5 give the shares 0.2 and 0.7. The start and end values then belong to these
        // two points, not to the ends of the line.
        line->GetXYZ(load.m_fDist / L, &Pa[0], &Pa[1], &Pa[2]);
        line->GetXYZ((load.m_fDist + load.m_fLoadLen) / L, &Pb[0], &Pb[1], &Pb[2]);
        if (LargestF(load.m_fStartP) > tol || LargestF(load.m_fEndP) > tol)
            Trapezia_HeZaiLieJie(area, member, given, Pa, Pb, loadCase, id, load.m_fStartP, load.m_fEndP, roll);
        break;
    }
    case 6:
        // Temperatures are no vectors: the values as given.
        for (CFemElement* element : member->m_cFemEle) {
            // Each element of the member gets its own record with the same three values, because
            // an element owns its loads.
            auto heat = std::make_unique<CBeam3D_WenDuLoad>();
            heat->m_fT1 = given->m_fConcP[0];
            heat->m_fT2 = given->m_fConcP[1];
            heat->m_fT3 = given->m_fConcP[2];
            heat->m_nCase = static_cast<std::int16_t>(loadCase);
            heat->m_nID = load.m_nID;
            element->m_loads.push_back(std::move(heat));
        }
        break;
    default:
        break;
    }
    return 1;
}

// Spreads a load with values A at P0 and B at P1 over a row of points. Two neighbours in the row
// form one piece, which is matched to an element edge and handed to the beam or shell method. The
// row may reach beyond P0-P1, as those methods cut each piece to the stretch.
int CFemEasy3D::Trapezia_HeZaiLieJie(CJsMianGouJian3D* area, CJsLineGouJian3D* member, CJsLineLoad3D* load,
                                     double* P0, double* P1, int loadCase, unsigned id, double* A, double* B,
                                     double roll) {
    const double tol = m_pFemData->m_fTol;
    std::vector<std::array<double, 3>> row;
    if (member && member->m_pJsLine) {
        std::vector<CFemNode*> nodes;
        // With a member the row covers its whole line, even if the load acts on a part of it.
        AddLineSFemNode3D(member->m_pJsLine, nodes);
        for (const CFemNode* n : nodes) row.push_back({n->m_x, n->m_y, n->m_z});
    } else {
        std::vector<CFemNode*> on;
        _GetLineSNode(P0[0], P0[1], P0[2], P1[0], P1[1], P1[2], on);
        std::vector<std::pair<double, const CFemNode*>> byDistance;
        for (const CFemNode* n : on) {
            const double at[3] = {n->m_x, n->m_y, n->m_z};
            byDistance.emplace_back(Dist(P0, at), n);
        }
        // The nodes found on the segment are put in order from P0, so that neighbours in the row
        // are neighbours in space. Nodes at equal distance keep the order in which they were
        // found.
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The ends are added even where a node already sits there. With nodes at 0, 2 and 5 on a
        // segment of 5 the row is 0, 0, 2, 5, 5, and the zero-length pieces are skipped in the
        // loop below.
        row.push_back({P0[0], P0[1], P0[2]});
        for (const auto& [d, n] : byDistance) row.push_back({n->m_x, n->m_y, n->m_z});
        row.push_back({P1[0], P1[1], P1[2]});
    }
    // Hole sides are left out only if the load asks for it and the area has holes. The test is
    // made just for pieces that are not matched to the member's own elements.
    const bool skipHoles = area && !area->m_cHole.empty() && load && load->m_bSkipHoleSide == 1;
    for (std::size_t k = 0; k + 1 < row.size(); ++k) {
        double a[3] = {row[k][0], row[k][1], row[k][2]};
        double b[3] = {row[k + 1][0], row[k + 1][1], row[k + 1][2]};
        if (Dist(a, b) < tol) continue;
        CFemElement* element = nullptr;
        // A real member with elements is searched alone, without falling back on shells. Otherwise
        // the area's elements come first, and the search without a list runs only if they give
        // nothing.
        if (member && !member->m_bVirtual && !member->m_cFemEle.empty()) {
            FindFemElementByEdge(&member->m_cFemEle, a[0], a[1], a[2], b[0], b[1], b[2], element);
        } else {
            if (skipHoles && IsLineHoleSide(area, a[0], a[1], a[2], b[0], b[1], b[2])) continue;
            if (area) FindFemElementByEdge(&area->m_cFemEle, a[0], a[1], a[2], b[0], b[1], b[2], element);
            if (!element) FindFemElementByEdge(nullptr, a[0], a[1], a[2], b[0], b[1], b[2], element);
        }
        // A piece that matches no element edge is passed over, and the rest of the row goes on.
        if (!element) continue;
        if (element->m_nType == kTriangle || element->m_nType == kQuadrilateral) {
            if (!AddLineLoadToShell(element, A, B, P0, P1, a, b, loadCase, roll, id)) return 0;
        } else {
            AddLineLoadToBeam(member, element, load, A, B, P0, P1, a, b, loadCase, roll, id);
        }
    }
    return 1;
}

int CFemEasy3D::Trapezia_HeZaiLieJie_alt(CJsMianGouJian3D* area, CJsLineLoad3D* load, CJsLine3D* line, double x0,
                                         double y0, double z0, double x1, double y1, double z1, int loadCase,
                                         unsigned id, double* A, double* B, double roll) {
    // The pointer starts as null, so a line without a member makes the distribution use the nodes
    // on the segment between the given points.
    CJsLineGouJian3D* member = nullptr;
    m_pFemData->FindLineGouJianByLine(line, &member);
    double P0[3] = {x0, y0, z0}, P1[3] = {x1, y1, z1};
    return Trapezia_HeZaiLieJie(area, member, load, P0, P1, loadCase, id, A, B, roll);
}

// Chooses the stretch from which ends are loaded and leaves the spreading to Trapezia_HeZaiLieJie.
// Q1 lies h from the start and Q2 lies h before the end. With h equal to the length, as
// AddOneLineLoad passes it, the shares are 1 and 0, so Q1 is the end and Q2 the start.
int CFemEasy3D::ManKuaTiXing_HeZaiLieJie(CJsMianGouJian3D* area, CJsLineGouJian3D* member, CJsLineLoad3D* load,
                                         double x0, double y0, double z0, double x1, double y1, double z1,
                                         int loadCase, unsigned id, double* A, double* B, double h, double roll) {
    const double tol = m_pFemData->m_fTol;
    double P0[3] = {x0, y0, z0}, P1[3] = {x1, y1, z1};
    double Q1[3], Q2[3];
    if (member && member->m_pJsLine) {
        CJsLine3D* line = member->m_pJsLine;
        double L = line->GetLength();
        if (L < tol) {
            L = tol;
            tell_error2(7, "注意：弧或线[id=%d]的长度过小,结果可能不准确", line->m_nID);
        }
        line->GetXYZ(h / L, &Q1[0], &Q1[1], &Q1[2]);
        line->GetXYZ(1.0 - h / L, &Q2[0], &Q2[1], &Q2[2]);
    } else {
        const double L = Dist(P0, P1);
        // Points that coincide have no direction to divide by, so nothing is added and this does
        // not count as an error.
        if (!(L > 0.0)) return 1;
        for (int k = 0; k < 3; ++k) {
            Q1[k] = P0[k] + (P1[k] - P0[k]) * h / L;
            Q2[k] = P1[k] - (P1[k] - P0[k]) * h / L;
        }
    }
    const double mA = LargestF(A), mB = LargestF(B);
    double zero[6] = {};
    // With both ends loaded the values run from A at Q2 to B at Q1. With only B they rise from
    // zero at P0, and with only A they fall to zero at P1. If both sets are below the tolerance,
    // no load is added.
    if (mA > tol && mB > tol) Trapezia_HeZaiLieJie(area, member, load, Q2, Q1, loadCase, id, A, B, roll);
    else if (mA < tol && tol < mB) Trapezia_HeZaiLieJie(area, member, load, P0, Q1, loadCase, id, zero, B, roll);
    else if (mB < tol && tol < mA) Trapezia_HeZaiLieJie(area, member, load, Q2, P1, loadCase, id, A, zero, roll);
    return 1;
}

int CFemEasy3D::AddLineLoadToBeam(CJsLineGouJian3D* member, CFemElement* element, CJsLineLoad3D*, double* A,
                                  double* B, double* P0, double* P1, double* from, double* to, int loadCase,
                                  double roll, unsigned id) {
    (void)roll;
    const double tol = m_pFemData->m_fTol;
    const double L = Dist(P0, P1);
    // The interpolation divides by this length, so a stretch under 0.001 is reported and refused.
    if (L < 0.001) {
        elemsolver::ShowRunBox("梁上线荷载分布长度错误");
        return 0;
    }
    double a[3], b[3], qa[6], qb[6];
    PieceOnStretch(P0, P1, L, tol, A, B, from, to, a, b, qa, qb);
    if (element->m_nType != kBeam) return 1;
    auto* beam = static_cast<CEleBeam3D*>(element);
    const CFemNode* n = beam->m_nodes[0];
    const double N[3] = {n->m_x, n->m_y, n->m_z};
    // The record counts positions from the beam's first node, so both ends of the piece are
    // measured from there.
    double s = Dist(N, a), e = Dist(N, b);
    const double* q1 = qa;
    const double* q2 = qb;
    // A piece may run against the beam. Positions 6 and 2 become 2 and 6, and the value sets must
    // change places with them, or the slope of the load would be reversed.
    if (e - s < 0.0) {
        std::swap(s, e);
        std::swap(q1, q2);
    }
    // This also drops a piece lying wholly beyond one end of the stretch, as both its points were
    // moved to that same end.
    if (e - s <= tol) return 1;
    double E[9];
    DistributionFrame(member, P0, P1, E);
    auto spread = std::make_unique<CBeam3D_FenBuLoad>();
    IntoBeam(*beam, E, q1, spread->m_fQ1);
    IntoBeam(*beam, E, q2, spread->m_fQ2);
    spread->m_fX1 = s;
    // The record holds the start and the loaded length, not the end position: a piece from 2 to 6
    // is stored as 2 and 4.
    spread->m_fLength = e - s;
    spread->m_nCase = static_cast<std::int16_t>(loadCase);
    spread->m_nID = static_cast<int>(id);
    beam->m_loads.push_back(std::move(spread));
    return 1;
}

int CFemEasy3D::AddLineLoadToShell(CFemElement* element, double* A, double* B, double* P0, double* P1,
                                   double* from, double* to, int loadCase, double roll, unsigned id) {
    const double tol = m_pFemData->m_fTol;
    const double L = Dist(P0, P1);
    if (L < 1e-6) {
        elemsolver::ShowRunBox("面构件上线荷载分布长度错误");
        return 0;
    }
    // The piece as far as it lies on the stretch: one that only touches
    // it takes nothing.
    double a[3], b[3], qa[6], qb[6];
    PieceOnStretch(P0, P1, L, tol, A, B, from, to, a, b, qa, qb);
    // Both points of a piece beyond the stretch end up on the same end, which leaves no length to
    // load.
    if (Dist(a, b) <= tol) return 1;
    double E[9];
    LineFrame(P0, P1, E);
    // Global components serve as the common step: the quadrilateral stores them directly, while
    // the triangle turns them once more.
    double ga[6], gb[6];
    SetFromRows(E, qa, ga);
    SetFromRows(E, qb, gb);
    std::unique_ptr<CShellLineLoadRecord> edge;
    if (element->m_nType == kTriangle) {
        // The triangle reads its edge load in the piece's own axes.
        double piece[9];
        LineFrame(a, b, piece);
        // The results go back into qa and qb, whose earlier values are no longer needed once ga
        // and gb hold the global ones.
        SetIntoRows(piece, ga, qa);
        SetIntoRows(piece, gb, qb);
        edge = std::make_unique<CShellTri3Thick_XianLoad>();
        std::copy(qa, qa + 6, edge->m_fStart);
        std::copy(qb, qb + 6, edge->m_fEnd);
    } else {
        edge = std::make_unique<CShellQua4Thick_XianLoad>();
        std::copy(ga, ga + 6, edge->m_fStart);
        std::copy(gb, gb + 6, edge->m_fEnd);
    }
    // The stored edge must be the clamped points a and b, as the values were worked out there.
    // Using from and to would stretch the load over a part of the edge that carries none.
    edge->m_fX[0] = a[0], edge->m_fY[0] = a[1], edge->m_fZ[0] = a[2];
    edge->m_fX[1] = b[0], edge->m_fY[1] = b[1], edge->m_fZ[1] = b[2];
    edge->m_fRoll = roll;
    edge->m_nCase = static_cast<std::int16_t>(loadCase);
    edge->m_nID = static_cast<int>(id);
    element->m_loads.push_back(std::move(edge));
    return 1;
}

// Both points must lie on the same line of a hole. A piece joining two different sides, such as
// one cutting across a corner, does not count as a hole side. The area must not be null, which the
// caller's skipHoles flag ensures.
int CFemEasy3D::IsLineHoleSide(CJsMianGouJian3D* area, double ax, double ay, double az, double bx, double by,
                               double bz) {
    for (CJsDomain3D* hole : area->m_cHole)
        for (CJsLine3D* line : hole->m_cLine)
            if (line->PointInLine(ax, ay, az) && line->PointInLine(bx, by, bz)) return 1;
    return 0;
}
