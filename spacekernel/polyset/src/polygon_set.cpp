// CYqPolygonSet: entries by value, in insertion order.

#include "spacekernel/polygon_set.h"

#include <algorithm>

CYqPolygonSet::CYqPolygonSet(const CYqPolygonSet& other) { *this = other; }

// Each contour is rebuilt from its x and y with a null z array, so copies, the copy constructor's
// included, have z 0, while adding or reading a single polygon keeps z.
CYqPolygonSet& CYqPolygonSet::operator=(const CYqPolygonSet& other) {
    // Built aside first, so that assigning a set to itself reads it intact.
    std::vector<Entry> copied;
    copied.reserve(other.entries_.size());
    std::vector<double> xs, ys;
    for (const Entry& e : other.entries_) {
        xs.clear();
        ys.clear();
        for (const CGeoVertex& v : e.polygon.Vertices()) {
            xs.push_back(v.x);
            ys.push_back(v.y);
        }
        copied.push_back({CGeoPolygon(e.polygon.GetVertexCount(), xs.data(), ys.data(), nullptr), e.flag});
    }
    entries_ = std::move(copied);
    return *this;
}

CYqPolygonSet::~CYqPolygonSet() { Clear_PolygonSet(); }

// A count of 0 is accepted even with null arrays and stores a polygon without vertices.
int CYqPolygonSet::Add_Polygon(int n, const double* x, const double* y, int flag) {
    if (n < 0 || (n > 0 && (!x || !y))) return 0;
    entries_.push_back({CGeoPolygon(n, x, y, nullptr), flag});
    return 1;
}

int CYqPolygonSet::Add_Polygon(const CGeoPolygon& polygon, int flag) {
    CGeoPolygon copy;
    for (const CGeoVertex& v : polygon.Vertices()) copy.AddVertex(v);
    entries_.push_back({std::move(copy), flag});
    return 1;
}

void CYqPolygonSet::Clear_PolygonSet() { entries_.clear(); }

int CYqPolygonSet::Get_PolygonCount() const { return static_cast<int>(entries_.size()); }

// Unlike the clamping readers, this refuses an index out of range and leaves `out` as it was.
int CYqPolygonSet::GetGeoPolygon(int i, CGeoPolygon& out) const {
    if (i < 0 || i >= Get_PolygonCount()) return 0;
    out = entries_[static_cast<std::size_t>(i)].polygon;
    return 1;
}

// With 3 entries, -5 reads entry 0 and 9 reads entry 2. The empty check must come first: the upper
// bound would be -1, and std::clamp needs it not below the lower one. The pointer holds only until
// entries_ next changes.
const CYqPolygonSet::Entry* CYqPolygonSet::Clamped(int i) const {
    if (entries_.empty()) return nullptr;
    return &entries_[static_cast<std::size_t>(std::clamp(i, 0, Get_PolygonCount() - 1))];
}

int CYqPolygonSet::IsPolygoniHole(int i) const {
    const Entry* e = Clamped(i);
    return e ? e->flag : 0;
}

int CYqPolygonSet::Get_Polygoni_Vertex_Count(int i) const {
    const Entry* e = Clamped(i);
    return e ? e->polygon.GetVertexCount() : 0;
}

// Leaves x and y unwritten when the set or the chosen polygon has nothing to read, so the caller
// must set them beforehand or check the counts.
void CYqPolygonSet::Get_Polygoni_Vertexj_XY(int i, int j, double& x, double& y) const {
    const Entry* e = Clamped(i);
    if (!e || e->polygon.GetVertexCount() == 0) return;
    const CGeoVertex& v = e->polygon.GetVertex(std::clamp(j, 0, e->polygon.GetVertexCount() - 1));
    x = v.x;
    y = v.y;
}
