// The slab data object: defaults, copies, polygons, figure tabs and the
// input sketch.
#include "irregularslab/yxb_data.h"

#include <cmath>
#include <utility>

#include <calcframe/base_sgt.h>

namespace {

// The three tables are read with one index and must keep the same length and order. The fourth
// tab, for example, has kind 5 and group 1, and kind 5 makes SetContourValue show Mx.
constexpr const char* kYxbTabTitles[] = {"计算简图",   "垂直板边弯矩、跨中弯矩", "平行板边弯矩",
                                         "X方向的弯矩", "Y方向的弯矩",            "弹性位移"};
constexpr int kYxbTabKinds[] = {0, 1, 3, 5, 6, 7};
constexpr int kYxbTabGroups[] = {0, 0, 0, 1, 1, 1};

// Index `index` of a list of `count`, set to 0 when outside it; false for
// an empty list.
bool ClampSelection(int& index, std::size_t count) {
    if (count == 0) return false;
    if (index < 0 || static_cast<std::size_t>(index) >= count) index = 0;
    return true;
}

}  // namespace

CYxbData::CYxbData() {
    m_strCaption = "异形板";
    m_strFullName = "异形板计算";
    m_strModifyName = "异形板配筋修改";
    for (int i = 2; i <= 5; ++i) m_nFlag[i] = 0;
    m_nFlag[7] = 0;
    m_nFlag[8] = 1;
    SetDefault();
}

// Copy leaves the base part alone, so the base is copied separately here and in the assignment.
CYxbData::CYxbData(const CYxbData& other) : CToolData(other) { Copy(other); }

CYxbData& CYxbData::operator=(const CYxbData& other) {
    if (this != &other) {
        CToolData::operator=(other);
        Copy(other);
    }
    return *this;
}

// A named rvalue reference is an lvalue, so the base part is copied; Take then moves the regions
// and the loads.
CYxbData::CYxbData(CYxbData&& other) : CToolData(other) { Take(other); }

CYxbData& CYxbData::operator=(CYxbData&& other) {
    if (this != &other) {
        CToolData::operator=(other);
        Take(other);
    }
    return *this;
}

void CYxbData::Take(CYxbData& other) {
    // Copy has to come first: it sets the polygon count the loop runs to, and after the moves it
    // would read regions already emptied. The source keeps its other members.
    Copy(other);
    for (int i = 0; i < m_nPolygons && i < kMaxPolygons; ++i)
        m_QuYu[static_cast<std::size_t>(i)] = std::move(other.m_QuYu[static_cast<std::size_t>(i)]);
    m_HeZai = std::move(other.m_HeZai);
}

void FillYxbDescriptor(CYxbData* data) {
    if (!data) return;
    data->m_nFlag[0] = 1;
    data->m_strCode = "MYXB";
    data->m_strFullName = "异形板内力计算";
    data->m_strFileStem = "ZadeZuz_YXB";
    data->m_strCaption = "异形板内力计算";
}

// Resets the outline, sizes, input sketch and selection. The loads, the design parameters and the
// other two drawing sets stay as they are.
void CYxbData::SetDefault() {
    m_nOpenings = 0;
    m_nThickness = 120;
    m_fElementLength = 0.1f;
    m_nPolygons = 1;
    CYxbQuYu& boundary = m_QuYu[0];
    boundary.m_nNo = 0;
    boundary.m_nCornerCount = 4;
    boundary.m_aBian.assign(4, CYxbBian());
    // A square of 6 m with its lower left part cut off by the closing edge from (0, 6) to (3.4,
    // 0).
    const CFPoint corners[4] = {{3.4f, 0.0f}, {6.0f, 0.0f}, {6.0f, 6.0f}, {0.0f, 6.0f}};
    for (int i = 0; i < 4; ++i) {
        boundary.m_aBian[static_cast<std::size_t>(i)].m_ptStart = corners[i];
        // Simple support on all edges is enough for CheckRestraints: the corners (3.4, 0), (6, 0)
        // and (6, 6) are held and not collinear.
        boundary.m_aBian[static_cast<std::size_t>(i)].m_nEdgeRestraint = kYxbSimple;
    }
    // Only start points were given, so the edges are relinked before the coordinate input is taken
    // from the finished region.
    boundary.Relink();
    boundary.m_ZuoBiao.FromQuYu(boundary);

    CYxbDrawSet& s = m_InputSet;
    s.m_nOutline = 1;
    s.m_strOutlineColor = "3";
    s.m_nOpening = 1;
    s.m_strOpeningColor = "3";
    s.m_nEdge = s.m_nOutline;
    // Points into the same set, so it must not outlive that set; DrawSlab points it again before
    // each use.
    s.m_pEdgeColor = &s.m_strOutlineColor;
    s.m_nRestraint = 1;
    s.m_strRestraintColor = "2";
    s.m_nLoad = 1;
    s.m_strLoadColor = "1";
    s.m_nCornerNo = 0;
    s.m_nFurther = 0;
    s.m_strCornerNoColor = "0";
    s.m_nDim = 1;
    s.m_strDimColor = "4";

    m_nCurOpening = 0;
    m_nSelKind = kYxbSelNone;
    m_nSel1 = m_nSel2 = -1;
}

void CYxbData::Copy(const CYxbData& other) {
    if (this == &other) return;
    m_nOpenings = other.m_nOpenings;
    m_nThickness = other.m_nThickness;
    m_fElementLength = other.m_fElementLength;
    m_nPolygons = other.m_nPolygons;
    // Regions beyond the source's count are not copied, and the target keeps its old ones there.
    // The second bound protects the array from a count above 30.
    for (int i = 0; i < m_nPolygons && i < kMaxPolygons; ++i) m_QuYu[static_cast<std::size_t>(i)] = other.m_QuYu[static_cast<std::size_t>(i)];
    m_HeZai = other.m_HeZai;
    m_SheJi = other.m_SheJi;
    m_InputSet.Copy(other.m_InputSet);
    m_FigureSet.Copy(other.m_FigureSet);
    m_aFigureKind = other.m_aFigureKind;
    m_aFigureGroup = other.m_aFigureGroup;
    m_nCurOpening = other.m_nCurOpening;
    m_nSelKind = other.m_nSelKind;
    m_nSel1 = other.m_nSel1;
    m_nSel2 = other.m_nSel2;
}

int CYxbData::SetPolygonCount() {
    // Five openings give six polygons; 40 would be held at 30, the size of the region array.
    m_nPolygons = std::min(m_nOpenings + 1, kMaxPolygons);
    if (m_nCurOpening >= m_nOpenings) m_nCurOpening = 0;
    return 1;
}

// An index outside the polygons is ignored and still returns 1.
int CYxbData::UpdatePolygon(int i) {
    if (i >= 0 && i < m_nPolygons && i < kMaxPolygons) m_QuYu[static_cast<std::size_t>(i)].Relink();
    return 1;
}

int CYxbData::DivideEdges() {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(m_fElementLength > 0)) return 0;
    // Rounding up keeps each division within the target: 2.55 m at 0.1 m gives 26 divisions of
    // about 0.098 m. Existing division counts are overwritten.
    for (int i = 0; i < m_nPolygons; ++i)
        for (CYxbBian& e : m_QuYu[static_cast<std::size_t>(i)].m_aBian)
            e.m_nDivisions = static_cast<int>(std::ceil(e.m_fLength / m_fElementLength));
    return 1;
}

int CYxbData::BuildFigureTabs() {
    m_aFigureKind.clear();
    m_aFigureGroup.clear();
    // The title count restarts together with the two lists, which keeps tab, kind and group in
    // step when the tabs are rebuilt.
    m_nNumJt = 0;
    for (std::size_t i = 0; i < std::size(kYxbTabTitles); ++i) {
        AddJtTitle(kYxbTabTitles[i]);
        m_aFigureKind.push_back(kYxbTabKinds[i]);
        m_aFigureGroup.push_back(kYxbTabGroups[i]);
    }
    m_nNumJss = 0;
    AddJssTitle("详细计算书");
    // The document has a group but no kind, so the groups end up one entry longer than the kinds.
    m_aFigureGroup.push_back(0);
    return 1;
}

int CYxbData::HasFreeEdge() const {
    if (m_SheJi.m_nCaiLiao != 0 || m_QuYu[0].m_aBian.empty()) return 0;
    for (const CYxbBian& e : m_QuYu[0].m_aBian)
        if (e.m_nEdgeRestraint == kYxbFree) return 1;
    return 0;
}

int CYxbData::Prepare() {
    BuildFigureTabs();
    m_SheJi.Prepare();
    return 1;
}

int CYxbData::ResetDrawSizes(CYxbDrawSet* set) const {
    if (!set) return 0;
    float mean = 0;
    const std::vector<CYxbBian>& edges = m_QuYu[0].m_aBian;
    for (const CYxbBian& e : edges) mean += e.m_fChord;
    // An outline without edges leaves the mean at 0, and the sizes below become 0 as well. A mean
    // chord of 4 m gives 0.1, 0.2 and 0.25.
    if (!edges.empty()) mean /= static_cast<float>(edges.size());
    set->m_fScale = 1000.0f;
    set->m_fSymbol = mean * 0.025f;
    set->m_fLabelH = 2 * set->m_fSymbol;
    set->m_fTitleH = 2.5f * set->m_fSymbol;
    set->m_strLabelColor = "0";
    set->m_fOriginX = set->m_fOriginY = 0.0f;
    return 1;
}

int CYxbData::DrawSlab(CBase_SGT* canvas, CYxbDrawSet* set) {
    if (!canvas || !set) return 0;
    // The set belongs to the caller and is used again, so its dimension switch is kept here and
    // put back at the end; in between it is off for the openings and loads.
    const int dimensions = set->m_nDim;
    set->m_pEdgeColor = &set->m_strOutlineColor;
    set->m_nEdge = set->m_nOutline;
    m_QuYu[0].Draw(canvas, set);
    set->m_nDim = 0;
    set->m_pEdgeColor = &set->m_strOpeningColor;
    set->m_nEdge = set->m_nOpening;
    for (int i = 1; i < m_nPolygons; ++i) m_QuYu[static_cast<std::size_t>(i)].Draw(canvas, set);
    m_HeZai.Draw(canvas, set);
    set->m_nDim = dimensions;
    return 1;
}

int CYxbData::DrawJianTu(CBase_SGT* canvas) {
    if (!canvas) return 0;
    // The symbol and text sizes are used as they stand in the set; DrawWithSelection, by contrast,
    // works them out anew on each call.
    DrawSlab(canvas, &m_InputSet);
    return 1;
}

int CYxbData::DrawWithSelection(CBase_SGT* canvas, CYxbDrawSet* set) {
    if (!canvas || !set) return 0;
    // Sizes come first because both the slab and the mark are drawn with them.
    ResetDrawSizes(set);
    DrawSlab(canvas, set);
    DrawSelection(canvas, set);
    return 1;
}

void CYxbData::DrawSelection(CBase_SGT* canvas, CYxbDrawSet* set) {
    // The corrected edge index is written back to m_nSel2, so the selection itself changes and not
    // just the drawing.
    auto markEdge = [&](const CYxbQuYu& region) {
        if (ClampSelection(m_nSel2, region.m_aBian.size()))
            region.m_aBian[static_cast<std::size_t>(m_nSel2)].DrawCornerMark(canvas, set);
    };
    switch (m_nSelKind) {
    case kYxbSelBoundaryEdge:
        if (m_nSel1 >= 0 && m_nSel1 < m_nPolygons) markEdge(m_QuYu[static_cast<std::size_t>(m_nSel1)]);
        break;
    case kYxbSelOpeningEdge:
        // Openings are counted from 0 but stored after the boundary: with three polygons,
        // selections 0 and 1 mark polygons 1 and 2.
        if (m_nSel1 >= 0 && m_nSel1 < m_nPolygons - 1) markEdge(m_QuYu[static_cast<std::size_t>(m_nSel1 + 1)]);
        break;
    case kYxbSelUniformEdge:
        if (m_nSel1 >= 0 && static_cast<std::size_t>(m_nSel1) < m_HeZai.m_aJunZai.size())
            markEdge(m_HeZai.m_aJunZai[static_cast<std::size_t>(m_nSel1)].m_QuYu);
        break;
    case kYxbSelConcentrated:
        // Here and for line loads an index outside the list falls back to the first load, while
        // the edge cases above draw no mark when m_nSel1 is out of range.
        if (ClampSelection(m_nSel1, m_HeZai.m_aJiZhong.size()))
            m_HeZai.m_aJiZhong[static_cast<std::size_t>(m_nSel1)].DrawMark(canvas, set);
        break;
    case kYxbSelLine:
        if (ClampSelection(m_nSel1, m_HeZai.m_aXianZai.size()))
            m_HeZai.m_aXianZai[static_cast<std::size_t>(m_nSel1)].DrawMark(canvas, set);
        break;
    default: break;
    }
}
