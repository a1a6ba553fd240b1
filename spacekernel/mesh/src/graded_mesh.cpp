// Input, the meshing run and the result of the graded mesher.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calcframe/geo_types.h"
#include "spacekernel/graded_mesh.h"

// Turns points and chained segments into a triangle mesh, keeping the input apart from the working
// records so that a run can be repeated. A run has a fixed order: segments are joined into chains
// and cut into pieces, boundary nodes go into one enclosing element, the outside is removed, and
// interior nodes follow until no front element is left or none can be placed. Each input point
// remembers its node in new_numb, which lets segments that share a point meet at one node. Results
// are read straight from the working records, so they last until the next run.
CYqGradedMesh::CYqGradedMesh() = default;

CYqGradedMesh::~CYqGradedMesh() = default;

// Points are numbered from 0 in call order. A point that no segment uses still widens the
// enclosing triangle but never becomes a node, because nodes are made from the segments.
void CYqGradedMesh::Add_Point(double x, double y, double F, int mark) {
    auto p = std::make_unique<tagMeshNode>();
    p->x = x;
    p->y = y;
    p->F = F;
    p->mark = mark;
    m_aPoint.push_back(std::move(p));
}

// The order of calls matters: a segment continues a chain only when it starts at the point where
// the one added before it ends. The indices are used unchecked.
void CYqGradedMesh::Add_Seg(int from, int to, int mark) {
    auto s = std::make_unique<tagMeshSeg>();
    s->from = from;
    s->to = to;
    s->mark = mark;
    m_aSeg.push_back(std::move(s));
}

void CYqGradedMesh::Add_PolyGon(const CGeoPolygon& polygon, double F, int mark) {
    const int count = static_cast<int>(polygon.Vertices().size());
    for (int v = 0; v < count; ++v) {
        Add_Point(polygon.GetVertex(v).x, polygon.GetVertex(v).y, F, mark);
        Add_Seg(v, v + 1 < count ? v + 1 : 0, 1);
    }
}

// The input points and segments stay. m_nUgly has to go with the elements, since in_elem starts
// its walk from it.
void CYqGradedMesh::ClearMid() {
    m_aNode.clear();
    m_aChain.clear();
    m_aSide.clear();
    m_aElem.clear();
    m_nUgly = -1;
}

double CYqGradedMesh::Length(int from, int to) const {
    return std::hypot(m_aPoint[to]->x - m_aPoint[from]->x, m_aPoint[to]->y - m_aPoint[from]->y);
}

int CYqGradedMesh::PouFen() {
    ClearMid();
    if (m_aPoint.empty()) return 1;  // no domain to enclose

    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
    for (const auto& p : m_aPoint) {
        xmin = std::min(xmin, p->x), xmax = std::max(xmax, p->x);
        ymin = std::min(ymin, p->y), ymax = std::max(ymax, p->y);
        p->inserted = 0;
    }

    // Chains: runs of segments each starting where the previous one ends.
    const int Ns = static_cast<int>(m_aSeg.size());
    // With segments 0-1, 1-2, 2-0, 3-4 this yields two chains, segments 0 to 2 and segment 3.
    // Meanwhile inserted counts how many segment ends meet at each point, which the chain type
    // needs below.
    int start = 0;
    for (int s = 0; s < Ns; ++s) {
        tagMeshSeg& seg = *m_aSeg[s];
        ++m_aPoint[seg.from]->inserted;
        ++m_aPoint[seg.to]->inserted;
        seg.chain = static_cast<int>(m_aChain.size());
        if (s + 1 == Ns || seg.to != m_aSeg[s + 1]->from) {
            auto chain = std::make_unique<tagMeshChain>();
            chain->s0 = start;
            chain->s1 = s;
            m_aChain.push_back(std::move(chain));
            start = s + 1;
        }
    }

    for (const auto& seg : m_aSeg) {
        if (seg->from == seg->to) continue;
        const double L = Length(seg->from, seg->to);
        tagMeshNode &P0 = *m_aPoint[seg->from], &P1 = *m_aPoint[seg->to];
        // A segment too short for two pieces lowers the spacing at its ends to its own length. All
        // segments must pass through here before any is cut, because a point's spacing is shared
        // by its segments. The lowered values stay in the input, but a second run lowers nothing
        // further.
        if (L < P0.F + P1.F) {
            P0.F = std::min(P0.F, L);
            P1.F = std::min(P1.F, L);
        }
    }
    for (const auto& seg : m_aSeg) {
        const double L = Length(seg->from, seg->to);
        const double F0 = m_aPoint[seg->from]->F, F1 = m_aPoint[seg->to]->F;
        // The piece count comes from the mean spacing: length 10 with spacings 1 and 3 gives 10 /
        // 2 = 5 pieces. Outside the one-piece case the quotient is at least 2.
        seg->N = L < F0 + F1 ? 1 : static_cast<int>(std::ceil(L / (0.5 * (F0 + F1))));
    }
    for (const auto& chain : m_aChain) {
        const int first = m_aSeg[chain->s0]->from, last = m_aSeg[chain->s1]->to;
        chain->type = first == last ? 0 : 1;
        // This overrides both earlier types when no other segment touches either end. Later steps
        // only ask whether the type is 0.
        if (m_aPoint[first]->inserted == 1 && m_aPoint[last]->inserted == 1) chain->type = 2;
    }

    // The enclosing triangle: one element over three nodes, three sides.
    const double g = std::max(xmax - xmin, ymax - ymin);
    const double xt = 0.5 * (xmin + xmax), yt = 0.5 * (ymin + ymax);
    const double corners[3][2] = {{xt - 2 * g, yt - 1.4 * g}, {xt + 2 * g, yt - 1.4 * g},
                                  {xt, yt + 2.8 * g}};
    const int links[3] = {2, 0, 1};
    for (int c = 0; c < 3; ++c) {
        tagMeshNode node;
        node.x = corners[c][0];
        node.y = corners[c][1];
        node.inserted = 2;
        node.next = links[c];
        node.new_numb = 0;
        m_aNode.push_back(node);
    }
    tagMeshElem root;
    root.node[0] = 0, root.node[1] = 1, root.node[2] = 2;
    root.side[0] = 1, root.side[1] = 2, root.side[2] = 0;
    m_aElem.push_back(root);
    // Each side runs from its lower to its higher node, which puts the root element to the right
    // of 0-2, hence b and eb there. Insertion and swapping keep that order.
    const int sideNodes[3][4] = {{0, 1, 2, -1}, {1, 2, 0, -1}, {0, 2, -1, 1}};  // c, d, a, b
    for (const auto& sn : sideNodes) {
        tagMeshSide side;
        side.c = sn[0], side.d = sn[1], side.a = sn[2], side.b = sn[3];
        side.ea = sn[2] >= 0 ? 0 : -1;
        side.eb = sn[3] >= 0 ? 0 : -1;
        side.s = dist(side.c, side.d);
        m_aSide.push_back(side);
    }
    circles(0);

    // The indices of an earlier run would make BoundaryNodes take these points as already
    // inserted.
    for (const auto& p : m_aPoint) p->new_numb = -1;
    BoundaryNodes();
    // The boundary nodes got their spacing after their elements were made.
    for (tagMeshElem& el : m_aElem) el.Fmean = MeanSpacing(el);

    erase();
    m_nClassifyVisits = 0;
    classify();
    while (m_nUgly >= 0) {
        // A front element that yields no node ends the refinement, since classifying again would
        // pick the same one.
        if (!new_node()) break;
        classify();
    }

    neighbours();
    if (m_nRelax) relax();
    if (m_nSmooth) smooth();
    return 1;
}

// Walks each chain and inserts the start of every segment, then its graded inner nodes; only the
// last segment inserts its end as well. Each insertion names the previous node, so that the side
// between the two gets the segment's marker.
void CYqGradedMesh::BoundaryNodes() {
    for (const auto& chain : m_aChain) {
        int prev = -1;  // the chain's last boundary node so far
        auto link = [&](int node) {
            if (prev >= 0 && m_aNode[prev].next < 0) m_aNode[prev].next = node;
            prev = node;
        };
        auto insert = [&](double x, double y, int prev_n, int prev_s_mark, int mark,
                          int next_s_mark, int next_n, int chainIndex, double F) {
            if (insert_node(x, y, -1, prev_n, prev_s_mark, mark, next_s_mark, next_n) < 0)
                return -1;
            const int n = static_cast<int>(m_aNode.size()) - 1;
            m_aNode[n].chain = chainIndex;
            m_aNode[n].F = F;
            link(n);
            return n;
        };
        for (int s = chain->s0; s <= chain->s1; ++s) {
            const tagMeshSeg& seg = *m_aSeg[s];
            tagMeshNode &P0 = *m_aPoint[seg.from], &P1 = *m_aPoint[seg.to];
            const bool firstSeg = s == chain->s0, lastSeg = s == chain->s1;
            const int prevMark = firstSeg ? -1 : m_aSeg[s - 1]->mark;
            if (P0.new_numb < 0) {
                const int chainStart = m_aPoint[m_aSeg[chain->s0]->from]->new_numb;
                int n = -1;
                // The first node has nothing to connect to yet. A last segment in one piece has no
                // inner nodes, so its start must also mark the closing side to the chain's first
                // node.
                if (firstSeg)
                    n = insert(P0.x, P0.y, -1, -1, P0.mark, -1, -1, seg.chain, P0.F);
                else if (lastSeg && seg.N == 1)
                    n = insert(P0.x, P0.y, prev, prevMark, P0.mark, seg.mark, chainStart,
                               seg.chain, P0.F);
                else
                    n = insert(P0.x, P0.y, prev, prevMark, P0.mark, -1, -1, seg.chain, P0.F);
                P0.new_numb = n;
            } else {
                prev = P0.new_numb;
            }

            const double L = Length(seg.from, seg.to);
            if (P0.F + P1.F <= L) {
                const int N = seg.N;
                const double dL = L / N;
                const bool falling = P0.F > P1.F;
                // Piece lengths are dL - M * delta with M stepping through zero, so they change
                // evenly and still add up to L. For L = 10 and spacings 1 and 3, N is 5, dL 2, M
                // starts at 2 and delta is 0.5, giving pieces 1, 1.5, 2, 2.5 and 3. When the
                // spacing falls, M starts negative and delta is chosen so that the last piece
                // equals P1.F.
                int M = falling ? -(N / 2) : N / 2;
                const double delta = falling ? (P1.F - dL) / M : (dL - P0.F) / M;
                const double ux = (P1.x - P0.x) / L, uy = (P1.y - P0.y) / L;
                double run = 0;
                for (int m = 1; m < N; ++m) {
                    run += dL - M * delta;
                    M += falling ? 1 : -1;
                    // An even count has no middle piece, so M skips 0: four pieces use 2, 1, -1,
                    // -2, which cancel out.
                    if (M == 0 && N % 2 == 0) M = falling ? 1 : -1;
                    const bool lastMiddle = lastSeg && m == N - 1;
                    const double F = 0.5 * (m_aNode[prev].F + dL - M * delta);
                    insert(P0.x + run * ux, P0.y + run * uy, prev, seg.mark, seg.mark,
                           lastMiddle ? seg.mark : -1, lastMiddle ? P1.new_numb : -1, seg.chain,
                           F);
                }
            }

            if (lastSeg && P1.new_numb < 0)
                insert(P1.x, P1.y, prev, seg.mark, P1.mark, -1, -1, seg.chain, P1.F);
        }
        if (prev >= 0)
            m_aNode[prev].next = chain->type == 0 ? m_aPoint[m_aSeg[chain->s0]->from]->new_numb : -1;
    }
}

int CYqGradedMesh::Get_Node_Num() const { return static_cast<int>(m_aNode.size()); }

int CYqGradedMesh::Get_Node_Value(int n, double& x, double& y) const {
    if (n < 0 || n >= static_cast<int>(m_aNode.size())) return -1;
    x = m_aNode[n].x;
    y = m_aNode[n].y;
    return m_aNode[n].mark;
}

int CYqGradedMesh::Get_Triangle_Num() const { return static_cast<int>(m_aElem.size()); }

int CYqGradedMesh::Get_Triangle_Value(int e, int& i, int& j, int& k) const {
    if (m_aElem.empty()) return -1;
    const tagMeshElem& el = m_aElem[std::clamp(e, 0, static_cast<int>(m_aElem.size()) - 1)];
    i = el.node[0];
    j = el.node[1];
    k = el.node[2];
    return el.mark;
}

int CYqGradedMesh::Get_Triangle_Value(int e, double& x1, double& y1, double& x2, double& y2,
                                      double& x3, double& y3) const {
    int i = 0, j = 0, k = 0;
    const int mark = Get_Triangle_Value(e, i, j, k);
    // Without elements there may be no nodes either, so the indices 0, 0, 0 must not be looked up.
    if (m_aElem.empty()) return mark;
    x1 = m_aNode[i].x, y1 = m_aNode[i].y;
    x2 = m_aNode[j].x, y2 = m_aNode[j].y;
    x3 = m_aNode[k].x, y3 = m_aNode[k].y;
    return mark;
}
