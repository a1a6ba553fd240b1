#pragma once
// The earth-pressure tool's input page: the sketch, the load-group radios
// and the sub-pages "基本信息", "墙后填料", "地面超载" (stand-alone) or
// "墙后地层", "墙前地层" (host mode), each with grids bound to the data.

#include <gravitychecks/tyl_tuceng_table.h>
#include <gravitymodel/design_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <toolframe/tool_tables.h>

#include "earththrust/tuyali_data.h"

namespace earththrust {

inline constexpr int kInputPageId = 24000;
inline constexpr int kJiBenPageId = 24001;
inline constexpr int kTianLiaoPageId = 24002;
inline constexpr int kChaoZaiPageId = 24003;
inline constexpr int kQianTuCengPageId = 24004;

// Input page controls.
inline constexpr int kPreviewId = 24000;
inline constexpr int kTabId = 24001;
inline constexpr int kGroupFrameId = 24012;
inline constexpr int kGroup1RadioId = 24010;
inline constexpr int kGroup2RadioId = 24011;
// "基本信息".
inline constexpr int kWallTableId = 24002;
inline constexpr int kLevelTableId = 24004;
inline constexpr int kSeismicTableId = 24009;
inline constexpr int kLevelAddId = 24008;
inline constexpr int kLevelSubId = 24010;
// "墙后填料".
inline constexpr int kLayerAddId = 24007;
inline constexpr int kLayerSubId = 24008;
inline constexpr int kCoverFrictionId = 24014;
inline constexpr int kLayerTableId = 24006;
// "地面超载".
inline constexpr int kDistributedTableId = 24003;
inline constexpr int kConcentratedTableId = 24004;
inline constexpr int kDistributedAddId = 24005;
inline constexpr int kDistributedSubId = 24007;
inline constexpr int kConcentratedAddId = 24006;
inline constexpr int kConcentratedSubId = 24008;

}  // namespace earththrust

// Wall, ground, seismic switch and relieving platform: 6 rows, 9 with the
// platform.
class CTYLQiangTable : public CToolTable<CTuYaLiData> {
public:
    int ReSetCellData() override;
};

// The calculation water levels: name and depth.
class CTYLShuiWeiTable : public CToolTable<CTuYaLiData> {
public:
    int ReSetCellData() override;
};

// The ground loads of load group 1: kind 0 distributed, 1 concentrated.
class CTYLHeZaiTable : public CToolTablePane<CTuYaLiData> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

class CDlgTYLJiBen : public CToolSubPage {
public:
    CDlgTYLJiBen();
    bool OnInitDialog() override;
    void Refresh();
    // Shows the seismic table while the seismic switch is on, else hides it.
    void ShowSeismicTable();

    CTuYaLiData* m_pData = nullptr;
    CTYLQiangTable m_wallTable;
    CTYLShuiWeiTable m_levelTable;
    // The data's seismic data in the table's short form; shown while the
    // seismic switch is on.
    gravitymodel::CMTDiZhenTable m_seismicTable;

private:
    void ChangeLevelCount(int step);
};

class CDlgTYLTianLiao : public CToolSubPage {
public:
    CDlgTYLTianLiao();
    bool OnInitDialog() override;
    void Refresh();

    CTuYaLiData* m_pData = nullptr;
    CTYLTuCengTable m_layerTable;
};

class CDlgTYLChaoZai : public CToolSubPage {
public:
    CDlgTYLChaoZai();
    bool OnInitDialog() override;
    void Refresh();

    CTuYaLiData* m_pData = nullptr;
    CTYLHeZaiTable m_distributedTable;
    CTYLHeZaiTable m_concentratedTable;

private:
    void ChangeCount(int* count, int step, CTYLHeZaiTable& table);
};

class CDlgTYLQianTuCeng : public CToolSubPage {
public:
    CDlgTYLQianTuCeng();
    bool OnInitDialog() override;
    void Refresh();

    CTuYaLiData* m_pData = nullptr;
    CTYLTuCengTable m_layerTable;
};

class CDlgTYLInput : public CToolInputPage {
public:
    CDlgTYLInput();
    CTuYaLiData& Data() const { return *static_cast<CTuYaLiData*>(m_pData); }

    bool OnInitDialog() override;
    void RefreshAll() override;
    // Host mode: asks, then takes the layers from the host model again.
    int GetDataFromModel() override;

    CDlgTYLJiBen m_jiBen;
    CDlgTYLTianLiao m_tianLiao;
    CDlgTYLChaoZai m_chaoZai;
    CDlgTYLQianTuCeng m_qianTuCeng;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    // The seismic switch shows or hides the seismic table at once.
    void OnDataChanged() override;
};
