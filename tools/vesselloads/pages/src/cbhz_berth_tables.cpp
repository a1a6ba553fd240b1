// The berth, water-level and wind-case tables of the basic page.

#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include <gravitymodel/option_lists.h>
#include <ui/messages.h>

#include "vesselloads/cbhz_pages.h"

namespace vesselloads {

// Fills the berth, water-level and wind tables of the basic page, whose cells are bound directly
// to fields of the data object. Each refill clears the table, lays out its columns, adds the cells
// and sets the row count, and returns 0 when there is no data. Two change handlers carry an edit
// further: the port category to the ships' current records, and a wind scale to its design speed.
// That speed is looked up here: scale 6 gives 13.8, scales outside the table take its ends, and
// 12, which has no upper end, shares 32.6 with 11.
double WindScaleUpperSpeed(int scale) {
    static constexpr std::array<double, 13> speeds = {0.2,  1.5,  3.3,  5.4,  7.9,  10.7, 13.8,
                                                      17.1, 20.7, 24.4, 28.4, 32.6, 32.6};
    if (scale < 0) return speeds.front();
    if (scale >= static_cast<int>(speeds.size())) return speeds.back();
    return speeds[static_cast<std::size_t>(scale)];
}

}  // namespace vesselloads

namespace {

using vesselloads::CChuanBoHeZaiData;

// Leaves room for headings broken over two lines, such as 高程 above (m).
constexpr int kTitleRowHeight = 32;

// The pointers lead into the strings of the argument, so that list must outlive their use and stay
// unchanged; a temporary list would leave them dangling.
std::vector<const char*> Names(const std::vector<std::string>& texts) {
    std::vector<const char*> names;
    for (const std::string& text : texts) names.push_back(text.c_str());
    return names;
}

// Takes the widths by value because the list is extended with the closing -1 and then turned into
// column positions in place.
void TitledColumns(CEasyTableWnd& table, std::vector<int> widths, const std::vector<std::string>& titles) {
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    table.IniEasyTable(1, 0, widths.data(), titles);
    table.m_nTitleHeight = kTitleRowHeight;
}

// The upper ends shown here match the table in WindScaleUpperSpeed, for example 10.7 for scale 5,
// so the two have to be changed together.
constexpr const char* kBeaufortPrompt =
    "风级划分表\n"
    "┌────────┬──────┬──────┬──────┬──────┐\n"
    "│风力等级      │0           │1           │2           │3           │\n"
    "│相当风速(m/s) │0.0～0.2    │0.3～1.5    │1.6～3.3    │3.4~5.4     │\n"
    "├────────┼──────┼──────┼──────┼──────┤\n"
    "│风力等级      │4           │5           │6           │7           │\n"
    "│相当风速(m/s) │5.5～7.9    │8.0～10.7   │10.8～13.8  │13.9～17.1  │\n"
    "├────────┼──────┼──────┼──────┼──────┤\n"
    "│风力等级      │8           │9           │10          │11          │\n"
    "│相当风速(m/s) │17.2～20.7  │20.8～24.4  │24.5～28.4  │28.5～32.6  │\n"
    "├────────┼──────┼──────┼──────┼──────┤\n"
    "│风力等级      │12          │            │            │            │\n"
    "│相当风速(m/s) │> 32.6      │            │            │            │\n"
    "└────────┴──────┴──────┴──────┴──────┘";

}  // namespace

int CMaTouXiLanTable::ReSetCellData() {
    if (!m_pData) return 0;
    CChuanBoHeZaiData& d = *m_pData;
    ClearEasyTable();
    // These are running positions, not widths: three pairs of a 140 label and a 60 value, closed
    // by -1.
    int positions[] = {0, 140, 200, 340, 400, 540, 600, -1};
    IniEasyTable(2, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgRefresh, 0, 0);

    AddText(1, 1, "码头前沿底高程(m)");
    CETCell* bottom = AddDouble(1, 2, &d.FrontBottom, "%.3f");
    bottom->SetLimit(-10000, 10000);
    // Columns 3 to 6 of the first row depend on the mode: port category and wharf type, or the
    // distance and height of the mooring point.
    if (m_bStandAlone) {
        const std::vector<const char*> ports = Names(gravitymodel::G_strGKType);
        const std::vector<const char*> wharves = Names(gravitymodel::G_strMTType);
        AddText(1, 3, "港口类别")->SetTextColor(vesselloads::kLabelTextColour);
        AddInt(1, 4, &d.PortType, static_cast<int>(ports.size()), ports.data());
        AddText(1, 5, "码头类型")->SetTextColor(vesselloads::kLabelTextColour);
        AddInt(1, 6, &d.WharfType, static_cast<int>(wharves.size()), wharves.data())->SetState(2);
    } else {
        // The host's cross-section supplies this level in host mode, so it is shown here but not
        // meant for editing.
        bottom->SetState(2);
        AddText(1, 3, "系缆点距离(m)")->SetTextColor(vesselloads::kLabelTextColour);
        CETCell* distance = AddDouble(1, 4, &d.MooringDistance, "%.3f");
        distance->SetTiShi("系缆点距码头前沿距离(m)");
        distance->SetLimit(0, 10000);
        AddText(1, 5, "系缆点高度(m)")->SetTextColor(vesselloads::kLabelTextColour);
        CETCell* height = AddDouble(1, 6, &d.MooringHeight, "%.3f");
        height->SetTiShi("系缆点距码头面高度(m)");
        height->SetLimit(0, 10000);
    }
    // The angle cells are bound to the first ship's mooring line alone; the other ships have their
    // own.
    vesselloads::CPDQW_CBHZ_XLL& xll = d.Ships[0].XLL;
    AddText(2, 1, "α(°)");
    CETCell* alpha = AddDouble(2, 2, &xll.Alpha, "%.3f");
    alpha->SetTiShi("系缆水平投影与前沿线夹角α");
    alpha->SetLimit(0, 90);
    AddText(2, 3, "β(°)")->SetTextColor(vesselloads::kLabelTextColour);
    CETCell* beta = AddDouble(2, 4, &xll.Beta, "%.3f");
    beta->SetTiShi("系缆与水平面夹角β");
    beta->SetLimit(0, 90);
    m_nHangNum = 2;
    return 1;
}

// The mode test matters because cell (1, 4) holds the port category only in the stand-alone
// layout; in host mode the same cell is the mooring distance.
void CMaTouXiLanTable::AfterDataChange(int row, int column) {
    if (!m_pData || !m_bStandAlone || row != 1 || column != 4) return;
    // The load calculation chooses sea or river formulas from each ship's own copy, so the copies
    // in use must follow the edited value.
    for (int s = 0; s < m_pData->UsedShips(); ++s) m_pData->Ships[static_cast<std::size_t>(s)].SLL.PortType = m_pData->PortType;
}

int CShuiWeiBoLangTable::ReSetCellData() {
    if (!m_pData) return 0;
    CChuanBoHeZaiData& d = *m_pData;
    ClearEasyTable();
    TitledColumns(*this, {0, 28, 72, 50, 43, 40}, {"序号", "水位", "高程\n(m)", "波高\n(m)", "周期\n(s)"});
    for (int i = 1; i <= CChuanBoHeZaiData::kLevels; ++i) {
        gravitymodel::CMTShuiWeiInfo& level = d.ShuiWei[static_cast<std::size_t>(i - 1)];
        // The same wave index that the impact calculation reads as the service working wave.
        gravitymodel::CMTBoLang& wave = level.Waves[2];
        AddText(i, 1, "%d", i);
        AddText(i, 2, "%s", gravitymodel::G_strShuiWei[static_cast<std::size_t>(i - 1)]);
        AddDouble(i, 3, &level.Elevation, "%.3f");
        AddDouble(i, 4, &wave.Height, "%.3f")->SetLimit(0, 100000);
        // The lower limit is above zero because the wave length is calculated from this period.
        AddDouble(i, 5, &wave.Period, "%.1f")->SetLimit(0.1, 100000);
    }
    m_nHangNum = CChuanBoHeZaiData::kLevels;
    // Applied after the cells are in place, and again on each refill, since the table was cleared
    // at the start.
    if (!m_bStandAlone) SetTableState(2);
    return CChuanBoHeZaiData::kLevels;
}

int CFengJiTable::ReSetCellData() {
    if (!m_pData) return 0;
    CChuanBoHeZaiData& d = *m_pData;
    ClearEasyTable();
    TitledColumns(*this, {0, 65, 50, 60}, {"工况", "风级", "设计风速\n(m/s)"});
    const std::vector<const char*> scales = Names(gravitymodel::G_strFJ);
    for (int i = 1; i <= CChuanBoHeZaiData::kWinds; ++i) {
        gravitymodel::CMTWindInfo& wind = d.Winds[static_cast<std::size_t>(i - 1)];
        AddText(i, 1, "%s", gravitymodel::G_strWindGK[static_cast<std::size_t>(i - 1)]);
        AddInt(i, 2, &wind.Scale, static_cast<int>(scales.size()), scales.data())->AddReact(4, 0, 0, 0);
        CETCell* speed = AddDouble(i, 3, &wind.Speed, "%.3f");
        speed->SetLimit(0, 100000);
        speed->SetTiShi(kBeaufortPrompt);
    }
    m_nHangNum = CChuanBoHeZaiData::kWinds;
    if (!m_bStandAlone) SetTableState(2);
    return CChuanBoHeZaiData::kWinds;
}

// Choosing a scale overwrites a speed typed by hand, so scale 8 puts 20.7 in the row; editing the
// speed leaves the scale as it is. The row test keeps the index within the wind cases.
void CFengJiTable::AfterDataChange(int row, int column) {
    if (!m_pData || column != 2 || row < 1 || row > CChuanBoHeZaiData::kWinds) return;
    gravitymodel::CMTWindInfo& wind = m_pData->Winds[static_cast<std::size_t>(row - 1)];
    wind.Speed = vesselloads::WindScaleUpperSpeed(wind.Scale);
}
