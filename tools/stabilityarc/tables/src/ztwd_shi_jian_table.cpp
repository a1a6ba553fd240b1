// The calculation-time table: its rows in either mode and the message that
// tells the input page what a change touches.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <gravitymodel/option_lists.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "stabilityarc/ztwd_input_tables.h"

namespace {

// What the input page does on a change: re-read the loads (any row), reset
// the water line, or rebuild the crane loads.
constexpr ui::WPARAM kAnyRowChanged = 1;
constexpr ui::WPARAM kWaterLevelChanged = 2;
constexpr ui::WPARAM kCraneCaseChanged = 3;
// Five is the longest layout: host mode with several routes and the crane on with cases.
constexpr int kLastReportedRow = 5;

// A drop list of n entries named by the format with 1 … n.
std::vector<std::string> NumberedNames(const char* format, int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(calcframe::FormatTyped(format, i));
    return names;
}

// The pointers borrow the strings' own buffers, so names must outlive them and stay unchanged
// while they are in use.
std::vector<const char*> Pointers(const std::vector<std::string>& names) {
    std::vector<const char*> pointers;
    for (const std::string& name : names) pointers.push_back(name.c_str());
    return pointers;
}

}  // namespace

// Both recorded rows go back to -1 before the data check, so a row number from an earlier layout
// cannot match in AfterDataChange. Returns 0 without data, else 1.
int CZTWDShiJianTable::ReSetCellData() {
    ClearEasyTable();
    m_nShuiWeiRow = -1;
    m_nMenJiRow = -1;
    if (m_pData == nullptr) return 0;
    CZhengTiWenDingData& d = *m_pData;
    int positions[] = {0, 110, 90, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    IniEasyTable(0, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgRefresh, 0, 0);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    int row = 0;
    // Stand-alone mode ends with two rows and both recorded rows still -1, so its changes go out
    // as kAnyRowChanged.
    if (!d.IsHostMode()) {
        AddText(++row, 1, "计算时间(天)");
        AddDouble(row, 2, &d.m_dJiSuanT, "%.1f")->SetLimit(0, std::numeric_limits<double>::max());
        AddText(++row, 1, "滑动力矩(kN.m/m)");
        AddDouble(row, 2, &d.m_dQiTaM[0], "%.3f")->SetTiShi("其他原因(如作用于直立式防坡堤的波浪力标准值)引起的滑动力矩");
        m_nHangNum = row;
        return 1;
    }
    const int routes = d.HostRouteCount();
    // The route row appears only when there is a choice, and it pushes the later rows down: the
    // water level is row 3 with two routes but row 2 with one. Hence its row is recorded, not
    // fixed.
    if (routes > 1) {
        const std::vector<std::string> names = NumberedNames("工艺%d", routes);
        AddText(++row, 1, "工艺条件");
        AddInt(row, 2, &d.m_nGongYi, routes, Pointers(names).data());
    }
    AddText(++row, 1, "考虑波浪力");
    AddCheck(row, 2, &d.m_bBoLang);
    AddText(++row, 1, "计算水位");
    const std::vector<const char*> levels = Pointers(gravitymodel::G_strShuiWei);
    AddInt(row, 2, &d.m_nShuiWei, static_cast<int>(levels.size()), levels.data());
    m_nShuiWeiRow = row;
    AddText(++row, 1, "考虑门机");
    AddCheck(row, 2, &d.m_bMenJi);
    // Any value but 1 counts as the first route, which keeps the index into m_nMenJiGK at 0 or 1.
    const int route = d.m_nGongYi == 1 ? 1 : 0;
    const int cases = d.HostCraneCases(route);
    if (d.m_bMenJi && cases > 0) {
        const std::vector<std::string> names = NumberedNames("工况%d", cases);
        AddText(++row, 1, "门机工况");
        AddInt(row, 2, &d.m_nMenJiGK[static_cast<std::size_t>(route)], cases, Pointers(names).data());
        m_nMenJiRow = row;
    }
    m_nHangNum = row;
    return 1;
}

// Climbs three parents to reach the input page and gives up quietly if one is missing. With two
// routes and a crane case shown, row 3 sends 2, row 5 sends 3, and rows 1, 2 and 4 send 1.
void CZTWDShiJianTable::AfterDataChange(int row, int) {
    if (row < 1 || row > kLastReportedRow) return;
    ui::Window* page = GetParent();
    ui::Window* tab = page != nullptr ? page->GetParent() : nullptr;
    ui::Window* input = tab != nullptr ? tab->GetParent() : nullptr;
    if (input == nullptr) return;
    const ui::WPARAM which = row == m_nShuiWeiRow ? kWaterLevelChanged
                             : row == m_nMenJiRow ? kCraneCaseChanged
                                                  : kAnyRowChanged;
    input->Send(ui::kMsgTimeTableChanged, which, 0);
}
