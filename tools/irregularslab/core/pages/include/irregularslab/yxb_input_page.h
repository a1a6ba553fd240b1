#pragma once
// The irregular slab's input page: four tabs ("基本信息", "荷载信息1",
// "荷载信息2", "计算参数"), the sketch with the selected item marked and the
// sketch's display switches beside a fixed picture.

#include <toolframe/tool_input_page.h>

#include "irregularslab/yxb_display_grids.h"
#include "irregularslab/yxb_geometry_page.h"
#include "irregularslab/yxb_load_pages.h"

inline constexpr int kYxbInputTemplate = 918;
inline constexpr int kYxbInputTabId = 1007;
inline constexpr int kYxbInputPreviewId = 1000;
inline constexpr int kYxbInputSwitchesId = 1005;

class CDlgYxbShuRu : public CToolInputPage {
public:
    CDlgYxbShuRu();

    bool OnInitDialog() override;
    int PostCreate() override;
    // The four tabs' grids, then the sketch.
    void RefreshAll() override;
    int Alive() override { return 1; }
    int Check() override { return 1; }

    CDlgYxbJiHe m_jiHe;
    CDlgYxbHeZai1 m_heZai1;
    CDlgYxbHeZai2 m_heZai2;
    CDlgYxbCanShu m_canShu;
    CTabYxbJianTuXianShi m_switches;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    // The chosen tab shown and its grids refreshed; the sketch stays.
    void OnSelChangeTab() override;

private:
    CYxbData* Data() const;
};
