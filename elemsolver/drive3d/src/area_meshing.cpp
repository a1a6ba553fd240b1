// The meshing of one area member in its own plane: the structured grid of
// a plain rectangle, the quadrilateral node grid, or the triangulation of
// its outline, holes, load regions and inner lines, tried again with
// disturbed input while the triangulator fails.

#include <algorithm>
#include <cmath>

#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "elemsolver/fem_easy3d.h"
#include "domain_kind.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/tri_generator.h"
#include "winport/message_box.h"

namespace elemsolver::drive3d::area {

// GenerateMesh leaves one of these two codes, zero or another value in m_nMeshStatus.
// MeshAreaMember gives up on a core failure, but lets the user accept a mesh that is too large.
constexpr int kCoreFailure = -3333;
constexpr int kMeshTooLarge = -4444;

// Dot product of one row of the row-major 3x3 matrix with a global point. Rows 0 and 1 give the
// coordinates in the member's plane, row 2 the offset along its normal.
double Row(const double* lamda, int row, double x, double y, double z) {
    return lamda[3 * row] * x + lamda[3 * row + 1] * y + lamda[3 * row + 2] * z;
}

// Lists the corners in global coordinates, numbered from 1. The domain must not be null;
// MeshAreaMember has returned before this point when it is.
void ReportCorners(const CJsMianGouJian3D* member) {
    int k = 0;
    for (const CJsNode3D* p : member->m_pDomain->m_cNode)
        tell_error2(100, "角点坐标%d(%8.3e,%8.3e,%8.3e)", ++k, p->m_fx, p->m_fy, p->m_fz);
}

}  // namespace elemsolver::drive3d::area
using namespace elemsolver::drive3d::area;
using elemsolver::drive3d::IsCurved;

// Draws a new rounding grid for Snap: the first value of a freshly shuffled order becomes a power
// of ten, so 0 gives steps of 1/1000 and 2 steps of 1/100000. Callers draw once per point, just
// before snapping it, so all coordinates of a point share one grid while two attempts at the same
// member can round differently.
int CFemEasy3D::GetMESHZOOM() {
    RandomArray(5, m_pZoomOrder.get());
    m_fMeshZoom = std::pow(10.0, m_pZoomOrder[0]) * 1000.0;
    return 1;
}

// Rounds to the current grid, halves away from zero. With a zoom of 1000, 1.2346 becomes
// trunc(1235.1) / 1000 = 1.235 and -1.2346 becomes -1.235; adding 0.5 without the sign would give
// -1.234 for the latter.
double CFemEasy3D::Snap(double v) {
    // In doubles: v · 1e7 leaves the int range beyond about 214 m.
    const double sign = v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
    return std::trunc(v * m_fMeshZoom + 0.5 * sign) / m_fMeshZoom;
}

// Writes the three coordinates of a point in the member's system. The domain decides just whether
// the point is read from its unrolled place, null meaning the member's own domain. The matrix is
// the member's in either case, so holes and load regions land in the same plane as the outline.
int CFemEasy3D::TransformJsNodeToTriNode(CJsMianGouJian3D* member, CJsDomain3D* domain, CJsNode3D* point,
                                         double* out) {
    // A horizontal member takes global x and y as they are, without the matrix, and drops its
    // height.
    if (member->m_bHorizontal) {
        out[0] = point->m_fx;
        out[1] = point->m_fy;
        out[2] = 0.0;
        return 1;
    }
    const CJsDomain3D* d = domain ? domain : member->m_pDomain;
    double lamda[9];
    member->GetDomainLamda(lamda);
    if (!IsCurved(d)) {
        for (int k = 0; k < 3; ++k) out[k] = Row(lamda, k, point->m_fx, point->m_fy, point->m_fz);
        return 1;
    }
    // The unrolled place must have been filled beforehand, by GetQuMianUnroll for the member or
    // GetHoleUnroll for a hole or load region.
    const double* u = point->m_fUnrollPt;
    out[0] = Row(lamda, 0, u[0], u[1], u[2]);
    out[1] = Row(lamda, 1, u[0], u[1], u[2]);
    out[2] = 0.0;
    return 1;
}

// Stores a point's two coordinates in the plane, choosing the source by domain type: the global
// point for 0, 4 and 5 (4 with its height dropped), the unrolled point for 1. For other types
// m_fLocalPt keeps what it held.
int CFemEasy3D::Save2DCoordinateofNode(CJsMianGouJian3D* member, CJsNode3D* point, const double* lamda) {
    const int type = member->m_pDomain->m_nDomainType;
    double q[3];
    if (type == 0 || type == 4 || type == 5) {
        q[0] = point->m_fx;
        q[1] = point->m_fy;
        q[2] = type == 4 ? 0.0 : point->m_fz;
    } else if (type == 1) {
        std::copy(point->m_fUnrollPt, point->m_fUnrollPt + 3, q);
    } else {
        return 1;
    }
    point->m_fLocalPt[0] = Row(lamda, 0, q[0], q[1], q[2]);
    point->m_fLocalPt[1] = Row(lamda, 1, q[0], q[1], q[2]);
    return 1;
}

// Projects an arc's centre and third point into the member's plane, to be in place before the line
// is divided.
int CFemEasy3D::SaveArcLinesCenterAndMidp(CJsMianGouJian3D* member, CJsLine3D* line, const double* lamda) {
    const double* c = line->m_fCenter;
    const double* t = line->m_fThirdPt;
    line->m_fLocalCenter[0] = Row(lamda, 0, c[0], c[1], c[2]);
    line->m_fLocalCenter[1] = Row(lamda, 1, c[0], c[1], c[2]);
    line->m_fLocalThirdPt[0] = Row(lamda, 0, t[0], t[1], t[2]);
    line->m_fLocalThirdPt[1] = Row(lamda, 1, t[0], t[1], t[2]);
    const int type = member->m_pDomain->m_nDomainType;
    // For these types the third point just stored is overwritten by the unrolled one, so this
    // block has to come second. The unrolled centre has its own field and leaves m_fLocalCenter
    // alone.
    if (type == 2 || type == 3 || type == 4) {
        const double* uc = line->m_fUnrollCenter;
        const double* ut = line->m_fUnrollThirdPt;
        line->m_fLocalUnrollCenter[0] = Row(lamda, 0, uc[0], uc[1], uc[2]);
        line->m_fLocalUnrollCenter[1] = Row(lamda, 1, uc[0], uc[1], uc[2]);
        line->m_fLocalThirdPt[0] = Row(lamda, 0, ut[0], ut[1], ut[2]);
        line->m_fLocalThirdPt[1] = Row(lamda, 1, ut[0], ut[1], ut[2]);
    }
    return 1;
}

// Returns the point that stands for this place: the new one, or the equal one already in the tree.
// Thus lines that meet share one mesh point, and the first inserted keeps its coordinates. The
// tree holds a bare pointer while the vector owns the point, so the vector must live as long as
// the tree is used.
CTriPointN* CFemEasy3D::InsertMeshPoint(BraidedSearchTree<CTriPointN*>& tree,
                                        std::vector<std::unique_ptr<CTriPointN>>& owned, double x, double y,
                                        double z) {
    auto point = std::make_unique<CTriPointN>();
    point->x = x;
    point->y = y;
    point->z = z;
    if (tree.Insert(point.get(), 1)) {
        owned.push_back(std::move(point));
        return owned.back().get();
    }
    // The rejected point serves as the search key and is destroyed on return.
    return FindNodeInNodeTree(point.get(), tree);
}

int CFemEasy3D::AddDomainToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                                  const double* lamda) {
    CJsDomain3D* domain = member->m_pDomain;
    for (CJsLine3D* line : domain->m_cLine)
        if (line->m_nLineType != 0) SaveArcLinesCenterAndMidp(member, line, lamda);
    double p[3];
    for (CJsNode3D* point : domain->m_cNode) {
        TransformJsNodeToTriNode(member, nullptr, point, p);
        // A corner keeps its exact local place here; just the mesh point made from it is rounded.
        point->m_fLocalPt[0] = p[0];
        point->m_fLocalPt[1] = p[1];
        GetMESHZOOM();
        InsertMeshPoint(tree, *m_meshPoints, Snap(p[0]), Snap(p[1]), Snap(p[2]));
    }
    // Inner points, unlike the corners above, store the rounded values in m_fLocalPt, so they
    // agree with the mesh point. The normal offset is rounded for the unrolled nodes alone.
    const auto inner = [&](CJsNode3D* point, bool snapZ) {
        TransformJsNodeToTriNode(member, nullptr, point, p);
        GetMESHZOOM();
        p[0] = Snap(p[0]);
        p[1] = Snap(p[1]);
        if (snapZ) p[2] = Snap(p[2]);
        point->m_fLocalPt[0] = p[0];
        point->m_fLocalPt[1] = p[1];
        InsertMeshPoint(tree, *m_meshPoints, p[0], p[1], p[2]);
    };
    for (const auto& point : member->m_cNode) inner(point.get(), false);
    for (const auto& point : member->m_cUnrollNode) inner(point.get(), true);
    return 1;
}

// Enters the hole corners as mesh points. With m_bNoHoleCorners set they are left out, but the
// hole still becomes a region and its lines are still divided, since FormMianPouFenData lists its
// polygons without asking this flag.
int CFemEasy3D::AddHoleToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                                const double* lamda) {
    if (member->m_bNoHoleCorners) return 1;
    double p[3];
    for (CJsDomain3D* hole : member->m_cHole) {
        if (!hole || hole->m_fRegionThick > 0.0) continue;
        // Has to precede the corner loop, which reads the unrolled places.
        if (IsCurved(hole)) GetHoleUnroll(member, hole);
        // Its arcs are divided in the member's plane too.
        for (CJsLine3D* line : hole->m_cLine)
            if (line->m_nLineType != 0) SaveArcLinesCenterAndMidp(member, line, lamda);
        for (CJsNode3D* corner : hole->m_cNode) {
            TransformJsNodeToTriNode(member, hole, corner, p);
            corner->m_fLocalPt[0] = p[0];
            corner->m_fLocalPt[1] = p[1];
            GetMESHZOOM();
            InsertMeshPoint(tree, *m_meshPoints, Snap(p[0]), Snap(p[1]), Snap(p[2]));
        }
    }
    return 1;
}

// Enters the corners of load regions. The test on host type and host domain matches the one by
// which FormMianPouFenData lists them as polygons.
int CFemEasy3D::AddLocalLoadToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                                     const double* lamda) {
    double p[3];
    for (const auto& load : member->m_cLoad) {
        if ((load->m_nHostType != 3 && load->m_nHostType != 4) || !load->m_pHostDomain) continue;
        CJsDomain3D* host = load->m_pHostDomain;
        for (CJsLine3D* line : host->m_cLine)
            if (line->m_nLineType != 0) SaveArcLinesCenterAndMidp(member, line, lamda);
        for (CJsNode3D* corner : host->m_cNode) {
            if (IsCurved(host)) GetHoleUnroll(member, host);
            TransformJsNodeToTriNode(member, host, corner, p);
            corner->m_fLocalPt[0] = p[0];
            corner->m_fLocalPt[1] = p[1];
            GetMESHZOOM();
            InsertMeshPoint(tree, *m_meshPoints, Snap(p[0]), Snap(p[1]), Snap(p[2]));
        }
    }
    return 1;
}

namespace elemsolver::drive3d::area {

// The division points of a line in the member's plane as mesh points,
// appended to the list; a point the jitter moved keeps its place before it
// for the nodes.
// The boundary lines in the order of the boundary points: line j joins
// point j to point j + 1 (the lines may be listed in another order; of two
// lines joining the same points each is taken once). Without boundary
// points, the list as it stands.
std::vector<CJsLine3D*> LinesInLoopOrder(const CJsDomain3D& domain) {
    const std::size_t n = domain.m_cNode.size();
    // Points and lines can be paired one to one when their numbers agree; a circle without
    // boundary points also leaves here.
    if (n == 0 || n != domain.m_cLine.size()) return domain.m_cLine;
    std::vector<CJsLine3D*> loop;
    std::vector<bool> used(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        // The modulus closes the loop: with four points, j = 3 looks for the line joining point 3
        // to point 0.
        const int a = domain.m_cNode[j]->m_nID, b = domain.m_cNode[(j + 1) % n]->m_nID;
        std::size_t pick = n;
        for (std::size_t k = 0; k < n && pick == n; ++k) {
            const CJsLine3D* line = domain.m_cLine[k];
            // Either direction matches; AddAreaBoundaryPoint turns the division round later. The
            // used flags matter for two arcs between the same two points: j = 0 takes the first, j
            // = 1 the second.
            if (!used[k] && ((line->m_nNodeID[0] == a && line->m_nNodeID[1] == b) ||
                             (line->m_nNodeID[0] == b && line->m_nNodeID[1] == a)))
                pick = k;
        }
        // One gap drops the whole ordering and returns the listed order, rather than a loop with a
        // side left out.
        if (pick == n) return domain.m_cLine;
        used[pick] = true;
        loop.push_back(domain.m_cLine[pick]);
    }
    return loop;
}

// Reverses the division in place when the line runs against the loop, so that the list follows the
// outline. The list may hold points that other lines created, and owns none of them.
template <class Insert>
void AppendDivision(std::vector<std::unique_ptr<CFemNode>>& division, bool forward, Insert insert,
                    std::vector<CTriPointN*>& list) {
    if (!forward) std::reverse(division.begin(), division.end());
    for (const auto& point : division) list.push_back(insert(point.get()));
}

}  // namespace elemsolver::drive3d::area
using namespace elemsolver::drive3d::area;

// Divides the sides of each polygon and collects their mesh points in loop order, one list per
// polygon. Those lists later become the regions' point indices.
int CFemEasy3D::AddAreaBoundaryPoint(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                                     const std::vector<CJsDomain3D*>& polygons,
                                     elemsolver::CTriGeneratorRegular* generator,
                                     std::vector<std::vector<CTriPointN*>>& lists) {
    double sum = 0.0;
    for (CJsDomain3D* polygon : polygons) sum += polygon->GetAreaConstraint();
    // One area limit serves all polygons: the mean of their own limits times the factor. Limits of
    // 0.2 and 0.4 give 0.3, hence 0.36 with the factor 1.2 of the first attempt and 0.42 with the
    // 1.4 of the retries.
    const double a = polygons.empty() ? 0.0 : sum / static_cast<double>(polygons.size()) * m_fAreaFactor;
    const auto insert = [&](CFemNode* point) {
        GetMESHZOOM();
        const std::size_t before = m_meshPoints->size();
        CTriPointN* mesh = InsertMeshPoint(tree, *m_meshPoints, Snap(point->m_x), Snap(point->m_y), 0.0);
        const auto moved = m_unjittered.find(point);
        // The vector grows just when the point was new. A point shared with a corner or an earlier
        // line therefore gets no record from this later visit.
        if (moved != m_unjittered.end() && m_meshPoints->size() > before) m_unjitteredInput[mesh] = moved->second;
        return mesh;
    };
    std::vector<std::unique_ptr<CFemNode>> division;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        CJsDomain3D* polygon = polygons[p];
        const std::vector<CJsLine3D*> loop = LinesInLoopOrder(*polygon);
        for (std::size_t j = 0; j < loop.size(); ++j) {
            CJsLine3D* line = loop[j];
            generator->m_nDiv = 0;
            generator->m_nArea = 1;
            generator->m_fAreaConstraint = a;
            if (line->m_fDivLen < 0.05) {
                tell_error2(7, "注意:区域[id=%d]上的边线[id=%d]的剖分长度过小(%f),取%fm,请检查输入数据是否有误",
                            polygon->m_nID, line->m_nID, line->m_fDivLen, 0.05);
                // The minimum is written into the line itself, so later attempts find 0.05 there
                // and do not repeat the message.
                line->m_fDivLen = 0.05;
            }
            division.clear();
            AddLineSFemNode(member, line, division);
            // Line j should start at corner j; if its first node is another one, it runs
            // backwards. A circle's line has no corner to compare with and is taken as it runs.
            const bool forward = j >= polygon->m_cNode.size() || line->m_nNodeID[0] == polygon->m_cNode[j]->m_nID;
            AppendDivision(division, forward, insert, lists[p]);
            // The records are keyed by the addresses of division points, which the next clear
            // frees. A later point could get the same address and pick up a stale record.
            m_unjittered.clear();
        }
    }
    return 1;
}

// Adds the inner lines that carry line loads, and the disturbing line if there is one. Line k
// fills lists[nP + k], behind the polygons' lists.
int CFemEasy3D::AddLineGJAndLineLoadToPouFen(CJsMianGouJian3D* member, BraidedSearchTree<CTriPointN*>& tree,
                                             const std::vector<CJsDomain3D*>& polygons,
                                             elemsolver::CTriGeneratorRegular*,
                                             std::vector<std::vector<CTriPointN*>>& lists, const double* lamda,
                                             int& count) {
    std::vector<CJsLine3D*> inner;
    for (const auto& load : member->m_cLoad)
        if (load->m_nHostType == 2 && load->m_pHostLineGJ && load->m_pHostLineGJ->m_pJsLine)
            inner.push_back(load->m_pHostLineGJ->m_pJsLine);
    // Counted before the disturbing line is appended, so that line adds points but no segments:
    // with three load lines and a disturbing one, four lists are filled and count is 3.
    count = static_cast<int>(inner.size());
    if (member->m_pDisturbLine) inner.push_back(member->m_pDisturbLine.get());
    const std::size_t nP = polygons.size();
    // The caller sizes the lists by the model's line members; several loads on one line, or the
    // disturbing line, can need more.
    if (lists.size() < nP + inner.size()) lists.resize(nP + inner.size());
    const int type = member->m_pDomain->m_nDomainType;
    std::vector<std::unique_ptr<CFemNode>> division;
    for (std::size_t k = 0; k < inner.size(); ++k) {
        CJsLine3D* line = inner[k];
        std::vector<CTriPointN*>& list = lists[nP + k];
        if (line->m_fDivLen < 0.05) {
            tell_error2(7, "注意：线构件[id=%d]的剖分长度过小(%f),取%fm,请检查输入数据是否有误", line->m_nID,
                        line->m_fDivLen, 0.05);
            line->m_fDivLen = 0.05;
        }
        // The skipped line keeps its empty list, so the later lists still match their lines.
        if (!line->m_pNode[0] || !line->m_pNode[1]) continue;
        if (type == 0 || type == 5) {
            for (CJsNode3D* end : line->m_pNode) Save2DCoordinateofNode(member, end, lamda);
            const double* c = line->m_fCenter;
            line->m_fLocalCenter[0] = Row(lamda, 0, c[0], c[1], c[2]);
            line->m_fLocalCenter[1] = Row(lamda, 1, c[0], c[1], c[2]);
        } else if (type == 1) {
            // Unrolling comes first, because for type 1 Save2DCoordinateofNode reads the unrolled
            // ends.
            GetLineOnColumnUnroll(member, line);
            for (CJsNode3D* end : line->m_pNode) Save2DCoordinateofNode(member, end, lamda);
        } else if (type == 4) {
            for (CJsNode3D* end : line->m_pNode) Save2DCoordinateofNode(member, end, lamda);
        }
        // Such a line gives one mesh point, at its first node. A list of one point later yields no
        // segment.
        if (line->m_bPointOnly) {
            const CJsNode3D* p = line->m_pNode[0];
            GetMESHZOOM();
            list.push_back(InsertMeshPoint(tree, *m_meshPoints, Snap(Row(lamda, 0, p->m_fx, p->m_fy, p->m_fz)),
                                           Snap(Row(lamda, 1, p->m_fx, p->m_fy, p->m_fz)),
                                           Snap(Row(lamda, 2, p->m_fx, p->m_fy, p->m_fz))));
            continue;
        }
        division.clear();
        AddLineSFemNode(member, line, division);
        for (const auto& point : division) {
            GetMESHZOOM();
            list.push_back(InsertMeshPoint(tree, *m_meshPoints, Snap(point->m_x), Snap(point->m_y), 0.0));
        }
        m_unjittered.clear();
    }
    return 1;
}

// Builds the triangulator's whole input for one attempt: points, then regions and segments that
// refer to the points by number. Returns 0 without a domain or points, or when a boundary is too
// long. A virtual member returns 1 with the generator untouched.
int CFemEasy3D::FormMianPouFenData(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member,
                                   int remesh, int attempt) {
    if (member->m_bVirtual) return 1;
    if (!member->m_pDomain) return 0;
    // The order in this vector carries meaning: the outline first, then the openings, then the
    // load regions. The region flags below are chosen by index alone.
    std::vector<CJsDomain3D*> polygons{member->m_pDomain};
    // An annulus of two circles lists no boundary points and cannot be one
    // outline: its outer circle is the outline, its inner one an opening.
    CJsDomain3D outerCircle, innerCircle;
    if (elemsolver::drive3d::IsCircleRing(member->m_pDomain)) {
        CJsLine3D* a = member->m_pDomain->m_cLine[0];
        CJsLine3D* b = member->m_pDomain->m_cLine[1];
        if (a->m_fR < b->m_fR) std::swap(a, b);
        double lamda[9];
        member->GetDomainLamda(lamda);
        // The circles' end nodes are not among the domain's boundary points, so AddDomainToPouFen
        // would not give them local places.
        for (CJsLine3D* circle : {a, b}) {
            SaveArcLinesCenterAndMidp(member, circle, lamda);
            for (CJsNode3D* end : circle->m_pNode) {
                double p[3];
                TransformJsNodeToTriNode(member, nullptr, end, p);
                end->m_fLocalPt[0] = p[0];
                end->m_fLocalPt[1] = p[1];
            }
        }
        // These stand-alone domains live until the function returns, as long as the polygons point
        // to them. The id is there for the message about short division lengths.
        outerCircle.m_nDomainType = innerCircle.m_nDomainType = 5;
        outerCircle.m_nID = innerCircle.m_nID = member->m_pDomain->m_nID;
        outerCircle.m_cLine = {a};
        innerCircle.m_cLine = {b};
        polygons = {&outerCircle, &innerCircle};
    }
    for (CJsDomain3D* hole : member->m_cHole)
        if (hole && !(hole->m_fRegionThick > 0.0)) polygons.push_back(hole);
    // Taken before the load regions are appended; the inner circle of an annulus counts as an
    // opening.
    const std::size_t holes = polygons.size() - 1;
    for (const auto& load : member->m_cLoad)
        if ((load->m_nHostType == 3 || load->m_nHostType == 4) && load->m_pHostDomain)
            polygons.push_back(load->m_pHostDomain);
    const std::size_t nP = polygons.size();
    std::vector<std::vector<CTriPointN*>> lists(nP + m_pFemData->m_cLineGJ.size());
    BraidedSearchTree<CTriPointN*> tree(CompareTriPointXY);
    std::vector<std::unique_ptr<CTriPointN>> owned;
    // The insertion helpers append to this local vector through the member pointer, which is
    // cleared again once the last of them has run.
    m_meshPoints = &owned;
    m_unjitteredInput.clear();
    double lamda[9];
    member->GetDomainLamda(lamda);

    // The corners go in first: a division point equal to a corner then reuses that corner instead
    // of replacing it.
    AddDomainToPouFen(member, tree, lamda);
    // Past 200 attempts rounding alone has not helped, so the member itself is disturbed, and past
    // 300 with a line as well. m_nMeshStatus still holds the previous attempt's result here.
    if (remesh && m_nMeshStatus == kCoreFailure && attempt > 200) {
        member->AddDisturbNode(attempt);
        generator->m_fAngleConstraint = 25.0;
        if (attempt > 300) {
            member->AddDisturbLine(attempt);
            generator->m_fAngleConstraint = 25.0;
        }
    }
    AddHoleToPouFen(member, tree, lamda);
    AddLocalLoadToPouFen(member, tree, lamda);
    AddAreaBoundaryPoint(member, tree, polygons, generator, lists);
    int m = 0;
    AddLineGJAndLineLoadToPouFen(member, tree, polygons, generator, lists, lamda, m);
    m_meshPoints = nullptr;
    if (remesh && attempt % 100 == 0) tell_error2(100, "Need Remesh, ID=%d, TryTime=%d", member->m_nID, attempt);

    int number = 0;
    generator->m_cPoint.clear();
    member->m_cMeshBuffer.clear();
    // Numbers the points in tree order, so that n is the point's index in m_cPoint; regions and
    // segments below rely on that. For a point moved by the jitter, the buffer gets three doubles:
    // point 7 that belongs at (1.5, 2.0) adds 7, 1.5, 2.0.
    tree.ForEach([&](CTriPointN* p) {
        p->n = number++;
        generator->m_cPoint.push_back({p->x, p->y, p->z});
        if (const auto moved = m_unjitteredInput.find(p); moved != m_unjitteredInput.end())
            member->m_cMeshBuffer.insert(member->m_cMeshBuffer.end(),
                                         {static_cast<double>(p->n), moved->second.first, moved->second.second});
    });
    m_unjitteredInput.clear();
    generator->m_nNumberOfPoints = number;
    if (number == 0) return 0;

    generator->m_nRegions = static_cast<int>(nP);
    generator->m_cRegion.clear();
    for (std::size_t j = 0; j < nP; ++j) {
        elemsolver::CRegion region;
        // With an outline, two holes and one load region, holes is 2 and the flags run 2, 0, 0, 1.
        region.m_nflag = j == 0 ? 2 : (j <= holes ? 0 : 1);
        // The limit holds for each region by itself: 1000 points pass, 1001 end the attempt.
        if (lists[j].size() > 1000) {
            elemsolver::ShowRunBox("剖分边界点数大于1000, 超过限制!");
            return 0;
        }
        for (const CTriPointN* p : lists[j]) region.m_cPointIndex.push_back(p->n);
        generator->m_cRegion.push_back(std::move(region));
    }
    generator->m_nNumberOfInnerSegments = m;
    generator->m_cSegment.clear();
    for (int k = 0; k < m; ++k) {
        const auto& list = lists[nP + static_cast<std::size_t>(k)];
        // Joins neighbouring points of a line; starting at 1 makes empty and single-point lists
        // contribute nothing.
        for (std::size_t i = 1; i < list.size(); ++i) generator->m_cSegment.push_back({list[i - 1]->n, list[i]->n});
    }
    // Replaces the number of lines set above by the number of segments: two lines of 4 and 3
    // points give 3 + 2 = 5.
    generator->m_nNumberOfInnerSegments = static_cast<int>(generator->m_cSegment.size());
    generator->m_nMaxPoints = number * number;
    return 1;
}

// One more attempt with input rebuilt from scratch; the new rounding draws are what makes it
// differ from the last one. The counter rises first, so the first retry is attempt 2.
// FormMianPouFenData has to run before GenerateMesh overwrites the status it reads.
int CFemEasy3D::ReMeshForMeshErr(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member) {
    generator->Init();
    ++m_nMeshTry;
    // After 400 attempts the hole corners of this kind of member are given up. The flag stays set
    // on the member.
    if (m_nMeshTry > 400 && member->m_nMianKind == 7 && !member->m_cHole.empty() && member->m_bNoHoleCorners != 1)
        member->m_bNoHoleCorners = 1;
    FormMianPouFenData(generator, member, 1, m_nMeshTry);
    m_nMeshStatus = generator->GenerateMesh(0);
    return 1;
}

// Returns 1 for a bare rectangle fit for the structured grid: straight sides without fixed points,
// no holes or inner nodes, and no load hosted on a line or region.
int CFemEasy3D::JudgeMeshRegular(CJsMianGouJian3D* member) {
    const CJsDomain3D* domain = member->m_pDomain;
    if (!domain || domain->m_nDomainType != 0 || domain->m_cNode.size() != 4 || domain->m_cLine.size() != 4) return 0;
    if (!member->m_cHole.empty() || !member->m_cNode.empty() || !member->m_cUnrollNode.empty()) return 0;
    if (!const_cast<CJsDomain3D*>(domain)->isRect(nullptr)) return 0;
    for (const auto& load : member->m_cLoad)
        if (load->m_nHostType >= 2 && load->m_nHostType <= 4) return 0;
    const double tol = m_pFemData->m_fTol;
    const double first = domain->m_cLine[0]->m_fDivLen;
    for (CJsLine3D* line : domain->m_cLine) {
        if (line->m_nLineType != 0 || !line->m_cFixedDivPoint.empty() || line->m_bNoDivide) return 0;
        if (std::fabs(line->m_fDivLen - first) > tol) return 0;
        // Where one division is allowed, a side shorter than its division length sends the member
        // to the general triangulation.
        if (m_pFemData->m_bOneDivAllowed && line->GetLength() < line->m_fDivLen) return 0;
    }
    return 1;
}

// More than a test: when the rectangle qualifies, this also creates the grid nodes and marks the
// member as meshed, and MeshAreaMember then has nothing left to do. On refusal it has changed at
// most the corners' local places.
int CFemEasy3D::NeedQuadrilateralMesh(CJsMianGouJian3D* member) {
    CJsDomain3D* domain = member->m_pDomain;
    if (!domain || domain->m_cLine.size() != 4 || domain->m_cNode.size() != 4 || domain->m_nDomainType != 0) return 0;
    if (!member->m_cHole.empty() || !member->m_bQuadAllowed) return 0;
    for (CJsLine3D* line : domain->m_cLine)
        if (!line->m_cFixedDivPoint.empty() || line->m_bNoDivide || line->m_nLineType != 0) return 0;
    for (const auto& load : member->m_cLoad)
        if (load->m_nHostType > 1) return 0;
    if (!domain->isRect(nullptr)) return 0;
    double lamda[9];
    member->GetDomainLamda(lamda);
    double zl = 0.0;
    for (CJsNode3D* p : domain->m_cNode) {
        p->m_fLocalPt[0] = Row(lamda, 0, p->m_fx, p->m_fy, p->m_fz);
        p->m_fLocalPt[1] = Row(lamda, 1, p->m_fx, p->m_fy, p->m_fz);
        // The last corner's value stands for all, the rectangle being flat.
        zl = Row(lamda, 2, p->m_fx, p->m_fy, p->m_fz);
    }
    int n[4];
    for (int k = 0; k < 4; ++k) {
        CJsLine3D* line = domain->m_cLine[static_cast<std::size_t>(k)];
        n[k] = line->GetMeshNum(line->GetLength(), m_pFemData->m_bOneDivAllowed, 1);
    }
    // Opposite sides must have equal counts, or the rows and columns would not meet. The test uses
    // the counts before QuadGridCounts makes them even.
    if (n[0] != n[2] || n[1] != n[3]) return 0;
    member->m_bQuadMeshed = 1;
    member->m_cFemNode.clear();
    QuadGridCounts(member, n);
    for (int i = 0; i <= n[0]; ++i)
        for (int j = 0; j <= n[1]; ++j) {
            // Maps the grid index to -1..1: with n[0] = 4, i = 1 gives 2 * 1 / 4 - 1 = -0.5.
            // IsoparametricTranform then replaces a and b by the place in the plane.
            double a = 2.0 * i / n[0] - 1.0, b = 2.0 * j / n[1] - 1.0, c = zl;
            domain->IsoparametricTranform(a, b, c);
            const double local[3] = {a, b, zl};
            double g[3];
            // The matrix is applied by columns, that is transposed, which undoes the rotation into
            // the member's plane.
            for (int k = 0; k < 3; ++k) g[k] = lamda[k] * local[0] + lamda[3 + k] * local[1] + lamda[6 + k] * local[2];
            auto node = std::make_unique<CFemNode>(6);
            node->m_x = g[0];
            node->m_y = g[1];
            node->m_z = g[2];
            node->m_nNum = m_pNodeTree->Count() + 1;
            // A new node passes from the unique_ptr to the member's list. If an equal node exists,
            // perhaps from a neighbour, the member refers to that one and the new node is
            // destroyed.
            if (InsertNodeToFemTree(node.get())) {
                member->m_cFemNode.push_back(node.release());
            } else if (CFemNode* there = FindNodeInFemTree(node.get())) {
                member->AddFemNodeToMGJofQuaEle(there);
            }
        }
    return 1;
}

void CFemEasy3D::QuadGridCounts(CJsMianGouJian3D* member, int* n) {
    // An odd count of a line longer than its division length becomes even.
    const double tol = m_pFemData->m_fTol;
    for (int k = 0; k < 2; ++k) {
        CJsLine3D* line = member->m_pDomain->m_cLine[static_cast<std::size_t>(k)];
        n[k] = line->GetMeshNum(line->GetLength(), m_pFemData->m_bOneDivAllowed, 1);
        // An odd 3 becomes 4. The tolerance lets a side just as long as its division length count
        // as long enough, so its 1 becomes 2, while a clearly shorter side keeps 1. Sides 2 and 3
        // share the counts of 0 and 1.
        if (line->GetLength() > line->m_fDivLen - tol && n[k] % 2 == 1) n[k] += 1;
    }
}

// Meshes one member by the first way that fits: rigid plate, quadrilateral grid, structured
// rectangle, triangulation. Returns 1 when done or when there is nothing to mesh, and -10 on
// failure, with the member's id and kind kept for the caller; a rigid plate returns its own
// routine's result.
int CFemEasy3D::MeshAreaMember(elemsolver::CTriGeneratorRegular* generator, CJsMianGouJian3D* member) {
    m_nMeshTry = 1;
    if (member->m_bVirtual || !member->m_pDomain) return 1;
    if (member->m_nPlateType == 2) return AddFemNodeForRigidPlate(member);
    if (m_pFemData->m_nDivType == 2 && NeedQuadrilateralMesh(member)) return 1;
    // Must come before any transformation of the member's points, which for a curved domain start
    // from the unrolled places.
    if (IsCurved(member->m_pDomain)) GetQuMianUnroll(member);
    double lamda[9];
    member->GetDomainLamda(lamda);
    if (JudgeMeshRegular(member)) {
        generator->m_fDivLen = member->m_pDomain->m_cLine[0]->m_fDivLen;
        generator->m_cPoint.clear();
        elemsolver::CRegion outline;
        outline.m_nflag = 2;
        for (int k = 0; k < 4; ++k) {
            const CJsNode3D* p = member->m_pDomain->m_cNode[static_cast<std::size_t>(k)];
            if (member->m_bHorizontal) generator->m_cPoint.push_back({p->m_fx, p->m_fy, 0.0});
            else
                generator->m_cPoint.push_back(
                    {Row(lamda, 0, p->m_fx, p->m_fy, p->m_fz), Row(lamda, 1, p->m_fx, p->m_fy, p->m_fz), 0.0});
            // The corners are entered in order, so index k is the point's place in m_cPoint.
            outline.m_cPointIndex.push_back(k);
        }
        generator->m_cRegion.assign(1, outline);
        generator->m_nNumberOfPoints = 4;
        generator->m_nRegions = 1;
        member->m_cMeshBuffer.clear();
        m_nMeshStatus = generator->GenerateMesh(1);
    } else {
        m_fAreaFactor = 1.2;
        FormMianPouFenData(generator, member, 0, 1);
        m_nMeshStatus = generator->GenerateMesh(0);
    }
    // A failed structured grid is retried as a triangulation too. Status 0 gets a single retry,
    // since the loop condition does not name it. The counter is tested after the attempt, so core
    // failures end with attempt 501 and oversized meshes with 101.
    if (m_nMeshStatus == 0 || m_nMeshStatus == kCoreFailure || m_nMeshStatus == kMeshTooLarge) {
        do {
            m_fAreaFactor = 1.4;
            ReMeshForMeshErr(generator, member);
        } while ((m_nMeshStatus == kCoreFailure && m_nMeshTry <= 500) ||
                 (m_nMeshStatus == kMeshTooLarge && m_nMeshTry <= 100));
    }
    if (m_nMeshStatus == 0 || m_nMeshStatus == kCoreFailure) {
        tell_error(100, "剖分面构件时遇到困难，请改善形状");
        ReportCorners(member);
        m_nErrMianGJID = member->m_nID;
        m_nErrMianGJKind = member->m_nMianKind;
        return -10;
    }
    // The large mesh exists, so the user may keep it: answering yes falls through to the normal
    // return.
    if (m_nMeshStatus == kMeshTooLarge) {
        ReportCorners(member);
        const int answer = elemsolver::ShowRunBox("剖分面构件时结点超过10000,是否继续?",
                                                  winport::MB_YESNO | winport::MB_ICONQUESTION);
        if (answer != winport::IDYES) {
            m_nErrMianGJID = member->m_nID;
            m_nErrMianGJKind = member->m_nMianKind;
            return -10;
        }
    }
    return 1;
}
