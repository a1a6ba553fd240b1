// The crane table.

#include "piermodel/pdqw_menji_table.h"

#include <string>

#include <ui/messages.h>

namespace {

// Builds the two-column table in which one crane is edited, captions on the left and values on the
// right. The value cells get the addresses of the crane's own members, so the crane must stay in
// place while the table is in use. Open marks and wheel counts decide how many rows follow, which
// is why those cells get an extra reaction through the rebuilds helper.
constexpr double kLargestFloat = 3.4028234663852886e38;
constexpr const char* kCopyLegTip = "点击右侧按钮，可从其他支腿复制信息";
constexpr const char* kWheelTip = " 轮1间距为最左边的轮距离支腿的距离，\n其他轮的间距均为相对其左边相邻轮的间距";

}  // namespace

// Returns the number of rows, also kept in m_nHangNum. Four closed legs give 10 rows, or 8 when
// m_bJianHua drops two; opening a leg with 2 wheels adds 3 loads, the count and 2 spacings, so 6
// more.
int CPDQWMenJiTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 160, 110, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    // Comes after the clearing, so that without a crane the table is left empty with a row count
    // of 0.
    if (!m_pMenJi) return 0;
    CPDQWMenJi& crane = *m_pMenJi;

    int row = 0;
    // Moves to the next row; the value cell that follows must use the same row without advancing
    // it.
    auto caption = [this, &row](const std::string& text) { AddText(++row, 1, "%s", text); };
    auto real = [&](const std::string& text, double* value) {
        caption(text);
        CETCell* cell = AddDouble(row, 2, value, "%.3f");
        cell->SetLimit(0, kLargestFloat);
        return cell;
    };
    auto rebuilds = [](CETCell* cell) {
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };

    AddText(++row, 1, "%s代号", "岸边起重机");
    AddChar(row, 2, &crane.DaiHao, static_cast<int>(CPDQWMenJi::kMaxNameBytes));
    if (!m_bJianHua) {
        real("最大起重量(t)", &crane.QiZhongLiang);
        real("最大幅度(m)", &crane.FuDu);
    }
    real("自重(t)", &crane.ZiZhong);
    real("轨距(m)", &crane.GuiJu);
    real("基距(m)", &crane.JiJu);

    static const char* const kOpenMarks[] = {"+", "-"};
    const int legs = crane.ZhiTuiShu < 0 ? 0 : (crane.ZhiTuiShu > CPDQWMenJi::kMaxLegs ? CPDQWMenJi::kMaxLegs
                                                                                       : crane.ZhiTuiShu);
    for (int i = 0; i < legs; ++i) {
        CPDQWMenJiZhiTui& leg = crane.ZhiTui[static_cast<std::size_t>(i)];
        AddText(++row, 1, "支腿%s", leg.MingCheng);
        rebuilds(AddCheck(row, 2, &m_bZhiTuiOpen[i], kOpenMarks));
        if (!m_bZhiTuiOpen[i]) continue;
        for (auto [text, value] : {std::pair{"支腿荷载(最大腿压)(kN)", &leg.TuiYa_Max},
                                   std::pair{"支腿荷载(工作状态)(kN)", &leg.TuiYa_GZ},
                                   std::pair{"支腿荷载(非工作状态)(kN)", &leg.TuiYa_FGZ}}) {
            CETCell* cell = real(text, value);
            // The button number carries the leg index, and the three load cells of a leg share it.
            cell->SetButton(1, kCopyLegButton + i);
            cell->SetTiShi(kCopyLegTip);
        }
        AddText(++row, 1, "  %s轮数", leg.MingCheng);
        CETCell* wheels = rebuilds(AddInt(row, 2, &leg.LunShu));
        wheels->SetLimit(0, CPDQWMenJiZhiTui::kMaxWheels);
        wheels->SetTiShi(kWheelTip);
        if (m_nLunTiShiBmp) wheels->SetTiShi_BMP(m_nLunTiShiBmp);
        const int count = leg.LunShu < 0 ? 0 : (leg.LunShu > CPDQWMenJiZhiTui::kMaxWheels
                                                    ? CPDQWMenJiZhiTui::kMaxWheels
                                                    : leg.LunShu);
        for (int k = 0; k < count; ++k) {
            AddText(++row, 1, "     轮%d间距(m)", k + 1);
            AddDouble(row, 2, &leg.Lun[static_cast<std::size_t>(k)].JianJu, "%.3f")->SetLimit(0, kLargestFloat);
        }
    }
    m_nHangNum = row;
    return row;
}
