/*
 * Holds a mesh corner with its state and its neighbours. Links are added during classification,
 * and Mark then spreads a state along them. Coordinates exist twice, in x, y, z and in pos, and
 * the two must agree: Equals reads the first, the octree works with the second.
 */
#include <cmath>
#include <vector>

#include "sb_tolerance.h"
#include "spacekernel/solid_bool_model.h"

using spacekernel::solidbool::InsertAround;
using spacekernel::solidbool::kTol;
using spacekernel::solidbool::SearchAround;

// pos is not set here; whoever creates the vertex assigns it, as AddVertex does.
CYQSBVertex::CYQSBVertex(const CGeoVertex& p, YQSBV_STATE s)
    : x(p.x), y(p.y), z(p.z), state(s) {}

CYQSBVertex::CYQSBVertex(double px, double py, double pz, YQSBV_STATE s)
    : x(px), y(py), z(pz), state(s) {}

CYQSBVertex::~CYQSBVertex() = default;

CYQSBVertex& CYQSBVertex::operator=(const CYQSBVertex& v) {
    x = v.x;
    y = v.y;
    z = v.z;
    state = v.state;
    pos = v.pos;
    return *this;
}

// Not transitive: x values 0, 0.9e-5 and 1.8e-5 match in neighbouring pairs, but the first and
// last do not.
int CYQSBVertex::Equals(const CYQSBVertex& v) const {
    return std::fabs(x - v.x) <= kTol && std::fabs(y - v.y) <= kTol && std::fabs(z - v.z) <= kTol
               ? 1
               : 0;
}

void CYQSBVertex::AddAdjancentVertex(CYQSBVertex* v) {
    if (FindAjancent(v)) return;
    neighbours.push_back(v);
    if (neighbourIndex) InsertAround(*neighbourIndex, v, v->pos);
}

// Compares addresses, so a different vertex at the same position is not found.
int CYQSBVertex::FindAjancent(CYQSBVertex* v) const {
    if (!neighbourIndex) {
        for (const CYQSBVertex* n : neighbours)
            if (n == v) return 1;
        return 0;
    }
    for (const CYqOctaNode* node : SearchAround(*neighbourIndex, v->pos))
        for (const void* item : node->GetData())
            if (item == v) return 1;
    return 0;
}

void CYQSBVertex::SetOctaTreeBound(double xmin, double ymin, double zmin, double xmax,
                                   double ymax, double zmax) {
    // Neighbours added earlier are not entered in the new tree, so this must come before them.
    neighbourIndex = spacekernel::solidbool::MakeIndex(xmin, ymin, zmin, xmax, ymax, zmax);
}

void CYQSBVertex::Mark(YQSBV_STATE s) {
    // Spreading unknown between linked vertices would never end, since those reached would still
    // count as unvisited.
    if (s == YQSBV_UNKNOWN) return;
    // Depth-first over unknown neighbours with an explicit stack, so a large
    // connected mesh cannot exhaust the call stack.
    state = s;
    std::vector<CYQSBVertex*> pending{this};
    while (!pending.empty()) {
        CYQSBVertex* v = pending.back();
        pending.pop_back();
        for (CYQSBVertex* n : v->neighbours) {
            // Boundary vertices stop the walk here, so a mark does not pass through the cut.
            if (n->state != YQSBV_UNKNOWN) continue;
            n->state = s;
            pending.push_back(n);
        }
    }
}

std::unique_ptr<CYQSBVertex> CYQSBVertex::Clone() const {
    auto copy = std::make_unique<CYQSBVertex>(x, y, z, state);
    copy->pos = pos;
    copy->neighbours = neighbours;
    return copy;
}
