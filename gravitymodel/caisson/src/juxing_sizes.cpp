// The rectangular caisson's construction, derived cell sizes and size
// queries.

#include <algorithm>
#include <cmath>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

// Holds the rectangular caisson's measurements and derives cell sizes, wall positions, thicknesses
// and spans from them. The constructor sets the wall thicknesses before it divides the remaining
// width and length among the cells, because both divisions read them. The queries work from the
// stored cell sizes and do not recompute them. After a change of wall, toe or cell count, CalHQB,
// CalZQB and SetOpenSegments have to run again before the results agree.
const std::array<std::string, 5> G_strGRQWJGType = {"方块", "扶壁", "沉箱", "圆筒", "现浇混凝土或浆砌石码头"};

namespace {
constexpr int kDefaultOpenSizes = 10;
}  // namespace

CGRQWChenXiang_JuXing::CGRQWChenXiang_JuXing() {
    m_ToeH.m_Len = 0.0;
    // CalHQB overwrites the first m_nHQ entries; this value stays in the slots past them.
    m_HQB.fill(3.95);
    m_ZGB_T.fill(0.2);
    SetDefaultSize();
    CalHQB();
    CalZQB();
    SetOpenSegments();
    m_bTLSame = 1;
}

// Leaves m_HQB and m_ZQB as they were, so the caller has to recompute the cells afterwards, as the
// constructor does.
void CGRQWChenXiang_JuXing::SetDefaultSize() {
    m_tDB = 0.7;
    m_tQB = 0.4;
    m_tHB = 0.35;
    m_tCB = 0.35;
    m_tZGB = 0.2;
    m_tHGB = 0.2;
    m_ToeH.m_Len = 0.0;
    m_JQJ_SX = 0.2;
    m_JQJ_DBB = 0.6;
    m_JQJ_DBH = 0.4;
    m_OpenSizes.assign(kDefaultOpenSizes, CGRQWCXOpen{});
}

void CGRQWChenXiang_JuXing::SetOpenSegments() {
    m_OpensQB.SegmentCount = m_nZQ;
    // A row of m_nZQ cells has m_nZQ - 1 partitions between them, each crossing m_nHQ cells. With
    // m_nZQ = 4 and m_nHQ = 3 this loop fills 3 entries with 3 segments, and the next fills 2
    // entries with 4.
    for (int k = 0; k < std::min(m_nZQ - 1, kMaxCells); ++k) m_OpensHGQ[static_cast<std::size_t>(k)].SegmentCount = m_nHQ;
    for (int k = 0; k < std::min(m_nHQ - 1, kMaxCells); ++k) m_OpensZGQ[static_cast<std::size_t>(k)].SegmentCount = m_nZQ;
}

// An index outside the table gives the common thickness, so a loop over the cells may also ask for
// the partition after its last cell.
double CGRQWChenXiang_JuXing::GetT_ZGB(int k) const {
    if (m_bZGBVary && k >= 0 && k < kMaxCells) return m_ZGB_T[static_cast<std::size_t>(k)];
    return m_tZGB;
}

double CGRQWChenXiang_JuXing::GetHQBAll() const {
    double partitions = 0;
    if (m_bZGBVary) {
        for (int k = 0; k < std::min(m_nHQ - 1, kMaxCells); ++k) partitions += m_ZGB_T[static_cast<std::size_t>(k)];
    } else {
        partitions = (m_nHQ - 1) * m_tZGB;
    }
    // With m_B = 10, walls of 0.4 and 0.35, three cells and 0.2 partitions, 10 - 0.75 - 0.4 leaves
    // 8.85 for the cells when there are no toes.
    double all = m_B - m_tQB - m_tHB - partitions;
    if (m_ToeQ.IsHave()) all -= m_ToeQ.m_Len;
    if (m_ToeH.IsHave()) all -= m_ToeH.m_Len;
    return all;
}

void CGRQWChenXiang_JuXing::CalHQB() {
    if (m_nHQ <= 0) return;
    const double width = GetHQBAll() / m_nHQ;
    for (int i = 0; i < std::min(m_nHQ, kMaxCells); ++i) m_HQB[static_cast<std::size_t>(i)] = width;
}

// Gives the last cell whatever the others leave, so the sum matches GetHQBAll again: of 8.85, two
// cells of 3.0 leave 2.85. The result is negative if the others already exceed the total.
void CGRQWChenXiang_JuXing::CalLastHQB() {
    if (m_nHQ <= 0 || m_nHQ > kMaxCells) return;
    double others = 0;
    for (int i = 0; i < m_nHQ - 1; ++i) others += m_HQB[static_cast<std::size_t>(i)];
    m_HQB[static_cast<std::size_t>(m_nHQ - 1)] = GetHQBAll() - others;
}

// End 0 is the left end and end 1 the right; an end without a chamber takes no length.
double CGRQWChenXiang_JuXing::GetDLQ_size3(int end) const {
    if ((end == 0 && m_bDLQLeft) || (end == 1 && m_bDLQRight)) return m_DLQ[2];
    return 0;
}

double CGRQWChenXiang_JuXing::GetZQLAll() const {
    return m_L - 2 * m_tCB - GetDLQ_size3(0) - GetDLQ_size3(1) - (m_nZQ - 1) * m_tHGB;
}

// For m_L = 20, four cells, 0.35 end walls, 0.2 partitions and no chambers, 18.7 is left and each
// cell gets 4.675.
void CGRQWChenXiang_JuXing::CalZQB() {
    if (m_nZQ <= 0) return;
    m_ZQB = GetZQLAll() / m_nZQ;
}

double CGRQWChenXiang_JuXing::GetLBX() const { return FrontX - (m_ToeQ.IsHave() ? m_ToeQ.m_Len : 0.0); }

double CGRQWChenXiang_JuXing::GetBTop() const {
    // Both toe lengths come off even for a toe of zero heights.
    double b = m_B - m_ToeQ.m_Len - m_ToeH.m_Len;
    if (m_bNT_QB) b += m_NT_QB.Width;
    if (m_bNT_HB) b += m_NT_HB.Width;
    return b;
}

void CGRQWChenXiang_JuXing::Get_DBBZ_WZ(double& a, double& b) {
    a = m_tQB + m_JQJ_DBB;
    b = m_tDB;
}

double CGRQWChenXiang_JuXing::Get_RBX_NoBack() const {
    const double right = std::max(Corners[1].x, Corners[3].x);
    const double corbel = (m_bNT_HB && m_NT_HB.IsHave()) ? m_NT_HB.Width : 0.0;
    const double toe = m_ToeH.IsHave() ? m_ToeH.m_Len : 0.0;
    // Corbel and toe project from the same wall face, so the larger one is taken off, not their
    // sum.
    return right - std::max(corbel, toe);
}

// Distance to the far side of cell number `count`, which is where the next wall begins. Lengthwise
// it starts from the left end and includes that end's chamber; crosswise it starts at the front
// wall's outer face, without the toe. Two cells of 2.95 behind a 0.4 wall with a 0.2 partition
// give 6.5.
double CGRQWChenXiang_JuXing::GetWallXPos(int along, int count) const {
    double pos = 0;
    if (along != 0) {
        pos = GetDLQ_size3(0);
        for (int i = 0; i < count; ++i) pos += (i == 0 ? m_tCB : m_tHGB) + m_ZQB;
        return pos;
    }
    for (int i = 0; i < std::min(count, kMaxCells); ++i)
        pos += (i == 0 ? m_tQB : GetT_ZGB(i - 1)) + m_HQB[static_cast<std::size_t>(i)];
    return pos;
}

namespace {

// Abscissa where a face crosses the level `depth` below the top: the face
// runs from the corbel tip at the top (x = −w) down to its end height, to the
// wall at its root height and down the wall. Offsets grow away from the wall;
// a face not crossed gives 0.
float FaceOffset(const CGRQWNiuTui* corbel, float depth, float height) {
    // Without a corbel all four offsets are 0, so the caller can add the result unconditionally.
    const float w = corbel ? static_cast<float>(corbel->Width) : 0.f;
    const float e = corbel ? static_cast<float>(corbel->EndHeight) : 0.f;
    const float r = corbel ? static_cast<float>(corbel->RootHeight) : 0.f;
    const float xs[4] = {w, w, 0.f, 0.f};
    const float ys[4] = {0.f, e, r, height};
    constexpr float tol = 1e-5f;
    for (int i = 0; i < 3; ++i) {
        const float y0 = ys[i], y1 = ys[i + 1];
        if (depth < std::min(y0, y1) - tol || depth > std::max(y0, y1) + tol) continue;
        // A level segment has no slope to interpolate, and dividing by its height would fail; the
        // wider end counts.
        if (std::fabs(y1 - y0) < tol) return std::max(xs[i], xs[i + 1]);
        // For width 0.6, end height 0.3 and root height 0.9, depth 0.6 is halfway down the slope
        // and gives 0.3.
        return xs[i] + (xs[i + 1] - xs[i]) * (depth - y0) / (y1 - y0);
    }
    return 0.f;
}

}  // namespace

double CGRQWChenXiang_JuXing::GetThickness(MT_CX_JIEGOU part, const double* depth, int k) const {
    // The last partition has index m_nHQ - 2; any other index falls back to the first.
    if (k < 0 || k > m_nHQ - 2) k = 0;
    double plain = 0;
    switch (part) {
        case CX_DiBan: plain = m_tDB; break;
        case CX_QianBi: plain = m_tQB; break;
        case CX_CeBi: plain = m_tCB; break;
        case CX_HouBi: plain = m_tHB; break;
        case CX_HengGe: plain = m_tHGB; break;
        case CX_ZongGe: plain = GetT_ZGB(k); break;
    }
    // The plain thickness also answers a null depth and a depth outside the caisson's height.
    if (!depth || part == CX_DiBan || *depth < 0 || *depth > m_H) return plain;
    const bool along = part == CX_QianBi || part == CX_HouBi || part == CX_ZongGe;
    const CGRQWNiuTui* inner = (along ? m_bNT_ZGQ : m_bNT_HGQ) ? &m_NTInner : nullptr;
    const CGRQWNiuTui* face1 = inner;
    // The front and back walls carry their own corbel on the outer face, while the inner corbel
    // stays on the cell side.
    if (part == CX_QianBi) face1 = m_bNT_QB ? &m_NT_QB : nullptr;
    if (part == CX_HouBi) face1 = m_bNT_HB ? &m_NT_HB : nullptr;
    const float d = static_cast<float>(*depth);
    const float h = static_cast<float>(m_H);
    return static_cast<double>(static_cast<float>(plain) + FaceOffset(face1, d, h) + FaceOffset(inner, d, h));
}

double CGRQWChenXiang_JuXing::GetLmin(MT_CX_JIEGOU part) const {
    if (part == CX_DiBan || part == CX_CeBi || part == CX_HengGe) {
        const int n = std::clamp(m_nHQ, 1, kMaxCells);
        double least = 0;
        for (int i = 0; i < n; ++i) {
            // Spans run between wall centres. Cells of 2.95 with walls 0.4, 0.2, 0.2 and 0.35 give
            // 3.25, 3.15 and 3.225, so 3.15 is returned.
            const double before = i == 0 ? m_tQB : GetT_ZGB(i - 1);
            const double after = i == n - 1 ? m_tHB : GetT_ZGB(i);
            const double span = m_HQB[static_cast<std::size_t>(i)] + (before + after) / 2;
            if (i == 0 || span < least) least = span;
        }
        return least;
    }
    if (m_nZQ <= 1) return m_ZQB + m_tCB;
    // An end cell adds half of each neighbouring wall and an inner cell a whole partition; the
    // inner min picks the smaller of the two.
    return m_ZQB + (m_tHGB + std::min(m_tCB, m_tHGB)) / 2;
}

bool CGRQWChenXiang_JuXing::ZGBSame() const {
    if (!m_bTLSame) return false;
    const int n = std::clamp(m_nHQ, 1, kMaxCells);
    if (m_bZGBVary)
        for (int k = 1; k < n - 1; ++k)
            if (std::fabs(m_ZGB_T[static_cast<std::size_t>(k)] - m_ZGB_T[0]) > kTol) return false;
    for (int i = 1; i < n; ++i)
        if (std::fabs(m_HQB[static_cast<std::size_t>(i)] - m_HQB[0]) > kTol) return false;
    // The outer walls are compared exactly, unlike the sizes above; the default 0.4 and 0.35 give
    // false.
    return m_tQB == m_tHB;
}

// The pointers handed out refer to this object's own members, so writing through them changes the
// caisson and they must not outlive it. A null corbel means that face has none.
void CGRQWChenXiang_JuXing::ToJieMianData(MT_CX_JIEGOU part, int frontSide, CGRQWNiuTui* corbels[2],
                                          CGRQWToe*& toe, int& toeSide) {
    corbels[0] = corbels[1] = nullptr;
    toe = nullptr;
    toeSide = 0;
    CGRQWNiuTui* alongInner = m_bNT_ZGQ ? &m_NTInner : nullptr;
    CGRQWNiuTui* acrossInner = m_bNT_HGQ ? &m_NTInner : nullptr;
    switch (part) {
        case CX_QianBi:
            corbels[0] = m_bNT_QB ? &m_NT_QB : nullptr;
            corbels[1] = alongInner;
            toe = &m_ToeQ;
            toeSide = 1;
            break;
        case CX_CeBi:
            corbels[0] = acrossInner;
            toeSide = 2;
            break;
        case CX_HouBi:
            corbels[0] = alongInner;
            corbels[1] = m_bNT_HB ? &m_NT_HB : nullptr;
            toe = &m_ToeH;
            toeSide = 2;
            break;
        case CX_HengGe: corbels[0] = corbels[1] = acrossInner; break;
        case CX_ZongGe: corbels[0] = corbels[1] = alongInner; break;
        default: break;
    }
    // Seen from the other side, the front and back walls exchange their faces and the toe changes
    // side. Partitions have the same corbel on both faces and need no swap.
    if (frontSide == 0) {
        if (part == CX_QianBi || part == CX_HouBi) std::swap(corbels[0], corbels[1]);
        if (part == CX_QianBi) toeSide = 2;
        if (part == CX_HouBi || part == CX_CeBi) toeSide = 1;
    }
}

}  // namespace gravitymodel
