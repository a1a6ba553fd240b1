// The plane cut: classification of every triangle, the outlines where the
// plane meets the surface, their caps and the grouping into solids.

#include <algorithm>
#include <cmath>
#include <utility>

#include "calcframe/geo_types.h"
#include "spacekernel/space_math.h"
#include "spacekernel/tri_generator.h"
#include "spacekernel/tri_solid.h"

namespace YqTriSolidOP {

namespace {

using Segment = std::pair<CGeoVertex*, CGeoVertex*>;

// Ends are compared as pointers, so a match needs the same vertex objects. Direction is ignored,
// since neighbouring triangles may report one edge as A-B and B-A.
bool SameSegment(const Segment& x, const Segment& y) {
    return (x.first == y.first && x.second == y.second) ||
           (x.first == y.second && x.second == y.first);
}

// Grows one end of the chain: segments that touch it are taken out and
// their other ends added, until a pass over the segments changes nothing.
// end is the chain's vertex at that end, before the one next to it.
template <class AddEnd>
void ExtendChain(std::vector<Segment>& segments, CGeoVertex* end, CGeoVertex* before,
                 AddEnd addEnd) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::size_t i = 0; i < segments.size();) {
            const Segment seg = segments[i];
            // A repeat of the link just added must go before the touch test: it touches end too
            // and would lead the chain straight back to before.
            if (seg.first == seg.second || SameSegment(seg, {end, before})) {
                segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                continue;
            }
            if (seg.first == end || seg.second == end) {
                segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
                before = end;
                end = seg.first == end ? seg.second : seg.first;
                addEnd(end);
                changed = true;
                // Segments passed over earlier in this scan may touch the new end, so the search
                // restarts from index 0.
                break;
            }
            ++i;
        }
    }
}

// Drops segments of coinciding ends and all but the last of equal ones.
void CleanSegments(std::vector<Segment>& segments) {
    for (std::size_t i = 0; i < segments.size();) {
        const Segment seg = segments[i];
        bool drop = seg.first == seg.second;
        // Dropping entry i whenever an equal one stands elsewhere keeps the last: of A-B, C-D, B-A
        // the first goes, and B-A then has no partner.
        for (std::size_t j = 0; !drop && j < segments.size(); ++j)
            drop = j != i && SameSegment(seg, segments[j]);
        if (drop)
            segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Takes the next chain out of the segments: empty for a segment of
// coinciding ends.
std::vector<CGeoVertex*> TakeChain(std::vector<Segment>& segments) {
    const Segment first = segments.front();
    segments.erase(segments.begin());
    if (first.first == first.second) return {};
    // The back grows from first.first, then the front from first.second. With (A,B), (B,C), (C,A)
    // the chain starts as B, A and ends as B, A, C, B, so a closed loop has the same pointer at
    // both ends.
    std::vector<CGeoVertex*> chain{first.second, first.first};
    ExtendChain(segments, first.first, first.second, [&](CGeoVertex* v) { chain.push_back(v); });
    ExtendChain(segments, first.second, first.first,
                [&](CGeoVertex* v) { chain.insert(chain.begin(), v); });
    return chain;
}

}  // namespace

int CYqTriSolid::Cut_By_Plane(CGeoVector& n, CGeoVertex& P) {
    // The order of steps matters: side states must be set before caps are added, because a third
    // triangle on a full edge is linked according to the states of the two already there, and
    // FormSolid follows those links.
    std::vector<Segment> segments = Classify(n, P);
    CleanSegments(segments);
    while (!segments.empty()) {
        std::vector<CGeoVertex*> chain = TakeChain(segments);
        if (chain.size() < 3) continue;
        if (chain.front() == chain.back()) {
            // The closing vertex is kept once: B, A, C, B becomes A, C, B.
            chain.erase(chain.begin());
        } else {
            // A closed loop with a tail: keep the loop after the first
            // occurrence of the last vertex.
            const auto loop = std::find(chain.begin(), chain.end() - 1, chain.back());
            // Without an earlier occurrence the chain is open and gets no cap. Otherwise T, A, B,
            // C, A is reduced to B, C, A.
            if (loop == chain.end() - 1) continue;
            chain.erase(chain.begin(), loop + 1);
            if (chain.size() < 3) continue;
        }
        PoufenRound(chain, n, P);
    }
    FormSolid();
    return 1;
}

// Hands the chains over instead of capping them. Open chains are included, closed ones keep the
// repeated end vertex, and outlines is appended to without being cleared.
int CYqTriSolid::Cut_By_Plane(CGeoVector& n, CGeoVertex& P,
                              std::vector<std::vector<CGeoVertex*>>& outlines) {
    std::vector<Segment> segments = Classify(n, P);
    CleanSegments(segments);
    while (!segments.empty()) {
        std::vector<CGeoVertex*> chain = TakeChain(segments);
        if (chain.size() >= 2) outlines.push_back(std::move(chain));
    }
    FormSolid();
    return 1;
}

std::vector<std::pair<CGeoVertex*, CGeoVertex*>> CYqTriSolid::Classify(CGeoVector& n,
                                                                       CGeoVertex& P) {
    // Splitting adds pieces to m_aTri during the loop, so the loop runs over the triangles present
    // at the start. Their raw pointers survive a reallocation because m_aTri holds unique_ptr
    // elements.
    std::vector<tagTri*> triangles;
    triangles.reserve(m_aTri.size());
    for (const auto& t : m_aTri) triangles.push_back(t.get());

    std::vector<Segment> segments;
    for (tagTri* T : triangles) {
        T->nState = kNew;
        CGeoVertex *a = nullptr, *b = nullptr;
        std::vector<tagTri*> positive, negative;
        switch (Test_Intersect_Tri_And_Plane_3D(T, P, n, &a, &b, positive, negative)) {
        // Codes 3 and 5 mean the triangle touches the plane at one corner; like 0 and -1 they
        // leave it whole and give no segment.
        case 0:
        case 3:
            T->nState = kPositive;
            break;
        case -1:
        case 5:
            T->nState = kNegative;
            break;
        case 1:
            T->nState = kInPlane;
            // No segment is recorded here; the face's border comes from neighbours that return 4
            // or 6.
            m_aCoplanarTri.push_back(T);
            break;
        case 4:
            T->nState = kPositive;
            segments.emplace_back(a, b);
            break;
        case 6:
            T->nState = kNegative;
            segments.emplace_back(a, b);
            break;
        default:  // 2: split
            // The split triangle stays in m_aTri, but the visited mark makes the fills pass over
            // it in favour of its pieces.
            T->nState = kVisited;
            for (tagTri* t : positive) t->nState = kPositive;
            for (tagTri* t : negative) t->nState = kNegative;
            segments.emplace_back(a, b);
            break;
        }
    }
    return segments;
}

void CYqTriSolid::PoufenRound(const std::vector<CGeoVertex*>& outline, CGeoVector& n,
                              CGeoVertex& P) {
    if (outline.size() < 3) return;
    const double d = CYqSpaceMath::Get_Plane_D(n, P);
    // The largest component is also the one lift divides by, which keeps that divisor away from
    // zero. On a tie z is dropped before x, and x before y.
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // Drop the coordinate of the largest normal component.
    const int kind = (az >= ax && az >= ay) ? 0 : ((ax > az && ax >= ay) ? 1 : 2);

    CGeoPolygon projected;
    for (const CGeoVertex* v : outline) {
        if (kind == 0)
            projected.AddVertex(CGeoVertex(v->x, v->y, 0.0));
        else if (kind == 1)
            projected.AddVertex(CGeoVertex(v->y, v->z, 0.0));
        else
            projected.AddVertex(CGeoVertex(v->x, v->z, 0.0));
    }

    // The driver works in hundredths, so its length for dividing outline
    // edges (8000) is 80 model units.
    SpaceCore::CTriGenerator gen;
    const int count = static_cast<int>(projected.Vertices().size());
    SpaceCore::CRegion region;
    for (int i = 0; i < count; ++i) {
        const CGeoVertex& q = projected.GetVertex(i);
        gen.m_aPoints.push_back({q.x * 100.0, q.y * 100.0, 0.0});
        region.m_aPointIndex.push_back(i);
    }
    gen.m_nNumberOfPoints = count;
    region.m_nflag = 2;
    region.m_fAreaConstraint = 1.0;
    gen.m_aRegions.push_back(region);
    gen.m_nRegions = 1;
    gen.m_nArea = 0;
    gen.m_nAngle = 0;
    gen.m_nDiv = 1;
    // An outline edge of 100 model units is 10000 here and gets divided; one of 50 is 5000 and
    // stays whole.
    gen.m_fDivLen = 8000.0;

    tagSolid cap;
    // A result of 0 leaves the cap empty, yet it is still pushed to m_aCap.
    if (gen.Generator() != 0) {
        // Undoes the scale and solves the plane equation for the dropped coordinate: n = (0, 0, 1)
        // with d = -0.3 gives z = 0.3.
        auto lift = [&](const SpaceCore::CTriPoint& q) {
            const double u = q.x * 0.01, w = q.y * 0.01;
            if (kind == 0) return CGeoVertex(u, w, (-d - n.x * u - n.y * w) / n.z);
            if (kind == 1) return CGeoVertex((-d - n.y * u - n.z * w) / n.x, u, w);
            return CGeoVertex(u, (-d - n.x * u - n.z * w) / n.y, w);
        };
        for (int i = 0; i < gen.m_nNumberOfTriangles; ++i) {
            const SpaceCore::CTriTri t = gen.gettriangle(i);
            const CGeoVertex Q0 = lift(gen.getpoint(t.p1));
            const CGeoVertex Q1 = lift(gen.getpoint(t.p2));
            const CGeoVertex Q2 = lift(gen.getpoint(t.p3));
            // The normal is compared with n component by component below, so the length of n
            // matters as well as its direction; a caller should pass a unit vector.
            CGeoVector unit;
            CGeoVertex onPlane;
            CYqSpaceMath::PlaneFromPoints(CGeoVector(Q0), CGeoVector(Q1), CGeoVector(Q2), unit,
                                          onPlane);
            // The cap faces away from n: outward for the positive part.
            const bool alongN = CGeoVertex(unit.x, unit.y, unit.z) == CGeoVertex(n.x, n.y, n.z);
            const CGeoVertex& first = alongN ? Q2 : Q0;
            const CGeoVertex& last = alongN ? Q0 : Q2;
            // AddVertex returns a stored vertex it finds equal to the point, which lets the cap
            // share corners, and through them edges, with the cut surface.
            CGeoVertex* V0 = AddVertex(first);
            CGeoVertex* V1 = AddVertex(Q1);
            CGeoVertex* V2 = AddVertex(last);
            if (tagTri* tri = Add(V0, V1, V2, 0)) cap.aTri.push_back(tri);
        }
    }
    m_aCap.push_back(std::move(cap));
}

int CYqTriSolid::FormSolid() {
    if (m_aTri.size() < 3) return 0;
    // A fill leaves the caps and coplanar triangles it reached as visited. Restoring the side's
    // state before the next fill lets one cap belong to solids on both sides.
    auto setCapsAndCoplanar = [&](int state) {
        for (tagSolid& cap : m_aCap)
            for (tagTri* t : cap.aTri) t->nState = state;
        for (tagTri* t : m_aCoplanarTri) t->nState = state;
    };
    const std::size_t count = m_aTri.size();
    // A cap or coplanar triangle that the last fill missed keeps its side state, so it starts a
    // solid of its own if the loop has yet to come to it.
    for (std::size_t i = 0; i < count; ++i) {
        tagTri* T = m_aTri[i].get();
        if (T->nState == kPositive) {
            setCapsAndCoplanar(kPositive);
            tagSolid solid;
            FormFaceAryByOneFace(T, solid, 1);
            m_aPositiveSolid.push_back(std::move(solid));
        }
        if (T->nState == kNegative) {
            setCapsAndCoplanar(kNegative);
            tagSolid solid;
            FormFaceAryByOneFace(T, solid, 0);
            m_aNegativeSolid.push_back(std::move(solid));
        }
    }
    for (tagSolid& cap : m_aCap)
        for (tagTri* t : cap.aTri) t->nState = kCap;
    // The negative solids get reversed copies of the caps, facing n.
    for (tagSolid& solid : m_aNegativeSolid)
        for (tagTri*& t : solid.aTri) {
            if (t->nState != kCap) continue;
            // Swapping two corners reverses the turning sense. Since t refers into the solid's
            // list, the negative solid gets the copy while the positive one keeps the original;
            // m_aTri owns both.
            auto copy = std::make_unique<tagTri>(*t);
            std::swap(copy->V[0], copy->V[2]);
            copy->nState = kVisited;
            t = copy.get();
            m_aTri.push_back(std::move(copy));
        }
    return 1;
}

int CYqTriSolid::FormFaceAryByOneFace(tagTri* T, tagSolid& solid, int side) {
    const int opposite = side == 1 ? kNegative : kPositive;
    auto enter = [&](tagTri* t) {
        solid.aTri.push_back(t);
        t->nState = kVisited;
    };
    // Depth first with an explicit stack (the fill can be as deep as the
    // solid is large), visiting the edges of each triangle in order.
    std::vector<std::pair<tagTri*, int>> stack;
    enter(T);
    stack.emplace_back(T, 0);
    while (!stack.empty()) {
        // Both names refer into the stack, whose storage emplace_back may move, so next is
        // advanced before the push and neither is used after it.
        auto& [tri, next] = stack.back();
        if (next == 3) {
            stack.pop_back();
            continue;
        }
        const tagEdge* e = tri->E[next++];
        // Where the two sides meet, pCapLink turns the fill into the cap instead of across the
        // plane. For the linked cap triangle itself the link is that same triangle, already
        // visited, so the fill does not step back to the surface there.
        tagTri* neighbour = e->pCapLink ? e->pCapLink : (e->pTri1 == tri ? e->pTri2 : e->pTri1);
        if (neighbour && neighbour->nState != kVisited && neighbour->nState != opposite) {
            enter(neighbour);
            stack.emplace_back(neighbour, 0);
        }
    }
    return 1;
}

}  // namespace YqTriSolidOP
