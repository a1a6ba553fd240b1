// The outline of the scattered-point mesh: its boundary edges chained into
// one loop.

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "spacekernel/graded_mesh_scapt.h"

namespace {

using Edge = std::pair<int, int>;

// Packs the pair into one key with the smaller index in the high half, so (7, 3) and (3, 7) both
// give 3 << 32 | 7.
unsigned long long Undirected(int a, int b) {
    const auto lo = static_cast<unsigned int>(std::min(a, b));
    const auto hi = static_cast<unsigned int>(std::max(a, b));
    return (static_cast<unsigned long long>(lo) << 32) | hi;
}

bool Same(const Edge& x, const Edge& y) {
    return (x.first == y.first && x.second == y.second) ||
           (x.first == y.second && x.second == y.first);
}

// Takes edges touching the chain's end out of the list, extending the end,
// until a scan finds none.
template <class AddEnd>
void Extend(std::vector<Edge>& edges, int end, Edge used, AddEnd addEnd) {
    for (std::size_t i = 0; i < edges.size();) {
        const Edge e = edges[i];
        // Zero-length edges and copies of the edge just walked would turn the chain back on
        // itself, so they are dropped instead of followed.
        if (e.first == e.second || Same(e, used)) {
            edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (e.first == end || e.second == end) {
            edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
            end = e.first == end ? e.second : e.first;
            used = e;
            addEnd(end);
            // An edge passed over earlier may touch the new end, so the scan restarts.
            i = 0;
            continue;
        }
        ++i;
    }
}

}  // namespace

// Counts undirected edges first, then collects those used once. It returns at the first loop that
// closes and leaves out empty when none does.
void CYqGradedMesh_ScaPt::Get_OutLine(std::vector<int>& out) const {
    out.clear();
    std::unordered_map<unsigned long long, int> uses;
    for (const auto& t : m_aTri)
        if (t.a >= 0)
            for (const Edge& e : {Edge{t.a, t.b}, Edge{t.b, t.c}, Edge{t.c, t.a}})
                ++uses[Undirected(e.first, e.second)];
    std::vector<Edge> edges;
    for (const auto& t : m_aTri)
        if (t.a >= 0)
            for (const Edge& e : {Edge{t.a, t.b}, Edge{t.b, t.c}, Edge{t.c, t.a}})
                if (uses[Undirected(e.first, e.second)] == 1) edges.push_back(e);

    while (!edges.empty()) {
        const Edge first = edges.front();
        edges.erase(edges.begin());
        if (first.first == first.second) continue;
        // The first call grows the back and the second the front. Edges (0, 1), (1, 2), (2, 0)
        // give {1, 0}, then {1, 0, 2}, then {1, 0, 2, 1}.
        out = {first.second, first.first};
        Extend(edges, first.first, first, [&](int v) { out.push_back(v); });
        Extend(edges, first.second, first, [&](int v) { out.insert(out.begin(), v); });
        if (out.size() < 3) {
            out.clear();
            continue;
        }
        // A closed chain holds its start at both ends; {1, 0, 2, 1} becomes {0, 2, 1}.
        if (out.front() == out.back()) {
            out.erase(out.begin());
            return;
        }
        // Cuts the tail leading into a loop: {5, 1, 2, 3, 1} loses its 5. Without a repeat only
        // the last element remains, and the next edge is tried.
        const auto loop = std::find(out.begin(), out.end(), out.back());
        out.erase(out.begin(), loop);
        if (out.size() >= 3) return;
        out.clear();
    }
}
