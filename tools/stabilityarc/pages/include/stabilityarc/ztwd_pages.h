#pragma once
// The stability tool's input page: the section sketch on top, where a slip
// circle or a search range can be picked with the mouse, and below it the
// sub-pages "基本信息", "原始土层", "开挖线、水位", "填土信息" and "其他信息".
// Stand-alone every table is editable; in host mode the section comes from
// the host and the pages show it read-only.

#include <gravitymodel/geology_tables.h>
#include <gravitymodel/grqw_catch.h>
#include <gravitymodel/terrain_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>

#include "stabilityarc/ztwd_input_tables.h"

namespace stabilityarc {

inline constexpr int kInputPageId = 26000;
inline constexpr int kJiBenPageId = 26003;
inline constexpr int kKaiWaPageId = 26004;
inline constexpr int kTianTuPageId = 26005;
inline constexpr int kQiTaPageId = 26006;
inline constexpr int kYuanTuPageId = 26007;

// Input page.
inline constexpr int kPreviewId = 26000;
inline constexpr int kTabId = 26002;
// "基本信息".
inline constexpr int kCanShuTableId = 26021;
inline constexpr int kSeismicPlaceholderId = 26022;
inline constexpr int kHuaDongMianTableId = 26023;
inline constexpr int kShiJianTableId = 26024;
// "原始土层".
inline constexpr int kDrainedCheckId = 26032;
inline constexpr int kLayerAddId = 26013;
inline constexpr int kLayerSubId = 26014;
inline constexpr int kLayerTableId = 26025;
inline constexpr int kHoleAddId = 26029;
inline constexpr int kHoleSubId = 26030;
inline constexpr int kHoleTableId = 26026;
// "开挖线、水位".
inline constexpr int kExcavationHeadId = 26022;
inline constexpr int kExcavationTableId = 26023;
inline constexpr int kWaterHeadId = 26006;
inline constexpr int kWaterTableId = 26004;
// "填土信息".
inline constexpr int kGroundHeadId = 26005;
inline constexpr int kGroundTableId = 26003;
inline constexpr int kNodeAddId = 26010;
inline constexpr int kNodeSubId = 26011;
inline constexpr int kNodeTableId = 26031;
inline constexpr int kRegionAddId = 26013;
inline constexpr int kRegionSubId = 26014;
inline constexpr int kRegionValuesId = 26015;
inline constexpr int kRegionTimesId = 26019;
inline constexpr int kRegionTableId = 26016;
// "其他信息".
inline constexpr int kRoute1RadioId = 26035;
inline constexpr int kRoute2RadioId = 26036;
inline constexpr int kLoadNoteId = 26037;
inline constexpr int kDistributedAddId = 26009;
inline constexpr int kDistributedSubId = 26011;
inline constexpr int kConcentratedAddId = 26010;
inline constexpr int kConcentratedSubId = 26012;
inline constexpr int kDistributedTableId = 26007;
inline constexpr int kConcentratedTableId = 26008;
inline constexpr int kInterlayerCheckId = 26017;
inline constexpr int kInterlayerHeadId = 26018;
inline constexpr int kInterlayerTableId = 26019;
inline constexpr int kInterlayerValuesId = 26020;

// The pages' lists stop growing here, silently.
inline constexpr int kMaxPageLoads = 10;
inline constexpr int kMaxPageLayers = 19;

}  // namespace stabilityarc

// "基本信息": design factors and methods, the slip-surface target, the
// calculation-time options.
class CDlgZTWDJiBen : public CToolSubPage {
public:
    CDlgZTWDJiBen();
    bool OnInitDialog() override;
    void Refresh();

    CZhengTiWenDingData* m_pData = nullptr;
    CZTWDCanShuTable m_canShuTable;
    CZTWDHuaDongMianTable m_huaDongMianTable;
    CZTWDShiJianTable m_shiJianTable;
};

// "原始土层": the first borehole's layers and the boreholes.
class CDlgZTWDYuanTu : public CToolSubPage {
public:
    CDlgZTWDYuanTu();
    bool OnInitDialog() override;
    // The layer table takes the layer count and the drained flag; both tables refill.
    void Refresh();

    CZhengTiWenDingData* m_pData = nullptr;
    CZTWDTuCengTable m_layerTable;
    gravitymodel::CMTZKTable m_holeTable;

private:
    void AfterGeologyEdit();
};

// "开挖线、水位": the excavation line and the water line.
class CDlgZTWDKaiWa : public CToolSubPage {
public:
    CDlgZTWDKaiWa();
    bool OnInitDialog() override;
    void Refresh();
    // The two water-line tables alone.
    void RefreshWater();

    CZhengTiWenDingData* m_pData = nullptr;
    gravitymodel::CMTGeoTerrainNumTable m_excavationHead;
    gravitymodel::CMTGeoTerrainTable m_excavationTable;
    gravitymodel::CMTGeoTerrainNumTable m_waterHead;
    gravitymodel::CMTGeoTerrainTable m_waterTable;
};

// "填土信息": the ground line, the fill domain's nodes and regions.
class CDlgZTWDTianTu : public CToolSubPage {
public:
    CDlgZTWDTianTu();
    bool OnInitDialog() override;
    // The four tables, and the region buttons by the region count.
    void Refresh();

    CZhengTiWenDingData* m_pData = nullptr;
    gravitymodel::CSoilLayerDomain* m_pDomain = nullptr;
    gravitymodel::CMTGeoTerrain* m_pGround = nullptr;
    int* m_pSelNode = nullptr;
    int m_bEditable = 1;

    gravitymodel::CMTGeoTerrainNumTable m_groundHead;
    gravitymodel::CMTGeoTerrainTable m_groundTable;
    gravitymodel::CTabJieDian m_nodeTable;
    gravitymodel::CTabDomainTC m_regionTable;

    void AddNode();
    void DeleteNode();
    void AddRegion();
    void DeleteRegion();
    // The region's soil values ("编辑地层指标", read-only "查看地层指标").
    void EditRegionValues();
    void EditRegionTimes();

private:
    void EnableRegionButtons();
    // The selected region, the first when none is selected; -1 without regions.
    int SelectedRegion() const;
    void Changed();
};

// "其他信息": the ground loads of the route and the weak interlayer.
class CDlgZTWDQiTa : public CToolSubPage {
public:
    CDlgZTWDQiTa();
    bool OnInitDialog() override;
    // The four tables on the data's current route.
    void Refresh();
    // The interlayer controls shown while the method is the composite slip
    // surface and the interlayer is on.
    void ShowInterlayer();
    // The check box from m_bJiaCeng, enabled only for the composite slip
    // surface, which alone takes the interlayer (the simple slices show it
    // off and leave the switch as it is).
    void SetInterlayerState();
    // The route radios from m_nGongYi.
    void ShowRoute();

    CZhengTiWenDingData* m_pData = nullptr;
    // The page of the calculation-time table: a route radio changes the
    // route as that table's "工艺条件" row does, and the page refills.
    ui::Window* m_pTimePage = nullptr;
    int m_bCheck = 0;  // the check box's value
    CZTWDHeZaiTable m_distributedTable;
    CZTWDHeZaiTable m_concentratedTable;
    gravitymodel::CMTGeoTerrainNumTable m_interlayerHead;
    gravitymodel::CMTGeoTerrainTable m_interlayerTable;

    // One more load (kind 0 distributed, 1 concentrated) of the list in force.
    void AddLoad(int kind);
    // The selected load after the question.
    void DeleteLoad(int kind);
    void ToggleInterlayer();
    void EditInterlayerValues();

private:
    // The list the page edits: route 1 while the calculation time reaches
    // the load time, else the calculation-time list.
    int* LoadCount(int kind);
    void Changed();
};

class CDlgZTWDInput : public CToolInputPage {
public:
    CDlgZTWDInput();
    CZhengTiWenDingData& Data() const { return *static_cast<CZhengTiWenDingData*>(m_pData); }

    bool OnInitDialog() override;
    void RefreshAll() override;
    // The tool has no prompt file: nothing is loaded.
    int LoadPrompt(int) override { return 1; }
    // The tab items anew, in registration order, the selection kept.
    void RebuildTabs();
    // The interlayer check box by the calculation method.
    void SetInterlayerState();

    CDlgZTWDJiBen m_jiBen;
    CDlgZTWDYuanTu m_yuanTu;
    CDlgZTWDKaiWa m_kaiWa;
    CDlgZTWDTianTu m_tianTu;
    CDlgZTWDQiTa m_qiTa;
    gravitymodel::CGRQWCatch m_catch;
    int m_bPickCircle = 0;
    int m_bPickRange = 0;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    void OnSelChangeTab() override;
    void OnDataChanged() override;
    // The page grows as every input page does; one smaller than its layout
    // (the shell's page area): the tab control keeps its height up to three
    // fifths of the page and the sketch takes the rest, both as wide as the
    // page.
    void OnSize(ui::Size client) override;

private:
    void RegisterPages();
    // The current route's given circle as its slip surface.
    void FormGivenCircle();
    void OnPickButton(ui::WPARAM cell, ui::LPARAM code);
    ui::LRESULT OnPreviewMouse(ui::WPARAM event);
    void OnTimeTableChanged(ui::WPARAM which);
    int Route() const;
};
