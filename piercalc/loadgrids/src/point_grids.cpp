// The point-count and point grids of the current case.

#include <string>

#include "load_period.h"
#include "piercalc/load_grids.h"

using piercalc::loadgrids::BeginFill;
using piercalc::loadgrids::Period;
using piercalc::loadgrids::ResizeWithin;

// ---- point count ----

int CTabLJPt_Num::ReSetCellData() {
    static const int positions[] = {0, 100, 180, 260, 450, -1};
    BeginFill(*this, 2, positions, nullptr);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CBanHeZai& s = m_pData->m_BanHeZai;
    const auto p = Period(s, m_bConstruction);
    // Without a current case row 1 stays blank, but the slab size row is still offered.
    if (CLJGK* c = p.CurrentCase()) {
        AddText(1, 1, "流机作用点个数");
        AddInt(1, 2, &c->m_nPtNum)->SetLimit(0, CLJGK::kMaxPoints);
        // Corrects the stored count, not just a local copy, so the loop in the point grid and the
        // list sizes below agree with it.
        c->m_nPtNum = std::clamp(c->m_nPtNum, 0, CLJGK::kMaxPoints);
        ResizeWithin(c->m_aPt1, c->m_nPtNum, CLJGK::kMaxPoints);
        if (c->m_nJXNum == 2) {
            // Both machines get the same number of points, so a point index is valid in either
            // list.
            ResizeWithin(c->m_aPt2, c->m_nPtNum, CLJGK::kMaxPoints);
            AddText(1, 3, "当前流机");
            // An index outside the machine list gives null here and leaves the name after the
            // prefix empty.
            const CJiXie* m1 = p.Machine(c->m_nJX1);
            const CJiXie* m2 = p.Machine(c->m_nJX2);
            if (c->m_nJX1 >= 0 && c->m_nJX2 >= 0) {
                const std::string first = "第1台: " + (m1 ? m1->m_strName : std::string());
                const std::string second = "第2台: " + (m2 ? m2->m_strName : std::string());
                const char* const captions[] = {first.c_str(), second.c_str()};
                AddCheck(1, 4, &c->m_nCurJX, captions);
            } else {
                AddCheck(1, 4, &c->m_nCurJX);
            }
        } else {
            AddText(1, 3, "");
            AddCheck(1, 4, &c->m_nCurJX)->SetState(0);
        }
    }
    static const char* const bases[] = {"几何尺寸", "弯矩计算跨度", "剪力计算跨度"};
    static const char* const values[] = {"0", "1", "2"};
    AddText(2, 1, "板尺寸");
    // Bound to the load set itself and not to the period, so the use and construction grids edit
    // the same choice.
    AddInt(2, 2, &s.m_nBanSize, 3, bases, nullptr, values);
    m_nHangNum = 2;
    return 1;
}

void CTabLJPt_Num::AfterDataChange(int, int) {}

// ---- points ----

int CTabLJPt::ReSetCellData() {
    static const int positions[] = {0, 40, 100, 160, 220, 270, 320, -1};
    static const char* const titles[] = {"序号", "X坐标(m)", "Y坐标(m)", "车向", "X轴对换", "Y轴对换", nullptr};
    BeginFill(*this, 1, positions, titles);
    m_nTitleHeight = 30;
    m_nHangNum = 0;
    if (!m_pData) return 1;
    // The period object is a temporary, but the pointer leads into the load set's own case list
    // and stays valid after it is gone.
    CLJGK* c = Period(m_pData->m_BanHeZai, m_bConstruction).CurrentCase();
    if (!c) return 1;
    // The value 1 selects the second machine's points; any other value shows the first machine's.
    const bool second = c->m_nCurJX == 1;
    auto& points = second ? c->m_aPt2 : c->m_aPt1;
    static const char* const directions[] = {"横向", "纵向"};
    int row = 0;
    // The list size is checked as well, since the count cell can change before the lists are
    // resized.
    for (int i = 0; i < c->m_nPtNum && static_cast<std::size_t>(i) < points.size(); ++i) {
        CLJPt& pt = points[static_cast<std::size_t>(i)];
        // Renumbered from 0 at each fill, so the index matches the position after the list has
        // grown or shrunk.
        pt.m_nIndex = i;
        ++row;
        AddText(row, 1, "%d", row);
        AddFloat(row, 2, &pt.m_fX, "%.3f");
        AddFloat(row, 3, &pt.m_fY, "%.3f");
        AddCheck(row, 4, &pt.m_nDir, directions);
        CETCell* swapX = AddCheck(row, 5, &pt.m_bSwapX);
        swapX->SetTiShi("将车轮对通过流机中心的X轴做对称互换处理!");
        CETCell* swapY = AddCheck(row, 6, &pt.m_bSwapY);
        swapY->SetTiShi("将车轮对通过流机中心的Y轴做对称互换处理!");
        // Swapping applies to a pair of machines, so a single machine has both marks reset.
        if (c->m_nJXNum != 2) {
            pt.m_bSwapX = pt.m_bSwapY = 0;
            swapX->SetState(0);
            if (!second) swapY->SetState(0);
        }
    }
    m_nHangNum = row;
    return 1;
}

void CTabLJPt::AfterDataChange(int row, int) {
    if (!m_pData) return;
    CLJGK* c = Period(m_pData->m_BanHeZai, m_bConstruction).CurrentCase();
    if (!c) return;
    // Row 4 selects point 3. In the construction period a point already chosen is kept until
    // something sets the index back to -1.
    if (!m_bConstruction || c->m_nCurPt == -1) c->m_nCurPt = row - 1;
}
