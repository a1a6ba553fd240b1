/*
 * Draws and queries a scalar field given at the nodes of a triangle mesh and taken as linear
 * inside a triangle. Point queries go through a quadtree of triangle boxes, built on the first
 * query and kept until the mesh is cleared or loaded. Trace and Trace3D cut the triangles at
 * multiples of an interval, while Draw splits the value range into a fixed number of bands. Draw
 * only reads that range from m_fMin and m_fMax, so GetMinMaxZ or LoadData has to set them first.
 * Triangles name their nodes by one-based numbers, and drawing and queries pass over a triangle
 * whose node does not exist.
 */
#include "calcframe/chang.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>

#include <winport/format.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_3d.h"

namespace {

constexpr char kMagic[8] = {'Q', 'B', 'C', 'H', 'A', 'N', 'G', '1'};

// A mesh point with the field value f carried along, so that cutting an edge yields position and
// value together.
struct V3 {
    double x, y, z, f;
};

V3 Lerp(const V3& a, const V3& b, double level) {
    const double t = (level - a.f) / (b.f - a.f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, level};
}

// The segment where the linear field of the triangle equals the level; a
// value equal to the level counts as above it. False when none.
bool LevelSegment(const V3 v[3], double level, V3& p, V3& q) {
    // Going round a closed triangle, the above/below state changes either never or twice, so n
    // ends at 0 or 2. With values 0, 10, 20 and level 10, the first edge gives t = 1, which is the
    // second corner, and the last edge gives t = 0.5. A side lying on the level is returned for
    // the triangle whose third corner is below it but not for one above it, so neighbours on
    // either side do not both yield it.
    V3 pts[2];
    int n = 0;
    for (int i = 0; i < 3 && n < 2; ++i) {
        const V3& a = v[i];
        const V3& b = v[(i + 1) % 3];
        if ((a.f >= level) != (b.f >= level)) pts[n++] = Lerp(a, b, level);
    }
    if (n < 2) return false;
    p = pts[0];
    q = pts[1];
    return true;
}

// The part of the convex polygon where f ≥ level (keepAbove) or f ≤ level.
std::vector<V3> ClipByLevel(const std::vector<V3>& poly, double level, bool keepAbove) {
    // Walks the sides in order, keeping inside corners and adding a point where a side crosses the
    // level, so the result keeps the winding. Values 0, 20, 20 clipped to f ≥ 10 give four points:
    // a midpoint, the two corners at 20 and the other midpoint. Both directions count the level
    // itself as inside, so neighbouring bands meet without a gap.
    std::vector<V3> out;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const V3& a = poly[i];
        const V3& b = poly[(i + 1) % n];
        const bool ina = keepAbove ? a.f >= level : a.f <= level;
        const bool inb = keepAbove ? b.f >= level : b.f <= level;
        if (ina) out.push_back(a);
        if (ina != inb && a.f != b.f) out.push_back(Lerp(a, b, level));
    }
    return out;
}

void PutBytes(std::string& out, const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }

}  // namespace

// Slots 0 to 2 hold the position and the field values follow from slot 3. Values beyond kSlots are
// dropped, and a null pointer leaves the value slots as they were initialised.
CChangNode::CChangNode(float x, float y, float z, const float* values, int n) {
    m_fData[0] = x;
    m_fData[1] = y;
    m_fData[2] = z;
    for (int i = 0; i < n && i < kSlots && values; ++i) m_fData[i + 3] = values[i];
}

CChang::CChang() = default;
CChang::~CChang() = default;

void CChang::Clear() {
    m_aNode.clear();
    m_aTri.clear();
    m_fMax = m_fMin = 0.0f;
    tree_.reset();
}

const CChangNode* CChang::Node(int oneBased) const {
    if (oneBased < 1 || static_cast<std::size_t>(oneBased) > m_aNode.size()) return nullptr;
    return &m_aNode[static_cast<std::size_t>(oneBased - 1)];
}

// Indexes each triangle by its bounding box. The tree is a snapshot: nodes or triangles changed in
// place are not seen by Get_Value until it is rebuilt.
void CChang::CreateQuadTree() {
    tree_ = std::make_unique<CYqQuadTree>();
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const auto& n : m_aNode) {
        x1 = std::min<double>(x1, n.x());
        y1 = std::min<double>(y1, n.y());
        x2 = std::max<double>(x2, n.x());
        y2 = std::max<double>(y2, n.y());
    }
    // With no nodes the start values are still crossed over, so the tree gets a box of zero size
    // at the origin instead.
    if (x1 > x2) x1 = y1 = x2 = y2 = 0;
    tree_->Create(x1, y1, x2, y2, G_cCADPlatOption.m_nTreeDepth, G_cCADPlatOption.m_fLooseFactor);
    for (std::size_t t = 0; t < m_aTri.size(); ++t) {
        const CChangNode* a = Node(m_aTri[t].m_nNode[0]);
        const CChangNode* b = Node(m_aTri[t].m_nNode[1]);
        const CChangNode* c = Node(m_aTri[t].m_nNode[2]);
        if (!a || !b || !c) continue;
        // The item is the triangle index plus one packed into a pointer, which keeps triangle 0
        // from becoming a null pointer; Get_Value subtracts the one again. It must never be
        // dereferenced.
        tree_->Insert(reinterpret_cast<void*>(static_cast<std::uintptr_t>(t + 1)),
                      std::min({a->x(), b->x(), c->x()}), std::min({a->y(), b->y(), c->y()}),
                      std::max({a->x(), b->x(), c->x()}), std::max({a->y(), b->y(), c->y()}));
    }
}

// Interpolates the node slots at (x, y) and returns 1, or 0 when no triangle covers the point. The
// out array needs room for CChangNode::kSize floats and is left untouched on failure. The tree
// only yields candidates by box, so each one still gets an exact test.
int CChang::Get_Value(float x, float y, float* out) {
    if (!out) return 0;
    if (!tree_) CreateQuadTree();
    std::vector<const CYqQuadTreeNode*> nodes;
    tree_->Search(x, y, x, y, nodes);
    for (const CYqQuadTreeNode* node : nodes) {
        for (void* item : node->items) {
            const auto t = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(item)) - 1;
            if (t >= m_aTri.size()) continue;
            const CChangNode* a = Node(m_aTri[t].m_nNode[0]);
            const CChangNode* b = Node(m_aTri[t].m_nNode[1]);
            const CChangNode* c = Node(m_aTri[t].m_nNode[2]);
            if (!a || !b || !c) continue;
            // Twice the signed area, used to turn the sub-areas below into weights. For corners
            // (0,0), (4,0), (0,4) and the point (1,1), det is 16 and the weights are 0.5, 0.25 and
            // 0.25. Dividing by the signed value makes either winding work, and a triangle of no
            // area is skipped.
            const double det = (double(b->x()) - a->x()) * (double(c->y()) - a->y()) -
                               (double(c->x()) - a->x()) * (double(b->y()) - a->y());
            if (det == 0) continue;
            const double l1 = ((double(b->x()) - x) * (double(c->y()) - y) - (double(c->x()) - x) * (double(b->y()) - y)) / det;
            const double l2 = ((double(c->x()) - x) * (double(a->y()) - y) - (double(a->x()) - x) * (double(c->y()) - y)) / det;
            const double l3 = 1 - l1 - l2;
            // The small negative limit lets a point on a shared side pass despite rounding, so it
            // does not fall between two triangles. The first match wins.
            const double tol = -1e-9;
            if (l1 < tol || l2 < tol || l3 < tol) continue;
            for (int k = 0; k < CChangNode::kSize; ++k)
                out[k] = static_cast<float>(l1 * a->m_fData[k] + l2 * b->m_fData[k] + l3 * c->m_fData[k]);
            // The position slots are overwritten with the query point, so they carry no
            // interpolation error.
            out[0] = x;
            out[1] = y;
            return 1;
        }
    }
    return 0;
}

// The range is that of the value chosen by m_nSelect, not of the z coordinate. It is also stored
// in the members that Draw takes its bands from. Without nodes it returns 0 and changes neither
// the arguments nor the members.
int CChang::GetMinMaxZ(float& min, float& max) {
    if (m_aNode.empty()) return 0;
    min = std::numeric_limits<float>::max();
    max = std::numeric_limits<float>::lowest();
    for (const auto& n : m_aNode) {
        min = std::min(min, n.Value(m_nSelect));
        max = std::max(max, n.Value(m_nSelect));
    }
    m_fMin = min;
    m_fMax = max;
    return 1;
}

namespace {

// Visits the level segments of every triangle; levels at the multiples of
// interval within each triangle's value range (at most 10 000 per
// triangle).
template <class Visit>
void ForEachLevelSegment(const CChang& field, double interval, double zFactor, Visit&& visit) {
    for (const auto& tri : field.m_aTri) {
        V3 v[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int n = tri.m_nNode[k];
            if (n < 1 || static_cast<std::size_t>(n) > field.m_aNode.size()) {
                ok = false;
                break;
            }
            const CChangNode& node = field.m_aNode[static_cast<std::size_t>(n - 1)];
            v[k] = {node.x(), node.y(), node.z() * zFactor, node.Value(field.m_nSelect)};
        }
        if (!ok) continue;
        const double lo = std::min({v[0].f, v[1].f, v[2].f}), hi = std::max({v[0].f, v[1].f, v[2].f});
        if (!std::isfinite(lo) || !std::isfinite(hi)) continue;
        // With interval 5 and values from 3 to 17, first is 1 and last is 3, giving levels 5, 10
        // and 15. Counting in whole steps avoids the drift of adding the interval repeatedly, and
        // the same k gives the same double in every triangle, which lets callers use the level as
        // a map key.
        const double first = std::ceil(lo / interval), last = std::floor(hi / interval);
        // A triangle spanning too many levels is left out whole, not drawn in part.
        if (last - first > 10000) continue;
        for (double k = first; k <= last; ++k) {
            V3 p, q;
            if (LevelSegment(v, k * interval, p, q)) visit(k * interval, p, q);
        }
    }
}

// The longest segment found so far for one level, where its label goes. The starting length of -1
// lets even a segment of zero length replace it.
struct LabelSpot {
    double length = -1;
    V3 p{}, q{};
};

}  // namespace

// Draws contour lines in plan and returns 1 even if no level was crossed. The negated test also
// turns away a NaN interval. Labels wait until all triangles are visited, because only then is the
// longest segment of a level known.
int CChang::Trace(CBase_SGT& canvas, float interval, float scale) {
    if (!(interval > 0) || m_aTri.empty()) return 0;
    std::map<double, LabelSpot> labels;
    ForEachLevelSegment(*this, interval, 0.0, [&](double level, const V3& p, const V3& q) {
        canvas.Draw_Line(static_cast<float>(p.x * scale), static_cast<float>(p.y * scale),
                         static_cast<float>(q.x * scale), static_cast<float>(q.y * scale));
        auto& spot = labels[level];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (len > spot.length) spot = {len, p, q};
    });
    if (m_fLabelHeight > 0) {
        for (const auto& [level, spot] : labels)
            canvas.Draw_Text_Along_Line_Exact(static_cast<float>(spot.p.x * scale), static_cast<float>(spot.p.y * scale),
                                              static_cast<float>(spot.q.x * scale), static_cast<float>(spot.q.y * scale),
                                              0.5f, 0, winport::Format("%g", level), m_fLabelHeight * scale, 0.0f);
    }
    return 1;
}

int CChang::Trace3D(CDXF_3D& canvas, float interval, float scale) {
    if (!(interval > 0) || m_aTri.empty()) return 0;
    std::map<double, LabelSpot> labels;
    // Heights are stretched by m_fVertFactor here, but the label spot is still chosen by length in
    // plan, so the factor does not move labels between segments.
    ForEachLevelSegment(*this, interval, m_fVertFactor, [&](double level, const V3& p, const V3& q) {
        canvas.Draw_Line(static_cast<float>(p.x * scale), static_cast<float>(p.y * scale), static_cast<float>(p.z * scale),
                         static_cast<float>(q.x * scale), static_cast<float>(q.y * scale), static_cast<float>(q.z * scale));
        auto& spot = labels[level];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (len > spot.length) spot = {len, p, q};
    });
    if (m_fLabelHeight > 0) {
        for (const auto& [level, spot] : labels)
            canvas.Draw_Text(static_cast<float>((spot.p.x + spot.q.x) / 2 * scale),
                             static_cast<float>((spot.p.y + spot.q.y) / 2 * scale),
                             static_cast<float>((spot.p.z + spot.q.z) / 2 * scale), m_fLabelHeight * scale, 0.0f,
                             winport::Format("%g", level));
    }
    return 1;
}

// Draws band limits as lines, or the bands as coloured solids when filled is set. The scale is
// applied before the offset.
int CChang::Draw(DXF& canvas, float dx, float dy, float dz, float scale, int filled) const {
    double levels[kBands - 1];
    // Level k lies (k + 1) / kBands of the way from minimum to maximum, so kBands bands have
    // kBands - 1 inner limits.
    for (int k = 0; k < kBands - 1; ++k) levels[k] = m_fMin + (double(m_fMax) - m_fMin) * (k + 1) / kBands;
    auto place = [&](const V3& p) {
        return CFPoint{static_cast<float>(p.x * scale + dx), static_cast<float>(p.y * scale + dy),
                       static_cast<float>(p.z * scale + dz)};
    };
    for (const auto& tri : m_aTri) {
        std::vector<V3> poly;
        for (int k = 0; k < 3; ++k) {
            const CChangNode* n = Node(tri.m_nNode[k]);
            if (!n) break;
            poly.push_back({n->x(), n->y(), n->z(), n->Value(m_nSelect)});
        }
        if (poly.size() != 3) continue;
        if (!filled) {
            for (double level : levels) {
                V3 p, q;
                const V3 v[3] = {poly[0], poly[1], poly[2]};
                if (!LevelSegment(v, level, p, q)) continue;
                const CFPoint a = place(p), b = place(q);
                canvas.Write_Line(a.x, a.y, a.z, b.x, b.y, b.z, 1.0f, "0", "BYLAYER", "BYLAYER");
            }
            continue;
        }
        // Band k holds the values between level k − 1 and level k; a field
        // without a range is one band.
        const int bands = m_fMax > m_fMin ? kBands : 1;
        for (int band = 0; band < bands; ++band) {
            std::vector<V3> part = poly;
            // The lowest band has no lower cut and the highest no upper cut, so values outside the
            // stored range still get a colour.
            if (band > 0) part = ClipByLevel(part, levels[band - 1], true);
            if (band < bands - 1 && part.size() >= 3) part = ClipByLevel(part, levels[band], false);
            if (part.size() < 3) continue;
            const std::string color = std::to_string(kBandColor[band]);
            // Fan of quads and triangles as solids (corner order 0, 1, 3, 2).
            for (std::size_t i = 1; i + 1 < part.size(); i += 2) {
                const bool quad = i + 2 < part.size();
                const CFPoint a = place(part[0]), b = place(part[i]), c = place(part[i + 1]);
                const CFPoint d = quad ? place(part[i + 2]) : c;
                const float xyz[12] = {a.x, a.y, a.z, b.x, b.y, b.z, d.x, d.y, d.z, c.x, c.y, c.z};
                canvas.Write_Solid(xyz, "0", color, "BYLAYER");
            }
        }
    }
    return 1;
}

// Builds the whole record in memory and writes it in one go, with numbers in the machine's own
// byte order. The order of fields must match what LoadData reads.
int CChang::SaveData(std::FILE* f) const {
    if (!f) return 0;
    std::string out(kMagic, 8);
    const std::int32_t head[2] = {m_nSelect, m_nFlag};
    const float settings[5] = {m_fMax, m_fMin, m_fSetting, m_fVertFactor, m_fLabelHeight};
    PutBytes(out, head, sizeof head);
    PutBytes(out, settings, sizeof settings);
    const auto nodes = static_cast<std::uint32_t>(m_aNode.size());
    PutBytes(out, &nodes, 4);
    for (const auto& n : m_aNode) PutBytes(out, n.m_fData, sizeof n.m_fData);
    const auto tris = static_cast<std::uint32_t>(m_aTri.size());
    PutBytes(out, &tris, 4);
    for (const auto& t : m_aTri) {
        const std::int32_t idx[3] = {t.m_nNode[0], t.m_nNode[1], t.m_nNode[2]};
        PutBytes(out, idx, sizeof idx);
        PutBytes(out, t.m_fValue, sizeof t.m_fValue);
    }
    return std::fwrite(out.data(), 1, out.size(), f) == out.size() ? 1 : 0;
}

int CChang::LoadData(std::FILE* f) {
    if (!f) return 0;
    // Measures the bytes left from the current position, so the record may sit inside a larger
    // file, but the stream must be seekable.
    const long start = std::ftell(f);
    if (start < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(f);
    std::fseek(f, start, SEEK_SET);
    if (end < start) return 0;
    std::size_t left = static_cast<std::size_t>(end - start);
    auto read = [&](void* p, std::size_t n) {
        if (n > left || std::fread(p, 1, n, f) != n) return false;
        left -= n;
        return true;
    };
    char magic[8];
    std::int32_t head[2];
    float settings[5];
    std::uint32_t nodes = 0, tris = 0;
    if (!read(magic, 8) || std::memcmp(magic, kMagic, 8) != 0 || !read(head, sizeof head) ||
        !read(settings, sizeof settings) || !read(&nodes, 4))
        return 0;
    constexpr std::size_t kNodeBytes = sizeof(CChangNode::m_fData);
    // The count is checked against the bytes left before memory is reserved, so a damaged count
    // cannot ask for a huge array. Dividing instead of multiplying keeps the check from
    // overflowing.
    if (nodes > left / kNodeBytes) return 0;
    std::vector<CChangNode> aNode(nodes);
    for (auto& n : aNode)
        if (!read(n.m_fData, kNodeBytes)) return 0;
    if (!read(&tris, 4) || tris > left / 24) return 0;
    std::vector<CChangTri> aTri(tris);
    for (auto& t : aTri) {
        std::int32_t idx[3];
        if (!read(idx, sizeof idx) || !read(t.m_fValue, sizeof t.m_fValue)) return 0;
        for (int k = 0; k < 3; ++k) {
            // Indices are one-based, so 0 is refused and the node count itself is allowed.
            if (idx[k] < 1 || static_cast<std::uint32_t>(idx[k]) > nodes) return 0;
            t.m_nNode[k] = idx[k];
        }
    }
    // Members change only once everything has been read and checked, so a failed load leaves the
    // old mesh in place. The tree is dropped because it indexes the old triangles.
    m_nSelect = head[0];
    m_nFlag = head[1];
    m_fMax = settings[0];
    m_fMin = settings[1];
    m_fSetting = settings[2];
    m_fVertFactor = settings[3];
    m_fLabelHeight = settings[4];
    m_aNode = std::move(aNode);
    m_aTri = std::move(aTri);
    tree_.reset();
    return 1;
}
