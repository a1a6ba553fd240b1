/*
 * Writes the volume and centroid table of the floating check to a report, and fills two input
 * grids from the same parameter object. The report method walks the items once, printing a row for
 * each while it adds up the totals for a closing sum row. Both grid methods first call the shared
 * setup, which empties the grid and sets its row count to 0, then add cells bound to addresses of
 * parameter fields, and store the real row count last. Without a parameter object they stop after
 * the setup, leaving columns but no rows.
 */
#include <algorithm>
#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>
#include <ui/messages.h>

#include "gravitychecks/fuyou_param.h"

namespace {

struct FloatingColumn {
    int width;
    const char* head;
};

constexpr std::array<FloatingColumn, 6> kVxyColumns = {{
    {1300, "项目"},
    {1300, "体积V`i~(m^3~)"},
    {1150, "重心X`i~(m)"},
    {1150, "重心Y`i~(m)"},
    {1250, "V`i~X`i~(m^4~)"},
    {1250, "V`i~Y`i~(m^4~)"},
}};

constexpr int kFloatingRowHeight = 25;
constexpr int kReadOnlyCell = 2;

// Clears the grid and lays out its columns (widths) with their titles.
void StartFloatingTable(CMTTable& table, const std::vector<int>& widths, int first,
                        const std::vector<std::string>& titles) {
    table.ClearEasyTable();
    table.m_nHangNum = 0;
    // The list goes over as a bare pointer, so it carries its own end mark: widths 210 and 120
    // become 0, 210, 120, -1. The conversion works on this buffer in place, so it must run before
    // IniEasyTable reads it.
    std::vector<int> positions{0};
    positions.insert(positions.end(), widths.begin(), widths.end());
    positions.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(positions.data());
    if (titles.empty())
        table.IniEasyTable(first, 0, positions.data(), nullptr);
    else
        table.IniEasyTable(first, 0, positions.data(), titles);
    table.AddReact(5, ui::kMsgDataChanged, 0, 0);
    table.AddReact(5, ui::kMsgRefresh, 0, 0);
}

}  // namespace

int CGRQWFuYouWenDingParam::Out_JSS_VXY(CRTF* writer) const {
    if (!writer) return 0;
    CRTFTable table(writer);
    const int left = writer->GetRowParam();
    writer->SetCurBold(1);
    table.StartRow(left, kFloatingRowHeight);
    for (const FloatingColumn& column : kVxyColumns) table.AddCell(column.width, "%s", column.head);
    table.EndRow();
    writer->SetCurBold(0);
    // Item and sum rows take their widths from the heading's columns, which keeps the three kinds
    // of row aligned.
    const auto width = [](std::size_t c) { return kVxyColumns[c].width; };
    double sumV = 0, sumVX = 0, sumVY = 0;
    for (const CGRQWFuYouWenDingVXY& item : m_VXY) {
        sumV += item.V;
        sumVX += item.V * item.X;
        sumVY += item.V * item.Y;
        table.StartRow(left, kFloatingRowHeight);
        table.AddCell(width(0), "%s", item.name);
        table.AddCell(width(1), "%.3f", item.V);
        table.AddCell(width(2), "%.3f", item.X);
        table.AddCell(width(3), "%.3f", item.Y);
        table.AddCell(width(4), "%.3f", item.V * item.X);
        table.AddCell(width(5), "%.3f", item.V * item.Y);
        table.EndRow();
    }
    table.StartRow(left, kFloatingRowHeight);
    table.AddCell(width(0), "%s", "Σ");
    table.AddCell(width(1), "%.3f", sumV);
    // The overall centroid is the moment sum over the volume sum. Volumes 100 and 50 at X = 2 and
    // 5 give 450 / 150 = 3.000. A total volume of 0 prints 0.000 instead of dividing by zero.
    table.AddCell(width(2), "%.3f", sumV != 0 ? sumVX / sumV : 0.0);
    table.AddCell(width(3), "%.3f", sumV != 0 ? sumVY / sumV : 0.0);
    table.AddCell(width(4), "%.3f", sumVX);
    table.AddCell(width(5), "%.3f", sumVY);
    table.EndRow(1);
    return 1;
}

int CGRQWFYWDCSTable::ReSetCellData() {
    m_bFirst = 0;
    StartFloatingTable(*this, {210, 120}, 3, {});
    if (!m_pParam) return 0;
    CGRQWFuYouWenDingParam& p = *m_pParam;
    int row = 0;
    // Advances the row before using it, so rows count from 1 and optional rows push the later ones
    // down. The cell is returned for the caller to add a hint or a state.
    const auto value = [&](const char* label, double* v) {
        ++row;
        AddText(row, 1, "%s", label);
        CETCell* cell = AddDouble(row, 2, v, "%.3f");
        cell->SetLimit(0, DBL_MAX);
        return cell;
    };
    CETCell* water = value("外水重度(kN/m^3~)", &p.m_dGamaW);
    if (!m_bFull) water->SetState(kReadOnlyCell);
    value("沉箱重度1(kN/m^3~)", &p.m_dGama1)->SetTiShi("参与浮游稳定计算");
    CETCell* gamma2 = value("沉箱重度2(kN/m^3~)", &p.m_dGama2);
    gamma2->SetTiShi("参与吃水深度计算");
    if (!m_bFull) gamma2->SetState(kReadOnlyCell);
    ++row;
    AddText(row, 1, "%s", "加封仓板");
    AddCheck(row, 2, &p.m_bFengCangBan)->AddReact(4, 0, 0, 0);
    // The check box above decides whether these four rows exist. The grid has 8 rows without them
    // and 12 with them; m_bFull adds two more in either case.
    if (p.m_bFengCangBan) {
        value("封仓板重度(kN/m^3~)", &p.m_dGamaFCB);
        value("封仓板长度(m)", &p.m_dLFCB);
        value("封仓板宽度(m)", &p.m_dBFCB);
        value("封仓板厚度(m)", &p.m_dHFCB);
    }
    value("沉箱倾角θ(°)", &p.m_dQingJiao)
        ->SetTiShi("依据重力式码头设计与施工规范JTS 167-2-2009 5.2.3条：\n溜放时，采用滑道末端的坡角，浮运时取6-8°。");
    value("波高h(m)", &p.m_dBoGao);
    value("沉箱干舷的富裕高度S(m)", &p.m_dFuYuS)
        ->SetTiShi("依据重力式码头设计与施工规范JTS 167-2-2009 5.2.3条:\n沉箱干舷高度的富裕高度，取0.5-1.0m");
    // Static storage keeps the labels valid after this method returns.
    static const char* const kTow[] = {"远程", "近程"};
    ++row;
    AddText(row, 1, "%s", "浮运距离");
    AddCheck(row, 2, &p.m_bJinCheng, kTow)
        ->SetTiShi("沉箱在同一港区内或运程在30n mile 以内浮运为近程浮运，\n浮运时间内有夜间航行或运程大于等于30n mile "
                   "的浮运为远程浮运。");
    if (m_bFull) {
        static const char* const kBallast[] = {"固体", "液体"};
        ++row;
        AddText(row, 1, "%s", "压载类型");
        AddCheck(row, 2, &p.m_bYeTi, kBallast)
            ->SetTiShi("依据重力式码头设计与施工规范JTS 167-2-2009 5.2.5条:\n近程浮运时，沉箱定倾高度不小于0.2m;\n远程浮运时，"
                       "固体压载定倾高度不小于0.3m;液体压载定倾高度不小于0.4m;");
        value("压载重度(kN/m^3~)", &p.m_dGamaYaZai);
    }
    m_nHangNum = row;
    return row;
}

int CGRQWFYWDYZTable::ReSetCellData() {
    m_bFirst = 1;
    const int n = m_pParam ? m_pParam->RowCount() : 0;
    // Eight value columns, more when there are more rows, so that every row
    // can be edited.
    const int columns = std::max(8, n);
    std::vector<int> widths{80};
    std::vector<std::string> titles{"横腔号"};
    // Column 1 holds the row title, so value i sits in column i + 1. With three rows in the
    // parameter object, columns 2 to 4 are numbered and editable, and the other five have a blank
    // title and show dashes.
    for (int i = 1; i <= columns; ++i) {
        widths.push_back(40);
        titles.push_back(i <= n ? std::to_string(i) : std::string());
    }
    StartFloatingTable(*this, widths, 1, titles);
    m_nHangHeight = 20;
    if (!m_pParam) return 0;
    AddText(1, 1, "%s", "压载高度(m)");
    // m_dYaZaiH must hold at least RowCount() values, because each editable cell takes the address
    // of element i - 1.
    for (int i = 1; i <= columns; ++i) {
        if (i <= n)
            AddDouble(1, i + 1, &m_pParam->m_dYaZaiH[static_cast<std::size_t>(i - 1)], "%.3f")->SetLimit(0, DBL_MAX);
        else
            AddText(1, i + 1, "%s", "---");
    }
    m_nHangNum = 1;
    return 1;
}
