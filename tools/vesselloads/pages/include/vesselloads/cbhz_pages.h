#pragma once
// The ship-load tool's input page: a tab control with the basic page
// "基本信息" (berth, water levels, winds, current, design ships) and one
// page "船型%d参数" per design ship, and the tables they hold. Every table
// edits the data object in place.

#include <array>

#include <gravitymodel/design_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <toolframe/tool_tables.h>
#include <ui/types.h>

#include "vesselloads/cbhz_data.h"

namespace vesselloads {

inline constexpr int kInputPageId = 25000;
inline constexpr int kTabId = 25000;
inline constexpr int kBasicPageId = 25001;
inline constexpr int kShipPageId = 25002;
// Basic page controls.
inline constexpr int kLevelTableId = 25001;
inline constexpr int kWindTableId = 25002;
inline constexpr int kCurrentTableId = 25003;
inline constexpr int kShipListTableId = 25004;
inline constexpr int kBerthTableId = 25005;
inline constexpr int kShipCountButtonId = 25008;
// Ship page control.
inline constexpr int kShipTableId = 25006;

// Button codes of the ship table.
inline constexpr int kFullDisplacementCode = 20140910;
inline constexpr int kBallastDisplacementCode = 20140911;
inline constexpr int kHalfDisplacementCode = 20140912;
inline constexpr int kLightDisplacementCode = 20140913;
inline constexpr int kAxwCodes[3] = {20140710, 20140711, 20140712};  // full, ballast, half
inline constexpr int kAywCodes[3] = {20140810, 20140811, 20140812};

// Labels outside the first column of the tables are black.
inline constexpr ui::Colour kLabelTextColour = 0;

// The design speed at the upper end of a wind scale's band (0..12).
double WindScaleUpperSpeed(int scale);

}  // namespace vesselloads

// The berth: front bottom, port category and wharf type (stand-alone) or
// the mooring point (host mode), the mooring-line angles of the first ship.
class CMaTouXiLanTable : public CToolTable<vesselloads::CChuanBoHeZaiData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    int m_bStandAlone = 1;
};

// The five design water levels with their service working wave.
class CShuiWeiBoLangTable : public CToolTable<vesselloads::CChuanBoHeZaiData> {
public:
    int ReSetCellData() override;
    int m_bStandAlone = 1;
};

// The three wind cases: scale and design speed.
class CFengJiTable : public CToolTable<vesselloads::CChuanBoHeZaiData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    int m_bStandAlone = 1;
};

// The parameters of one design ship (17 rows, 23 with the container rows).
class CChuanXingCanShuTable : public CMTTable {
public:
    int ReSetCellData() override;

    vesselloads::CPDQW_CBHZ* m_pShip = nullptr;
    int m_nWharfType = 0;
};

class CDlgJiBenXinXi : public CToolSubPage {
public:
    CDlgJiBenXinXi();
    bool OnInitDialog() override;
    // The ship list to the data's ship count, and every table refilled.
    void RefreshTables();

    vesselloads::CChuanBoHeZaiData* m_pData = nullptr;
    CShuiWeiBoLangTable m_levelTable;
    CFengJiTable m_windTable;
    gravitymodel::CMTShuiLiuInfoTable m_currentTable;
    gravitymodel::CMTShipInfoTable m_shipTable;
    CMaTouXiLanTable m_berthTable;

private:
    void ChangeShipCount();
    void FillShipList();
};

class CDlgChuanXingCanShu : public CToolSubPage {
public:
    CDlgChuanXingCanShu();
    bool OnInitDialog() override;
    // Runs a button of the table; false for a code it does not know.
    bool OnShipButton(int row, int column, int code);

    vesselloads::CPDQW_CBHZ* m_pShip = nullptr;
    int m_nWharfType = 0;
    CChuanXingCanShuTable m_table;
};

class CDlgChuanBoHeZai : public CToolInputPage {
public:
    CDlgChuanBoHeZai();
    bool OnInitDialog() override;
    void RefreshAll() override;

    CDlgJiBenXinXi& BasicPage() { return m_basic; }
    CDlgChuanXingCanShu& ShipPage(int index) { return m_ships[static_cast<std::size_t>(index)]; }

    int m_bStandAlone = 1;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT&, int, float, float, float) override {}
    void OnDataChanged() override {}

private:
    vesselloads::CChuanBoHeZaiData* Data() const;
    // The page list and the tabs follow the ship count (0x1601).
    void FollowShipCount();
    int AddShipPage(int index);

    CDlgJiBenXinXi m_basic;
    std::array<CDlgChuanXingCanShu, vesselloads::CChuanBoHeZaiData::kMaxShips> m_ships;
};
