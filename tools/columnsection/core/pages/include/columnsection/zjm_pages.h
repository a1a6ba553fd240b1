#pragma once
// The pages of the column section tool: the input page (sketch, section
// picture, prompt and two tabs), the design tab with the prestress switch
// and its editor, and the selection tab. The pages own no input: every
// value lives in the member data and its prestress record, which the entry
// owns.

#include <string>

#include <calcframe/dxf_wnd.h>
#include <calcframe/yq_metafile.h>
#include <sectiondesign/column_tables.h>
#include <sectiondesign/zhujm_jisuan.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <ui/dialog.h>

class CBase_SGT;

namespace zjmpage {
// The resource name of the data's section picture; empty for the I-section.
std::string PictureName(const CZhuJMData& data);
// The prestress box is offered for a precast pile of shape 0 or 3 only.
bool PrestressAllowed(const CZhuJMData& data);
}  // namespace zjmpage

// " 设计信息": geometry, loads and grades, the prestress switch and its
// editor.
class CDlgZhuJMSheJi : public CToolSubPage {
public:
    CDlgZhuJMSheJi();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // UpdateTable on the three tables and the option switch.
    void RefreshGrids();
    // Sets the box and button as the run takes the switch; the data keeps
    // what was given.
    void UpdateSwitches();
    void OnPrestressBox();
    // The modal editor: the record changes only when it ends with 1.
    void OnPrestressEditor();
    // A grid button cell (0x1617): the material pick by the cell code, then
    // the grades table's edit box moves to the pressed cell. 0.
    ui::LRESULT OnCellButton(ui::WPARAM wParam, ui::LPARAM code);

    CZhuJMData* m_pData = nullptr;
    CZhuJMJiSuan* m_pCalc = nullptr;
    CTabJiHeZhu m_geometry;
    CTabHeZaiZhu m_loads;
    CTabDengJiZhu m_grades;
};

// " 选筋信息": bar ranges, other settings and the calculation content.
class CDlgZhuJMXuanJin : public CToolSubPage {
public:
    CDlgZhuJMXuanJin();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void RefreshGrids();

    CZhuJMData* m_pData = nullptr;
    CTabGJFanWeiZhu m_ranges;
    CTabGJQiTaZhu m_other;
    CTabNeiRongZhu m_content;
};

// The input page.
class CDlgZhuJMInput : public CToolInputPage {
public:
    CDlgZhuJMInput();
    ~CDlgZhuJMInput() override;
    bool OnInitDialog() override;
    int PostCreate() override;
    void RefreshAll() override;
    int LoadPrompt(int clear) override;
    void OnOK() override {}
    void OnCancel() override {}

    CZhuJMData* Data() const { return dynamic_cast<CZhuJMData*>(m_pData); }
    // Refreshes both tabs, draws the sketch and shows the picture.
    void ReadData();
    void ShowPicture();

    CDlgZhuJMSheJi m_design;
    CDlgZhuJMXuanJin m_selection;
    CDxfWnd m_picture;
    CYqMetaFile m_wmf;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    void OnSelChangeTab() override;
    void OnDataChanged() override;
};
