// The grids of the earth-pressure input page.

#include <cfloat>

#include <ui/messages.h>

#include "earththrust/tyl_pages.h"

namespace {

// Builds the grids of the input page from the CTuYaLiData record in m_pData, handing number, text
// and check cells the addresses of fields inside that record. A ReSetCellData call clears the
// grid, lays out columns, adds the cells again and returns 1; with no record it returns 0 and
// leaves the grid alone. TitledColumns serves the two titled grids: it frames the widths, so {40,
// 110, 110} becomes {0, 40, 110, 110, -1}, and LieWid2LiePos converts that array in place before
// it is used as column positions. Titles and widths must therefore match one to one.
void TitledColumns(CMTTable& table, std::vector<int> widths, const std::vector<std::string>& titles) {
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    table.IniEasyTable(1, 0, widths.data(), titles);
    table.m_nTitleHeight = 32;
}

}  // namespace

int CTYLQiangTable::ReSetCellData() {
    if (!m_pData) return 0;
    CTuYaLiData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 150, 300, -1};
    IniEasyTable(7, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    struct Row {
        const char* label;
        double* value;
        double low, high;
        const char* tip;
    };
    const Row head[] = {{"墙高(m)", &d.wallHeight, 0, 100000, nullptr},
                        // The field and its tip take forward-leaning backs as negative.
                        {"墙背倾角(°)", &d.wallAngle, -89, 89, "墙背与铅锤线夹角，仰斜为正，俯斜为负。\n"},
                        {"地面倾角(°)", &d.groundSlope, 0, 89, "地面与水平面夹角\n"},
                        {"地面均载(kPa)", &d.groundLoad, 0, 1000000, nullptr}};
    int row = 0;
    // Raises row before using it, so the first data row is 1. The counter is captured by reference
    // and runs on through the check rows and the platform rows.
    auto addRow = [&](const Row& r) {
        ++row;
        AddText(row, 1, "%s", r.label);
        CETCell* cell = AddDouble(row, 2, r.value, "%.3f");
        cell->SetLimit(r.low, r.high);
        if (r.tip) cell->SetTiShi(r.tip);
    };
    for (const Row& r : head) addRow(r);
    AddText(++row, 1, "地震情况");
    AddCheck(row, 2, &d.seismic);
    AddText(++row, 1, "卸荷板");
    AddCheck(row, 2, &d.platformOn)->AddReact(4, 0, 0, 0);
    // The three platform rows depend on the flag as it stands during this call, so a changed flag
    // shows in the layout after another ReSetCellData. The row count stored below is 6 without
    // them and 9 with them.
    if (d.platformOn) {
        const Row platform[] = {{"卸荷点深度(m)", &d.platformDepth, 0, 100000, nullptr},
                                {"卸荷板外伸长度(m)", &d.platformOverhang, 0, 100000, nullptr},
                                {"卸荷板厚度(m)", &d.platformThickness, 0, 100000, nullptr}};
        for (const Row& r : platform) addRow(r);
    }
    m_nHangNum = row;
    return 1;
}

int CTYLShuiWeiTable::ReSetCellData() {
    if (!m_pData) return 0;
    CTuYaLiData& d = *m_pData;
    ClearEasyTable();
    TitledColumns(*this, {40, 110, 110}, {"序号", "水位名称", "水位深度\n(m)"});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    for (int k = 0; k < d.levelCount; ++k) {
        AddText(k + 1, 1, "%d", k + 1);
        AddCString(k + 1, 2, &d.levelName[static_cast<std::size_t>(k)]);
        AddDouble(k + 1, 3, &d.levelDepth[static_cast<std::size_t>(k)], "%.3f")->SetLimit(0, 100000);
    }
    m_nHangNum = d.levelCount;
    SetIfInvalidate(1);
    return 1;
}

int CTYLHeZaiTable::ReSetCellData() {
    if (!m_pData) return 0;
    CTuYaLiData& d = *m_pData;
    ClearEasyTable();
    if (m_nKind == 0) {
        TitledColumns(*this, {35, 65, 65, 65, 65},
                      {"序号", "起始位置\n(m)", "布置长度\n(m)", "荷载q1\n(kPa)", "荷载q2\n(kPa)"});
        for (int j = 0; j < d.distributedCount[0]; ++j) {
            // Must stay a reference: the cells receive addresses of its members, and a copy would
            // give them addresses of a local that ends with the iteration. The same holds for the
            // concentrated loads below; both lists come from load group 0.
            gravitymodel::CMTLoadFenBuShuXiang& load = d.FenBu(0, j);
            AddText(j + 1, 1, "%d", j + 1);
            AddDouble(j + 1, 2, &load.StartX, "%.3f")->SetLimit(0, DBL_MAX);
            AddDouble(j + 1, 3, &load.Length, "%.3f")->SetLimit(0, 100000);
            AddDouble(j + 1, 4, &load.q1, "%.3f")->SetLimit(0, 1.0e8);
            AddDouble(j + 1, 5, &load.q2, "%.3f")->SetLimit(0, 1.0e8);
        }
        m_nHangNum = d.distributedCount[0];
    } else {
        TitledColumns(*this, {35, 95, 95}, {"序号", "作用位置\n(m)", "荷载大小\n(kN/m)"});
        for (int j = 0; j < d.concentratedCount[0]; ++j) {
            gravitymodel::CMTLoadJiZhong& load = d.JiZhong(0, j);
            AddText(j + 1, 1, "%d", j + 1);
            AddDouble(j + 1, 2, &load.x, "%.3f")->SetLimit(0, DBL_MAX);
            AddDouble(j + 1, 3, &load.Value, "%.3f")->SetLimit(0, 1.0e8);
        }
        m_nHangNum = d.concentratedCount[0];
    }
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    return 1;
}
