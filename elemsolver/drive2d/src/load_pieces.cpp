// Pieces of the load distribution both 2D drivers use: element searches in
// a list or a domain, the stretch of a beam under a piece of a line load,
// the split of a full-span trapezoid and the area loads of a member.

#include <calcframe/geo_measure.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "elemsolver/drive2d_common.h"
#include "elemsolver/fem_messages.h"

namespace elemsolver {

namespace {

bool IsBeam(int type) { return type == 40 || type == 50; }

}  // namespace

double LoadLineLength(CJsLine& line) {
    double length = line.GetLength();
    if (length < 1e-6) {
        length = 1e-6;
        tell_js_msg(7, "注意：弧或线[id=%d]的长度过小,结果可能不准确", line.m_nID);
    }
    return length;
}

CFemElement* MemberElementAt(CJsLineGouJian& member, double d, double length, double& x, double& y) {
    CJsLine& line = *member.m_pJsLine;
    line.GetXY(d / length, &x, &y);
    // Along an arc the point lies off the beams' chords: the arc rule.
    constexpr double kTolerance = 1e-5;
    static_assert(kTolerance <= MemberStations::kReach);
    const int arc = line.m_bArc;
    return member.Stations().First(member.m_cFemEle, x, y, [&](CFemElement& e) {
        return ElementHoldsPoint(e, x, y, kTolerance, arc);
    });
}

CFemElement* MemberElementByEdge(CJsLineGouJian& member, double x1, double y1, double x2, double y2) {
    constexpr double kTolerance = 0.001;
    static_assert(kTolerance <= MemberStations::kReach);
    return member.Stations().First(member.m_cFemEle, x1, y1, [&](CFemElement& e) {
        return ElementHoldsPoint(e, x1, y1, kTolerance, 0) && ElementHoldsPoint(e, x2, y2, kTolerance, 0);
    });
}

double PositionAlong(const CFemElement& element, double x, double y, double length) {
    const CFemNode& a = *element.m_nodes[0];
    const CFemNode& b = *element.m_nodes[1];
    const double d1 = get_dist(a.m_x, a.m_y, x, y), d2 = get_dist(b.m_x, b.m_y, x, y);
    return d1 + d2 > 0 ? d1 / (d1 + d2) * length : 0.0;
}

CFemElement* FindElementInList(FemElementIndex& index, const FemElementList& elements,
                               std::vector<CFemElement*>* list, double x1, double y1, double x2, double y2, bool edge,
                               double tol, int arc) {
    if (!list) return edge ? index.FindByEdge(elements, x1, y1, x2, y2, tol) : index.FindByPoint(elements, x1, y1, tol, arc);
    for (CFemElement* element : *list) {
        if (!ElementHoldsPoint(*element, x1, y1, tol, edge ? 0 : arc)) continue;
        if (edge && !ElementHoldsPoint(*element, x2, y2, tol, 0)) continue;
        return element;
    }
    return nullptr;
}

namespace {

// An element with the points it is tested by against a domain: both ends of
// a beam, a plate's or triangle's centroid (single precision).
struct DomainProbe {
    CFemElement* element;
    bool beam;
    double x[2], y[2];
};

template <class Iterator, class Element>
std::vector<DomainProbe> DomainProbes(Iterator first, Iterator last, Element element) {
    std::vector<DomainProbe> probes;
    probes.reserve(static_cast<std::size_t>(std::distance(first, last)));
    // The elements and their nodes lie scattered: the elements some places
    // ahead are fetched early, and the nodes of those nearer.
    constexpr std::ptrdiff_t kElementAhead = 16, kNodesAhead = 8;
    for (; first != last; ++first) {
        const std::ptrdiff_t left = std::distance(first, last);
        if (left > kElementAhead) __builtin_prefetch(&element(first[kElementAhead])->m_nodes);
        if (left > kNodesAhead)
            for (const CFemNode* node : element(first[kNodesAhead])->m_nodes) __builtin_prefetch(&node->m_x);
        CFemElement* e = element(*first);
        const std::size_t n = e->m_nodes.size();
        if (IsBeam(e->m_nType)) {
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

std::vector<DomainProbe> ListProbes(const std::vector<CFemElement*>& list) {
    return DomainProbes(list.begin(), list.end(), [](CFemElement* e) { return e; });
}

// The probes by the cells their first points lie in.
PointGrid ProbeGrid(const std::vector<DomainProbe>& probes) {
    std::vector<double> xy;
    xy.reserve(2 * probes.size());
    for (const DomainProbe& probe : probes) xy.insert(xy.end(), {probe.x[0], probe.y[0]});
    PointGrid grid;
    grid.Build(xy);
    return grid;
}

// Appends the probed elements lying in the domain, in probe order. With a
// grid of the probes only those near the domain are tested.
void ElementsInDomain(const std::vector<DomainProbe>& probes, CJsDomain& domain, std::vector<CFemElement*>& out,
                      const PointGrid* grid = nullptr) {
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
    // The domain's outline, taken once for all the points.
    const CDomainProbe edges(domain.Edges());
    constexpr double kMargin = 1e-3;  // beyond the domain test's tolerance
    auto inside = [&](double x, double y) {
        if (x < x1 - kMargin || x > x2 + kMargin || y < y1 - kMargin || y > y2 + kMargin) return false;
        return CJsDomain::PointInEdges(edges, x, y) == 1;
    };
    auto test = [&](const DomainProbe& probe) {
        if (!inside(probe.x[0], probe.y[0])) return;
        if (probe.beam && !inside(probe.x[1], probe.y[1])) return;
        out.push_back(probe.element);
    };
    if (!grid || x1 > x2) {
        for (const DomainProbe& probe : probes) test(probe);
        return;
    }
    std::vector<std::size_t> near;
    grid->Near(x1 - kMargin, y1 - kMargin, x2 + kMargin, y2 + kMargin, near);
    std::sort(near.begin(), near.end());
    for (std::size_t k : near) test(probes[k]);
}

}  // namespace

void CollectElementsInDomain(const FemElementList& elements, std::vector<CFemElement*>* list, CJsDomain& domain,
                             std::vector<CFemElement*>& out) {
    if (list) {
        ElementsInDomain(ListProbes(*list), domain, out);
    } else {
        ElementsInDomain(DomainProbes(elements.begin(), elements.end(),
                                      [](const std::unique_ptr<CFemElement>& e) { return e.get(); }),
                         domain, out);
    }
}

void ClampToLoadEnds(const PlanePoint& A, const PlanePoint& B, double qA, double qB, PlanePoint& X, double& q) {
    const double L = get_dist(A.x, A.y, B.x, B.y);
    const double ax = get_dist(A.x, A.y, X.x, X.y), xb = get_dist(X.x, X.y, B.x, B.y);
    if (ax + xb > L + 0.0001 && xb > L + 0.0001 && xb >= ax) {
        X = A, q = qA;
    } else if (ax > L + 0.0001 && xb <= ax) {
        X = B, q = qB;
    }
}

void BeamStretch(const CFemNode& N, const PlanePoint& P, const PlanePoint& Q, double qP, double qQ, double& offset,
                 double& length, double& q1, double& q2) {
    offset = get_dist(N.m_x, N.m_y, P.x, P.y);
    length = get_dist(N.m_x, N.m_y, Q.x, Q.y) - offset;
    q1 = qP, q2 = qQ;
    if (length < 0) {
        offset = get_dist(N.m_x, N.m_y, Q.x, Q.y);
        length = get_dist(N.m_x, N.m_y, P.x, P.y) - offset;
        q1 = qQ, q2 = qP;
    }
}

void SplitFullSpanTrapezoid(CJsLine* line, double xA, double yA, double xB, double yB, double q, double h,
                            const std::function<void(const PlanePoint&, const PlanePoint&, double, double)>& piece) {
    double L = 0;
    PlanePoint C, D;
    if (line) {
        L = LoadLineLength(*line);
        line->GetXY(h / L, &C.x, &C.y);
        line->GetXY(1.0 - h / L, &D.x, &D.y);
    } else {
        L = get_dist(xA, yA, xB, yB);
        const double f = L > 0 ? h / L : 0.0;
        C = {xA + f * (xB - xA), yA + f * (yB - yA), 0};
        D = {xB - f * (xB - xA), yB - f * (yB - yA), 0};
    }
    if (std::fabs(q) <= 1e-10) return;
    const PlanePoint A{xA, yA, 0}, B{xB, yB, 0};
    if (L / 2 - h > 1e-6) piece(C, D, q, q);
    piece(A, C, 0.0, q);
    piece(D, B, q, 0.0);
}

void ApplyAreaMemberLoads(CJsMianGouJian& member, std::set<const CJsLineGouJian*>& appliedHosts,
                          const std::function<std::unique_ptr<CFemEleLoad>(const CFemElement&, double, int, int)>& areaLoad,
                          const std::function<void(CJsLineGouJian&)>& hostLoads) {
    std::vector<DomainProbe> probes;
    PointGrid grid;
    auto loadAll = [&](const std::vector<CFemElement*>& elements, const CJsMianLoad& load) {
        for (CFemElement* element : elements)
            if (auto area = areaLoad(*element, load.m_fQ, load.m_nGongKuangHao, member.m_nID))
                element->m_loads.push_back(std::move(area));
    };
    for (const auto& load : member.m_cLoad) {
        switch (load->m_nLoadType) {
            case 0:
                loadAll(member.m_cFemEle, *load);
                break;
            case 2: {
                // A host's own loads act once: a real host's beams have
                // them already, a virtual one's go on here the first time.
                CJsLineGouJian* host = load->m_pHostLineGJ;
                if (host && host->m_bVirtual && appliedHosts.insert(host).second) hostLoads(*host);
                break;
            }
            case 3: {
                if (!load->m_pHostDomain) break;
                // The test points of the member's elements, taken once for
                // all its local loads.
                if (probes.empty()) {
                    probes = ListProbes(member.m_cFemEle);
                    grid = ProbeGrid(probes);
                }
                std::vector<CFemElement*> inside;
                ElementsInDomain(probes, *load->m_pHostDomain, inside, &grid);
                loadAll(inside, *load);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace elemsolver
