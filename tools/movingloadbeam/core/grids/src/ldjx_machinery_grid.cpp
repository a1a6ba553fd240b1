// The machinery grid by mode: span count, span header, machines, movement
// limits and step, an empty row.

#include <string>
#include <vector>

#include <calcframe/easy_table.h>

#include "movingloadbeam/ldjx_grids.h"

using ldjxgrid::AddChoice;
using ldjxgrid::AddPageReactions;

namespace {

// Columns from a width list (first 0).
void SetWidths(CEasyTableWnd& grid, std::vector<int> widths, const std::vector<std::string>& titles = {}) {
    // The width conversion works in place on a list closed by -1. The mark is removed again
    // afterwards, because SetColumns appends its own.
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    widths.pop_back();
    if (titles.empty())
        ldjxgrid::SetColumns(grid, widths);
    else
        ldjxgrid::SetColumns(grid, widths, titles, 30);
}

// In both notes n*v stands for v repeated n times: "100 2*150 200" gives the four forces 100, 150,
// 150 and 200 kN. Four forces need three spacings, so "2*1.5 1" fits them with 1.5, 1.5 and 1 m.
const char* const kLdjxForceNote =
    "集中力F的填法如下所示：\n100 2*150 200 表示机械有4个集中力分别为\n100kN、150kN、150kN、200kN。\n";
const char* const kLdjxSpacingNote =
    "各集中力之间的间距的填法如下所示：\n2*1.5 1 表示集中力之间的间距为\n1.5m、1.5m、1m。(间距数目等于集中力数目减1)\n";

void Inactive(CETCell* cell, bool inactive) {
    if (cell && inactive) cell->SetState(0);
}

}  // namespace

// m_nKind picks the one layout to build, and modes 1 to 5 then share the page reactions at the
// end. Active states come from the machine count read at the start, so they follow a new count
// only at the next fill.
int CTabLdjxJiXie::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    CLdjxJiXie& m = d.m_jiXie;
    ClearEasyTable();
    CLdjxCellMaker maker = ldjxgrid::MakerFor(*this);
    const int machines = m.m_nCount;
    switch (m_nKind) {
        case 1: {
            SetWidths(*this, {0, 60, 60});
            AddText(1, 1, "跨数");
            CETCell* count = AddInt(1, 2, &d.m_nKua);
            count->SetLimit(1, kLdjxMaxSpans);
            count->SetTiShi("                ");
            count->SetSelectList("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 25, 30");
            m_nHangNum = 1;
            break;
        }
        case 2:
            SetWidths(*this, {0, 60, 60, 80, 120}, {"编号", "跨长(m)", "截面刚度\nEI(MN.m2)", ""});
            // Zero rows: this mode shows nothing but the column titles.
            m_nHangNum = 0;
            break;
        case 3: {
            SetWidths(*this, {0, 150, 260});
            AddText(1, 1, "机械数目");
            AddChoice(*this, 1, 2, &m.m_nCount, {"0", "1", "2"});
            const char* const labels[4] = {"机械1-集中力F(kN)", "机械1-间距(m)", "机械2-集中力F(kN)", "机械2-间距(m)"};
            for (int b = 0; b < 2; ++b) {
                // Each machine takes two rows, force then spacing: b = 0 fills rows 2 and 3, b = 1
                // rows 4 and 5. The labels are indexed in the same pairs.
                const int row = 2 + 2 * b;
                AddText(row, 1, labels[2 * b]);
                CETCell* force = AddCString(row, 2, &m.m_strForce[b]);
                force->SetTiShi(kLdjxForceNote);
                // Machine b needs a count of at least b + 1. With one machine, rows 2 and 3 are
                // active and rows 4 and 5 are not.
                Inactive(force, machines < b + 1);
                AddText(row + 1, 1, labels[2 * b + 1]);
                CETCell* spacing = AddCString(row + 1, 2, &m.m_strSpacing[b]);
                spacing->SetTiShi(kLdjxSpacingNote);
                Inactive(spacing, machines < b + 1);
            }
            AddText(6, 1, "机械间最小间距(m)");
            CETCell* gap = AddFloat(6, 2, &m.m_fMinGap, "%.3f");
            gap->SetLimit(0.001, 1e6);
            // A gap between machines has a meaning only when there are two.
            Inactive(gap, machines < 2);
            AddText(7, 1, "机械荷载分项系数");
            Inactive(maker.AddLiveLoadFactorCell(7, 2, &m.m_fFactor, "%.3f"), machines < 1);
            m_nHangNum = 7;
            break;
        }
        case 4: {
            SetWidths(*this, {0, 150, 60, 150, 60});
            const char* const switches[2] = {"梁左移动限制", "梁右移动限制"};
            const char* const distances[2] = {"梁左移动限制距离(m)", "梁右移动限制距离(m)"};
            // Pointers to the left and right fields let one loop build both rows.
            int* on[2] = {&m.m_bLeft, &m.m_bRight};
            float* at[2] = {&m.m_fLeft, &m.m_fRight};
            for (int side = 0; side < 2; ++side) {
                const int row = side + 1;
                AddText(row, 1, switches[side]);
                Inactive(AddCheck(row, 2, on[side]), machines < 1);
                AddText(row, 3, distances[side]);
                // A limit distance is active only while its own switch is on and there is at least
                // one machine.
                Inactive(maker.AddLargeFloatCell(row, 4, at[side], "%.3f"), *on[side] == 0 || machines < 1);
            }
            AddText(3, 1, "单元划分长度(m)");
            // Display only; the cell that edits this length is in CTabLdjxFem.
            AddText(3, 2, "%.3f", m.m_fDivLen);
            AddText(3, 3, "机械最小移动步长(m)");
            CETCell* step = AddFloat(3, 4, &m.m_fMinStep, "%.3f");
            step->SetLimit(0.001, 1e6);
            Inactive(step, machines < 1);
            m_nHangNum = 3;
            break;
        }
        case 5:
            SetWidths(*this, {0, 60, 60, 60, 60});
            m_nHangNum = 1;
            break;
        // An unknown mode leaves the table cleared and without page reactions.
        default:
            return 0;
    }
    AddPageReactions(*this, true);
    return 1;
}

void CTabLdjxJiXie::AfterDataChange(int, int) {
    // Only modes 3 and 4 edit machine data. The machines are rebuilt first, and the limits are
    // passed on after that.
    if (!m_pData || (m_nKind != 3 && m_nKind != 4)) return;
    m_pData->m_jiXie.BuildMachines();
    m_pData->SyncJiXieLimits();
}
