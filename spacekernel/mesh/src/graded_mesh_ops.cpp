// The building blocks of the graded mesher: geometry of elements, Bowyer's
// insertion with side swaps, removal of the outside, the front that places
// new nodes, relaxation and smoothing.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "spacekernel/graded_mesh.h"

namespace {

// The slot of node n in element e's node list.
int SlotOf(const CYqGradedMesh::tagMeshElem& e, int n) {
    // Slot 2 is also the answer when n is not in the element, so callers must pass one of its
    // nodes.
    return e.node[0] == n ? 0 : (e.node[1] == n ? 1 : 2);
}

// Points side s's entry for element from (and the node facing it) at
// element to with facing node opposite.
void Relink(CYqGradedMesh::tagMeshSide& s, int from, int to, int opposite) {
    // Passing the same element as from and to changes only the facing node, which is what a side
    // needs when its element keeps its index but gets a new third corner.
    if (s.ea == from) {
        s.ea = to;
        s.a = opposite;
    } else if (s.eb == from) {
        s.eb = to;
        s.b = opposite;
    }
}

void ReplaceNeighbour(CYqGradedMesh::tagMeshElem& e, int from, int to) {
    for (int& nb : e.nb)
        if (nb == from) nb = to;
}

}  // namespace

// Positive when a, b, c turn counter-clockwise; erase and new_node rely on the sign.
double CYqGradedMesh::area(int a, int b, int c) const {
    const tagMeshNode &A = m_aNode[a], &B = m_aNode[b], &C = m_aNode[c];
    return 0.5 * ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x));
}

double CYqGradedMesh::dist(int a, int b) const {
    return std::hypot(m_aNode[a].x - m_aNode[b].x, m_aNode[a].y - m_aNode[b].y);
}

int CYqGradedMesh::in_elem(const tagMeshNode& p) const {
    auto turn = [&](int a, int b) {
        const tagMeshNode &A = m_aNode[a], &B = m_aNode[b];
        return 0.5 * ((A.x - p.x) * (B.y - p.y) - (A.y - p.y) * (B.x - p.x));
    };
    // Zero counts as inside, so a point on a common side is held by both elements.
    auto holds = [&](const tagMeshElem& el) {
        return turn(el.node[0], el.node[1]) >= 0 && turn(el.node[1], el.node[2]) >= 0 &&
               turn(el.node[2], el.node[0]) >= 0;
    };
    const int count = static_cast<int>(m_aElem.size());
    auto scan = [&] {
        for (int e = 0; e < count; ++e)
            if (holds(m_aElem[e])) return e;
        return count;
    };

    // The first holding element in array order is the one the point lies
    // in, or on a side, the lower of the two sharing it: walk to one from
    // the element being refined, then look across the sides the point is
    // on. A point on a node, or one the walk cannot reach (across removed
    // elements), takes the scan.
    int e = m_nUgly >= 0 ? m_nUgly : count - 1;
    // The step limit ends a walk that would otherwise circle; the scan then decides.
    for (int steps = 0; steps < count; ++steps) {
        const tagMeshElem& el = m_aElem[e];
        const double t[3] = {turn(el.node[1], el.node[2]), turn(el.node[2], el.node[0]),
                             turn(el.node[0], el.node[1])};  // facing i, j, k
        // Here -2 means that the point is outside no side, while -1 means that it lies beyond a
        // side with no neighbour.
        int next = -2;
        for (int q = 0; q < 3 && next == -2; ++q)
            if (t[q] < 0) next = el.nb[q];
        if (next == -1) return scan();
        if (next >= 0) {
            e = next;
            continue;
        }
        int first = e, onSides = 0;
        for (int q = 0; q < 3; ++q) {
            if (t[q] != 0) continue;
            ++onSides;
            if (el.nb[q] < 0) return scan();
            if (holds(m_aElem[el.nb[q]])) first = std::min(first, el.nb[q]);
        }
        // Zero turns on two sides put the point on a node, where more than two elements can meet,
        // so comparing direct neighbours would not find the lowest index.
        return onSides > 1 ? scan() : first;
    }
    return scan();
}

// Must be called again whenever an element's nodes change or move. For corners (0,0), (4,0), (0,3)
// it gives den 12, circumcentre (2,1.5) with R 2.5, and incentre (1,1) with r = 12 / 12 = 1.
void CYqGradedMesh::circles(int e) {
    tagMeshElem& el = m_aElem[e];
    const tagMeshNode &I = m_aNode[el.node[0]], &J = m_aNode[el.node[1]],
                      &K = m_aNode[el.node[2]];
    const double den = (J.x - I.x) * (K.y - J.y) - (K.x - J.x) * (J.y - I.y);
    // A flat or clockwise element keeps its previous circumcentre and R, which avoids the division
    // by zero.
    if (den > 0) {
        const double xij = 0.5 * (I.x + J.x), yij = 0.5 * (I.y + J.y);
        const double xjk = 0.5 * (J.x + K.x), yjk = 0.5 * (J.y + K.y);
        // q is how far to go from the middle of J-K along that side's normal until the point is
        // also on the perpendicular bisector of I-J.
        const double q = ((xij - xjk) * (J.x - I.x) + (yij - yjk) * (J.y - I.y)) / den;
        el.xv = xjk + q * (K.y - J.y);
        el.yv = yjk - q * (K.x - J.x);
        el.R = std::hypot(I.x - el.xv, I.y - el.yv);
    }
    el.Det = I.x * (J.y - K.y) - J.x * (I.y - K.y) + K.x * (I.y - J.y);
    const double si = std::hypot(K.x - J.x, K.y - J.y);
    const double sj = std::hypot(I.x - K.x, I.y - K.y);
    const double sk = std::hypot(J.x - I.x, J.y - I.y);
    const double O = si + sj + sk;
    el.xin = (I.x * si + J.x * sj + K.x * sk) / O;
    el.yin = (I.y * si + J.y * sj + K.y * sk) / O;
    el.r = el.Det / O;
    el.Fmean = MeanSpacing(el);
}

double CYqGradedMesh::MeanSpacing(const tagMeshElem& el) const {
    return (m_aNode[el.node[0]].F + m_aNode[el.node[1]].F + m_aNode[el.node[2]].F) / 3.0;
}

// Interpolates linearly over the element, so the result equals a corner's F at that corner. With F
// of 1, 2, 3 at I, J, K, alpha 0.25 and beta 0.5 give 1 + 0.25 + 1 = 2.25. A flat element has no
// such coordinates and yields I's value.
double CYqGradedMesh::spacing(int e, int n) const {
    const tagMeshElem& el = m_aElem[e];
    const tagMeshNode &I = m_aNode[el.node[0]], &J = m_aNode[el.node[1]],
                      &K = m_aNode[el.node[2]], &P = m_aNode[n];
    // P - I = alpha (J - I) + beta (K - I).
    const double ux = J.x - I.x, uy = J.y - I.y, vx = K.x - I.x, vy = K.y - I.y;
    const double px = P.x - I.x, py = P.y - I.y;
    const double det = ux * vy - uy * vx;
    if (det == 0) return I.F;
    const double alpha = (px * vy - py * vx) / det;
    const double beta = (ux * py - uy * px) / det;
    return I.F + alpha * (J.F - I.F) + beta * (K.F - I.F);
}

// Replaces c-d by a-b inside the quadrilateral a, c, b, d. Both elements must exist. They and the
// side keep their indices, so nothing is added to or taken from the arrays.
void CYqGradedMesh::swap_side(int s) {
    tagMeshSide& side = m_aSide[s];
    const int ea = side.ea, eb = side.eb;
    const int a = side.a, b = side.b, c = side.c, d = side.d;
    tagMeshElem& A = m_aElem[ea];
    tagMeshElem& B = m_aElem[eb];
    // ea turns (a, c, d), eb turns (b, d, c).
    const int nAC = A.nb[SlotOf(A, d)], sAC = A.side[SlotOf(A, d)];
    // All four outer links have to be read before the lines below overwrite the two elements.
    const int nDA = A.nb[SlotOf(A, c)], sDA = A.side[SlotOf(A, c)];
    const int nBD = B.nb[SlotOf(B, c)], sBD = B.side[SlotOf(B, c)];
    const int nCB = B.nb[SlotOf(B, d)], sCB = B.side[SlotOf(B, d)];

    A.node[0] = a, A.node[1] = b, A.node[2] = d;
    A.nb[0] = nBD, A.nb[1] = nDA, A.nb[2] = eb;
    A.side[0] = sBD, A.side[1] = sDA, A.side[2] = s;
    B.node[0] = a, B.node[1] = c, B.node[2] = b;
    B.nb[0] = nCB, B.nb[1] = ea, B.nb[2] = nAC;
    B.side[0] = sCB, B.side[1] = s, B.side[2] = sAC;

    // Only the neighbours across b-d and a-c change partner. Those across d-a and c-b still border
    // the same element, so their sides merely get a new facing node.
    if (nBD >= 0) ReplaceNeighbour(m_aElem[nBD], eb, ea);
    if (nAC >= 0) ReplaceNeighbour(m_aElem[nAC], ea, eb);
    Relink(m_aSide[sBD], eb, ea, a);
    Relink(m_aSide[sAC], ea, eb, b);
    Relink(m_aSide[sDA], ea, ea, b);
    Relink(m_aSide[sCB], eb, eb, a);

    // The lower node stays first. If that is b, the direction of the side is reversed, and the
    // elements left and right of it trade places.
    if (a < b) {
        side.c = a, side.d = b, side.a = d, side.b = c;
    } else {
        side.c = b, side.d = a, side.a = c, side.b = d;
        side.ea = eb, side.eb = ea;
    }
    side.s = dist(a, b);
    circles(ea);
    circles(eb);
}

void CYqGradedMesh::bowyer(int n) {
    // Only the sides facing n can be swapped for it; they are visited in
    // increasing index, pass after pass, as a scan over every side would,
    // a side that comes to face n during a pass joining it when its index
    // is higher.
    // n was just inserted: the three elements around it (the split element
    // and the last two) face it with their first sides, the split's outer
    // sides.
    const std::size_t count = m_aElem.size();
    const tagMeshElem& last = m_aElem[count - 1];
    // Depends on the layout insert_node leaves behind: n is node 0 of all three elements, and the
    // last element's second neighbour is the split one.
    std::set<int> facing = {last.side[0], m_aElem[count - 2].side[0], m_aElem[last.nb[1]].side[0]};
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (auto it = facing.begin(); it != facing.end();) {
            const int s = *it;
            const tagMeshSide& side = m_aSide[s];
            if (side.a != n && side.b != n) {
                it = facing.erase(it);
                continue;
            }
            // A marked side is part of the boundary and is never swapped, even if the circle test
            // would ask for it.
            if (side.mark == 0) {
                const int other = side.a == n ? side.eb : (side.b == n ? side.ea : -1);
                if (other >= 0) {
                    const tagMeshElem& el = m_aElem[other];
                    const double dx = m_aNode[n].x - el.xv, dy = m_aNode[n].y - el.yv;
                    // The comparison is strict, so four nodes on one circle, such as the corners
                    // of a square, do not call for a swap.
                    if (std::hypot(dx, dy) < el.R) {
                        swap_side(s);
                        swapped = true;
                        // Both elements now contain n, and the sides facing it are the two far
                        // sides of the element that was across. They have to be tested in turn.
                        for (int e : {m_aSide[s].ea, m_aSide[s].eb}) {
                            const tagMeshElem& now = m_aElem[e];
                            facing.insert(now.side[SlotOf(now, n)]);
                        }
                        // The set has changed, so the pass resumes behind s; sides added with a
                        // lower index wait for the next pass.
                        it = facing.upper_bound(s);
                        continue;
                    }
                }
            }
            ++it;
        }
    }
}

// Splits the element holding the point into three around the new node, restores the Delaunay
// property, and then marks the sides to prev_n and next_n. A spac of 0 interpolates the new node's
// F; with other values F stays 0 and the caller sets it.
int CYqGradedMesh::insert_node(double x, double y, int spac, int prev_n, int prev_s_mark,
                               int mark, int next_s_mark, int next_n) {
    tagMeshNode probe;
    probe.x = x;
    probe.y = y;
    const int e = in_elem(probe);
    if (e == static_cast<int>(m_aElem.size())) return -1;  // outside every element

    const int n = static_cast<int>(m_aNode.size());
    tagMeshNode node = probe;
    node.mark = mark;
    m_aNode.push_back(node);
    // Has to come before the split, while element e still has its old corners.
    if (spac == 0) m_aNode[n].F = spacing(e, n);

    tagMeshElem& E = m_aElem[e];
    // Copied out because adding elements below may move the array and leave E dangling.
    const int i = E.node[0], j = E.node[1], k = E.node[2];
    const int ei = E.nb[0], ej = E.nb[1], ek = E.nb[2];
    const int si = E.side[0], sj = E.side[1], sk = E.side[2];
    const int e1 = static_cast<int>(m_aElem.size()), e2 = e1 + 1;
    // These numbers must match the order of the three side calls below: k, i, j.
    const int sKN = static_cast<int>(m_aSide.size()), sIN = sKN + 1, sJN = sKN + 2;

    auto element = [&](int el, int n0, int n1, int n2, int b0, int b1, int b2, int s0, int s1,
                       int s2) {
        tagMeshElem& t = m_aElem[el];
        t.node[0] = n0, t.node[1] = n1, t.node[2] = n2;
        t.nb[0] = b0, t.nb[1] = b1, t.nb[2] = b2;
        t.side[0] = s0, t.side[1] = s1, t.side[2] = s2;
        t.mark = 0;
    };
    m_aElem.emplace_back();
    m_aElem.emplace_back();
    // With n first, slot 0 of each element holds the old outer neighbour and side, which is where
    // bowyer looks for them.
    element(e, n, j, k, ei, e1, e2, si, sKN, sJN);
    element(e1, n, k, i, ej, e2, e, sj, sIN, sKN);
    element(e2, n, i, j, ek, e, e1, sk, sJN, sIN);

    auto side = [&](int c, int a, int ea, int b, int eb) {
        tagMeshSide s;
        s.c = c, s.d = n, s.a = a, s.ea = ea, s.b = b, s.eb = eb;
        s.s = dist(c, n);
        m_aSide.push_back(s);
    };
    side(k, j, e, i, e1);
    side(i, k, e1, j, e2);
    side(j, i, e2, k, e);

    // The neighbour across j-k needs no change, since its partner keeps the index e.
    if (ej >= 0) ReplaceNeighbour(m_aElem[ej], e, e1);
    if (ek >= 0) ReplaceNeighbour(m_aElem[ek], e, e2);
    Relink(m_aSide[si], e, e, n);
    Relink(m_aSide[sj], e, e1, n);
    Relink(m_aSide[sk], e, e2, n);
    circles(e);
    circles(e1);
    circles(e2);

    bowyer(n);

    // Marking waits until the swaps are over, because the side from n to the previous or next node
    // may only come about through them. If no such side exists, nothing is marked.
    if (prev_n >= 0 || next_n >= 0)
        for (std::size_t s = 3; s < m_aSide.size(); ++s) {
            tagMeshSide& sd = m_aSide[s];
            if ((sd.c == n && sd.d == prev_n) || (sd.d == n && sd.c == prev_n)) sd.mark = prev_s_mark;
            if ((sd.c == n && sd.d == next_n) || (sd.d == n && sd.c == next_n)) sd.mark = next_s_mark;
        }
    return e;
}

// Has to run before interior nodes are added, because they would carry the default chain 0 and be
// taken for nodes of the first chain.
void CYqGradedMesh::erase() {
    for (auto& el : m_aElem) {
        const int i = el.node[0], j = el.node[1], k = el.node[2];
        if (i < 3 || j < 3 || k < 3) {
            el.mark = -1;
            continue;
        }
        const int ch = m_aNode[i].chain;
        if (m_aNode[j].chain != ch || m_aNode[k].chain != ch) continue;
        if (ch >= static_cast<int>(m_aChain.size()) || m_aChain[ch]->type != 0) continue;
        // Nodes are numbered along the chain, so rising indices follow its direction. A kept
        // element (7, 3, 5) turns the same way as 3, 5, 7 and has positive area; (5, 3, 7) turns
        // against it and is removed. This works for holes too, as they run clockwise. Elements
        // joining different chains are left alone above.
        int sorted[3] = {i, j, k};
        std::sort(sorted, sorted + 3);
        if (area(sorted[0], sorted[1], sorted[2]) < 0) el.mark = -1;
    }
    // Links to removed elements become -1, so that the walk in in_elem and the front treat the
    // edge of the domain as having no neighbour.
    for (auto& el : m_aElem)
        for (int& nb : el.nb)
            if (nb >= 0 && m_aElem[nb].mark == -1) nb = -1;
    for (std::size_t s = 0; s < m_aSide.size(); ++s) {
        tagMeshSide& sd = m_aSide[s];
        const bool goneA = sd.ea < 0 || m_aElem[sd.ea].mark == -1;
        const bool goneB = sd.eb < 0 || m_aElem[sd.eb].mark == -1;
        if (s < 3 || (goneA && goneB)) {
            sd.mark = -1;
            continue;
        }
        if (goneA) sd.ea = -1, sd.a = -1;
        if (goneB) sd.eb = -1, sd.b = -1;
    }
    // The nonzero mark keeps the enclosing nodes out of neighbour counting, relaxation and
    // smoothing.
    for (int n = 0; n < 3; ++n) m_aNode[n].mark = -1;
}

// Finishes pairs of adjacent elements whose other neighbours are all finished or absent, so that
// they are not refined. States change at once, so one finished pair can let a later side's pair
// finish in the same loop.
void CYqGradedMesh::diamond() {
    auto doneOrNone = [&](int e) { return e < 0 || m_aElem[e].state == 4; };
    for (auto& sd : m_aSide) {
        if (sd.mark == -1 || sd.ea < 0 || sd.eb < 0) continue;
        tagMeshElem& A = m_aElem[sd.ea];
        tagMeshElem& B = m_aElem[sd.eb];
        if (A.state == 4 && B.state == 4) continue;  // nothing left to set
        bool around = true;
        for (int nb : A.nb)
            if (nb != sd.eb) around = around && doneOrNone(nb);
        for (int nb : B.nb)
            if (nb != sd.ea) around = around && doneOrNone(nb);
        if (around) A.state = B.state = 4;
    }
}

void CYqGradedMesh::classify() {
    m_nUgly = -1;
    m_nClassifyVisits += static_cast<long long>(m_aElem.size());
    for (auto& el : m_aElem) {
        if (el.mark != 0) continue;
        el.state = 5;
        // An equilateral element with side F has R of about 0.577 F and passes; the limit is
        // reached at a side of about 1.21 F.
        bool done = 0.7 * el.Fmean > el.R;
        if (!done) {
            done = true;
            // An element that is too large still counts as done when finished ones surround it on
            // all three sides; one with a missing neighbour cannot qualify. Lower-numbered
            // neighbours already show this call's state, higher-numbered ones still the last
            // call's, so the loop order affects the result.
            for (int nb : el.nb) done = done && nb >= 0 && m_aElem[nb].state == 4;
        }
        if (done) el.state = 4;
    }
    diamond();
    // The front: unfinished elements on a boundary, or else next to a
    // finished one; the worst shaped of them is refined next.
    for (int pass = 2; pass <= 3 && m_nUgly < 0; ++pass) {
        double worst = -DBL_MAX;
        m_nClassifyVisits += static_cast<long long>(m_aElem.size());
        for (std::size_t e = 0; e < m_aElem.size(); ++e) {
            tagMeshElem& el = m_aElem[e];
            if (el.mark != 0 || el.state == 4) continue;
            bool front = false;
            for (int q = 0; q < 3; ++q)
                front = front || (pass == 2 ? m_aSide[el.side[q]].mark != 0
                                            : el.nb[q] >= 0 && m_aElem[el.nb[q]].state == 4);
            if (!front) continue;
            el.state = 3;
            // The ratio is 2 for an equilateral element and grows as the shape gets worse; a 3-4-5
            // triangle has 2.5. On a tie the lower index wins.
            const double ratio = el.R / el.r;
            if (ratio > worst) {
                worst = ratio;
                m_nUgly = static_cast<int>(e);
            }
        }
    }
}

int CYqGradedMesh::new_node() {
    const tagMeshElem& W = m_aElem[m_nUgly];
    int s = -1, n = -1;
    for (int q = 0; q < 3; ++q)
        if (W.nb[q] >= 0 && m_aElem[W.nb[q]].state == 4) s = W.side[q], n = W.node[q];
    // Runs second so that a boundary side takes precedence over a side shared with a finished
    // element.
    for (int q = 0; q < 3; ++q)
        if (m_aSide[W.side[q]].mark > 0) s = W.side[q], n = W.node[q];
    if (s < 0) return 0;

    const tagMeshSide& side = m_aSide[s];
    const tagMeshNode &C1 = m_aNode[side.c], &D1 = m_aNode[side.d];
    const double mx = 0.5 * (C1.x + D1.x), my = 0.5 * (C1.y + D1.y);
    const double p = 0.5 * side.s;
    const double q = std::hypot(W.xv - mx, W.yv - my);
    // 0.2885 times the sum is about 0.577 times the mean spacing, the circumradius of an
    // equilateral triangle with that side.
    const double rho = 0.2885 * (C1.F + D1.F);
    // No circle through both ends of s is smaller than p, hence the lower bound. The upper bound
    // is the radius of the circle through both ends and W's circumcentre, which keeps the node
    // from going past that centre when q is at least p.
    const double rhoM = std::min(std::max(rho, p), (p * p + q * q) / (2 * q));
    // Distance from the middle of s to the tip of a triangle with circumradius rhoM. With side and
    // spacings 1, p is 0.5 and rhoM about 0.577, so delta is about 0.865, close to the equilateral
    // height. The first branch keeps the root's argument from being negative.
    const double delta = rhoM < p ? rhoM : rhoM + std::sqrt(rhoM * rhoM - p * p);

    // Only when the circumcentre lies on the side of s that W is on.
    const double cross = 0.5 * ((D1.x - C1.x) * (W.yv - C1.y) - (D1.y - C1.y) * (W.xv - C1.x));
    // A circumcentre on s itself gives zero here, so the divisions by q below are not reached with
    // q at 0.
    if (cross * area(side.c, side.d, n) <= 0) return 0;
    const double x = mx + delta * (W.xv - mx) / q;
    const double y = my + delta * (W.yv - my) / q;
    return insert_node(x, y, 0, -1, 0, 0, 0, -1) >= 0 ? 1 : 0;
}

// Nne starts at 0 in fresh nodes and is only added to, so this must run once per mesh, before
// relax and smooth, which both use it.
void CYqGradedMesh::neighbours() {
    for (auto& sd : m_aSide) {
        if (sd.mark != 0) continue;
        for (int end : {sd.c, sd.d})
            if (m_aNode[end].mark == 0) ++m_aNode[end].Nne;
    }
}

// Evens out the neighbour counts, taking the largest imbalance first. If C and D have 7 neighbours
// and A and B have 5, the difference is 4 and the swap leaves all four with 6. Each swap lowers
// the difference by 4.
void CYqGradedMesh::relax() {
    for (int T = 6; T >= 3; --T)
        for (std::size_t s = 0; s < m_aSide.size(); ++s) {
            const tagMeshSide& sd = m_aSide[s];
            if (sd.mark != 0 || sd.a < 0 || sd.b < 0) continue;
            tagMeshNode &A = m_aNode[sd.a], &B = m_aNode[sd.b], &C = m_aNode[sd.c],
                        &D = m_aNode[sd.d];
            if (A.mark != 0 || B.mark != 0 || C.mark != 0 || D.mark != 0) continue;
            if (C.Nne + D.Nne - A.Nne - B.Nne != T) continue;
            // Kept in step with the swap, because later tests and the averages in smooth depend on
            // these counts.
            ++A.Nne, ++B.Nne, --C.Nne, --D.Nne;
            swap_side(static_cast<int>(s));
        }
}

int CYqGradedMesh::smooth() {
    for (int pass = 0; pass < 10; ++pass) {
        // All sums are gathered before any node moves, so the order of the sides does not
        // influence a pass. They use the same unmarked sides as neighbours, which makes Nne the
        // number of terms in each sum.
        for (auto& sd : m_aSide) {
            if (sd.mark != 0) continue;
            tagMeshNode &C = m_aNode[sd.c], &D = m_aNode[sd.d];
            if (C.mark == 0) C.sumx += D.x, C.sumy += D.y;
            if (D.mark == 0) D.sumx += C.x, D.sumy += C.y;
        }
        for (auto& node : m_aNode) {
            if (node.mark != 0) continue;
            // A node without counted neighbours stays where it is, which avoids dividing by zero.
            if (node.Nne > 0) {
                node.x = node.sumx / node.Nne;
                node.y = node.sumy / node.Nne;
            }
            node.sumx = node.sumy = 0;
        }
    }
    // The nodes have moved, so the stored circles of the kept elements are out of date.
    for (std::size_t e = 0; e < m_aElem.size(); ++e)
        if (m_aElem[e].mark == 0) circles(static_cast<int>(e));
    return 0;
}
