/*
 * Keeps a closed region as a ring of edges, answers geometric questions about it and stores it as
 * text. The start points and start restraints of the edges are the primary data; Relink derives
 * the ends, numbers, owner pointers and corner count from them, and must run after any change to
 * the edges. Area, centroid and point tests convert the ring to domain edges on each call, so they
 * need no cache. Loading builds a separate region and replaces this one only when everything has
 * been read and agrees.
 */
#include "yxbgeom/yxb_quyu.h"

#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/load_fault.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>

#include "yxbgeom/yxb_record_lines.h"

// Copies a shared unit triangle, so the default shape is worked out only once.
CYxbQuYu::CYxbQuYu() : CYxbQuYu(UnitTriangle()) {}

// Builds the shared triangle itself. The default constructor cannot serve here, as it would call
// UnitTriangle again while its static is still being initialised.
CYxbQuYu::CYxbQuYu(Formatted) {
    m_ZuoBiao.SetDefault();
    SetDefault();
}

const CYxbQuYu& CYxbQuYu::UnitTriangle() {
    static const CYxbQuYu unit{Formatted{}};
    return unit;
}

// A copy takes the coordinate input with the edges: the region block
// writes both, so a copied region saves the lines of its source.
CYxbQuYu::CYxbQuYu(const CYxbQuYu& other)
    : m_nNo(other.m_nNo),
      m_nDomainNo(other.m_nDomainNo),
      m_nMemberNo(other.m_nMemberNo),
      m_nCornerCount(other.m_nCornerCount),
      m_aBian(other.m_aBian),
      m_ZuoBiao(other.m_ZuoBiao) {
    // The copied edges still point to the source region, so they must be given this one as owner.
    Relink();
}

CYxbQuYu& CYxbQuYu::operator=(const CYxbQuYu& other) {
    if (this == &other) return *this;
    m_nNo = other.m_nNo;
    m_nDomainNo = other.m_nDomainNo;
    m_nMemberNo = other.m_nMemberNo;
    m_nCornerCount = other.m_nCornerCount;
    m_aBian = other.m_aBian;
    m_ZuoBiao = other.m_ZuoBiao;
    Relink();
    return *this;
}

CYxbQuYu::CYxbQuYu(CYxbQuYu&& other) noexcept
    : m_nNo(other.m_nNo),
      m_nDomainNo(other.m_nDomainNo),
      m_nMemberNo(other.m_nMemberNo),
      m_nCornerCount(other.m_nCornerCount),
      m_aBian(std::move(other.m_aBian)),
      m_ZuoBiao(other.m_ZuoBiao) {
    // Moving the vector keeps the edges where they are, but their owner pointer still names the
    // source.
    Relink();
}

CYxbQuYu& CYxbQuYu::operator=(CYxbQuYu&& other) noexcept {
    if (this == &other) return *this;
    m_nNo = other.m_nNo;
    m_nDomainNo = other.m_nDomainNo;
    m_nMemberNo = other.m_nMemberNo;
    m_nCornerCount = other.m_nCornerCount;
    m_aBian = std::move(other.m_aBian);
    m_ZuoBiao = other.m_ZuoBiao;
    Relink();
    return *this;
}

// Only the starts are set; Relink closes the ring. The corners run counter-clockwise with an area
// of 0.5, as the area test in Check demands.
void CYxbQuYu::SetDefault() {
    m_nNo = m_nDomainNo = m_nMemberNo = -1;
    m_nCornerCount = 3;
    m_aBian.assign(3, CYxbBian());
    m_aBian[0].m_ptStart = CFPoint(0, 0);
    m_aBian[1].m_ptStart = CFPoint(1, 0);
    m_aBian[2].m_ptStart = CFPoint(1, 1);
    Relink();
    // Comes after Relink, so that the coordinate input is taken from finished edges.
    m_ZuoBiao.FromQuYu(*this);
}

void CYxbQuYu::SetCornerCount() {
    // Here the count leads and the edges follow, and a negative one changes nothing. Added edges
    // have default starts that the caller still has to fill.
    if (m_nCornerCount < 0) return;
    m_aBian.resize(static_cast<std::size_t>(m_nCornerCount));
    Relink();
}

void CYxbQuYu::Relink() {
    m_nCornerCount = static_cast<int>(m_aBian.size());
    for (std::size_t i = 0; i < m_aBian.size(); ++i) {
        CYxbBian& e = m_aBian[i];
        // The last edge wraps to the first: with 3 edges, edge 2 ends where edge (2 + 1) % 3 = 0
        // starts. An empty ring never enters the loop, so there is no division by zero.
        const CYxbBian& next = m_aBian[(i + 1) % m_aBian.size()];
        e.m_pQuYu = this;
        e.m_nNo = static_cast<int>(i);
        e.m_ptEnd = next.m_ptStart;
        e.m_nEndRestraint = next.m_nStartRestraint;
        // Runs last, when both ends and the restraints of the edge are in place.
        e.Update();
    }
}

int CYxbQuYu::RebuildFromZuoBiao() { return m_ZuoBiao.BuildQuYu(*this); }

// Edge 0 has the last edge as predecessor; an index outside the ring gives null. The pointer is
// lost once the edge list is resized.
CYxbBian* CYxbQuYu::GetPrevBian(int i) {
    const int n = static_cast<int>(m_aBian.size());
    if (i < 0 || i >= n) return nullptr;
    return &m_aBian[static_cast<std::size_t>(i == 0 ? n - 1 : i - 1)];
}

void CYxbQuYu::ToRegion(CFRegion& region) const {
    region.shoots.resize(m_aBian.size());
    for (std::size_t i = 0; i < m_aBian.size(); ++i) m_aBian[i].GetShoot(&region.shoots[i]);
}

std::vector<CDomainEdge> CYxbQuYu::DomainEdges() const {
    CFRegion region;
    ToRegion(region);
    std::vector<CDomainEdge> edges;
    region.ChangeToEdge(edges);
    return edges;
}

double CYxbQuYu::SignedArea() const {
    const std::vector<CDomainEdge> edges = DomainEdges();
    return CPointInDomain::Get_Area(static_cast<int>(edges.size()), edges.data());
}

int CYxbQuYu::GetCentroid(float* x, float* y) const {
    if (m_aBian.empty()) return 0;
    double cx = 0, cy = 0;
    const std::vector<CDomainEdge> edges = DomainEdges();
    const int n = static_cast<int>(edges.size());
    // A region with too little area, or one entered clockwise, whose area is negative, takes the
    // mean of its corners instead. Corners (0,0), (1,0) and (2,0) give (1,0).
    if (CPointInDomain::Get_Area(n, edges.data()) > 0.0001) {
        CPointInDomain::Get_Centroid(n, edges.data(), cx, cy);
    } else {
        for (const CYxbBian& e : m_aBian) {
            cx += e.m_ptStart.x;
            cy += e.m_ptStart.y;
        }
        cx /= static_cast<double>(m_aBian.size());
        cy /= static_cast<double>(m_aBian.size());
    }
    if (x) *x = static_cast<float>(cx);
    if (y) *y = static_cast<float>(cy);
    return 1;
}

int CYxbQuYu::IsPointIn(const CFPoint& point, int strict) const {
    const std::vector<CDomainEdge> edges = DomainEdges();
    if (!CPointInDomain::Point_In_Domain(static_cast<int>(edges.size()), edges.data(), point.x, point.y, 0.00001))
        return 0;
    if (strict) {
        // A strict test also refuses points on the boundary, within the same tolerance of 0.00001.
        for (const CYxbBian& e : m_aBian)
            if (e.IsPointOn(point, 0, 0.00001f)) return 0;
    }
    return 1;
}

int CYxbQuYu::IsCrossedBy(const CYxbBian& edge) const {
    CFRegion region;
    ToRegion(region);
    CFShape shape;
    edge.GetShape(&shape);
    // Only the return value is used; the points merely satisfy the call.
    CFPoint points[2];
    return region.Intersect(shape, points, 2);
}

int CYxbQuYu::ContainsBian(const CYxbBian& edge, int strict) const {
    if (!IsPointIn(edge.m_ptStart, strict) || !IsPointIn(edge.m_ptEnd, strict)) return 0;
    // Both ends can lie inside a concave region while the edge leaves it in between, so points
    // along the edge are tested too. The values 0.001 and 0.999 look just beside the ends, where
    // an edge may leave straight from a corner.
    static constexpr float kSamples[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.001f, 0.999f};
    for (const float t : kSamples) {
        CFPoint p;
        edge.GetPoint(t, &p);
        if (!IsPointIn(p, strict)) return 0;
    }
    return 1;
}

// Asks about crossing edges only: a region lying wholly within this one gives 0, and ContainsQuYu
// answers that case.
int CYxbQuYu::IsCrossedByQuYu(const CYxbQuYu& other) const {
    for (const CYxbBian& e : other.m_aBian)
        if (IsCrossedBy(e)) return 1;
    return 0;
}

int CYxbQuYu::ContainsQuYu(const CYxbQuYu& other, int strict) const {
    for (const CYxbBian& e : other.m_aBian)
        if (!ContainsBian(e, strict)) return 0;
    return 1;
}

// Tests the single edges, then pairs of edges, then the area, and stops at the first failure.
// `name` goes into the messages to tell the user which region is meant.
int CYxbQuYu::Check(const std::string& name) const {
    for (const CYxbBian& e : m_aBian)
        if (!e.Check(name)) return 0;
    const std::size_t n = m_aBian.size();
    for (std::size_t j = 0; j < n; ++j) {
        // Neighbours share a corner and would always meet, so k starts two further on. With 4
        // edges only the pairs 0 and 2, and 1 and 3 are tested.
        for (std::size_t k = j + 2; k < n; ++k) {
            if (j == 0 && k == n - 1) continue;  // adjacent through the closing corner
            if (m_aBian[j].Intersects(m_aBian[k])) {
                JS_ERROR_CODE = 301;
                tell_error1(301, "%s",
                            calcframe::FormatTyped("%s中边%d与边%d相交!", name, static_cast<int>(j + 1),
                                                   static_cast<int>(k + 1)));
                return 0;
            }
        }
    }
    // The area is signed, so this also refuses a clockwise ring: a unit square entered that way
    // gives -1.
    if (SignedArea() <= 0.0001) {
        JS_ERROR_CODE = 301;
        tell_error1(301, "%s", calcframe::FormatTyped("%s中面积太小或者没有逆时针输入各边", name));
        return 0;
    }
    return 1;
}

int CYxbQuYu::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    // A relinked copy: the corner count and every edge's end as the edges
    // hold them, so that the reader finds the copies alike.
    const CYxbQuYu linked(*this);
    file->Printf("%d,%d\n", linked.m_nNo, linked.m_nCornerCount);
    for (const CYxbBian& e : linked.m_aBian) e.SaveData(file);
    return linked.m_ZuoBiao.SaveData(file);
}

namespace {

bool IsFinite(const CFPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Where an edge's copy of the next edge's start differs from it: the text
// naming both lines, else empty. A copy that is not finite is left to the
// reader's watch, which names its own line.
std::string CornerCopyFault(const CYxbBian& edge, const CYxbBianLines& lines, const CYxbBian& next,
                            const CYxbBianLines& nextLines) {
    const CFPoint& a = edge.m_ptEnd;
    const CFPoint& b = next.m_ptStart;
    // NaN differs from everything, itself included, so without this test it would be reported as a
    // corner mismatch.
    if (!IsFinite(a) || !IsFinite(b)) return {};
    if (a.x != b.x || a.y != b.y || a.z != b.z)
        return calcframe::FormatTyped("第%d行的边终点与第%d行的下一条边的起点不同", static_cast<int>(lines.end),
                                      static_cast<int>(nextLines.start));
    if (edge.m_nEndRestraint != next.m_nStartRestraint)
        return calcframe::FormatTyped("第%d行的边终点约束与第%d行的下一条边的起点约束不同",
                                      static_cast<int>(lines.restraints), static_cast<int>(nextLines.restraints));
    return {};
}

}  // namespace

int CYxbQuYu::LoadData(calcframe::TextFile* file, std::string* fault) {
    std::string line;
    if (!ReadRecordLine(file, line)) return 0;
    // All reading goes into this copy, so every failure below leaves the present region as it was.
    CYxbQuYu read(*this);
    int count = 0;
    // Both numbers must be there, since the count decides how many edge lines follow.
    if (calcframe::vsscanf(line, "%d,%d", &read.m_nNo, &count) < 2) return 0;
    // Each edge takes four lines of at least two bytes.
    constexpr std::size_t kMinEdgeBytes = 8;
    // With 30 bytes left at most 30 / 8 = 3 edges are accepted, so a damaged count cannot cause a
    // huge resize.
    const std::size_t most = file->BytesLeft() / kMinEdgeBytes;
    if (count < 0 || static_cast<std::size_t>(count) > most) {
        if (fault) *fault = calcframe::CountOutOfRangeText(*file, count, 0, static_cast<long long>(most));
        return 0;
    }
    read.m_aBian.resize(static_cast<std::size_t>(count));
    std::vector<CYxbBianLines> lines(read.m_aBian.size());
    // All edges are read before any is compared, because each is checked against the next and the
    // last against the first. The line numbers are kept for the message.
    for (std::size_t i = 0; i < read.m_aBian.size(); ++i)
        if (!read.m_aBian[i].LoadData(file, &lines[i])) return 0;
    for (std::size_t i = 0; i < read.m_aBian.size(); ++i) {
        const std::size_t next = (i + 1) % read.m_aBian.size();
        const std::string copy = CornerCopyFault(read.m_aBian[i], lines[i], read.m_aBian[next], lines[next]);
        if (copy.empty()) continue;
        if (fault) *fault = copy;
        return 0;
    }
    if (!read.m_ZuoBiao.LoadData(file)) return 0;
    // Must follow the corner comparison: Relink overwrites each end with the next start and would
    // hide a difference in the file. It also sets the corner count from the edges read.
    read.Relink();
    *this = std::move(read);
    return 1;
}
