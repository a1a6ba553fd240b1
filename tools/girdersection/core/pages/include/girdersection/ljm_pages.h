#pragma once
// The pages of the beam section tool: the input page (sketch, section
// picture, prompt and two tabs), the design tab with the option switches and
// the modal editors, the selection tab and the cross-beam dialog. The pages
// own no input: every value lives in the member data and its prestress
// record, which the entry owns.

#include <string>

#include <calcframe/dxf_wnd.h>
#include <calcframe/yq_metafile.h>
#include <sectiondesign/beam_tables.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/prestress_tables.h>
#include <toolframe/tool_input_page.h>
#include <toolframe/tool_sub_page.h>
#include <ui/dialog.h>

class CBase_SGT;

namespace ljmpage {
// The resource name of the data's section picture; empty when it has none
// (a composite beam of shape 3 or more).
std::string PictureName(const CLiangJMData& data);
// The mode of the prestress table for the data: 0, 1 composite slab or
// composite beam with the option word clear, 2 composite beam with it set.
int PrestressTableMode(const CLiangJMData& data);
// Whether the prestress box is offered for the data.
bool PrestressAllowed(const CLiangJMData& data);
// Whether the bent-up bar box is offered for the data.
bool BentUpAllowed(const CLiangJMData& data);
}  // namespace ljmpage

// "现浇下横梁参数": the cast-in-place upper section of a composite beam with
// a bottom cross beam.
class CDlgBotCrossBeam : public ui::Dialog {
public:
    explicit CDlgBotCrossBeam(CLiangJMData* data);
    bool OnInitDialog() override;

    CTabBotCrossBeam m_table;
    CLiangJMData* m_pData = nullptr;
};

// " 设计信息": member type, loads, geometry and grades, the bent-up bar and
// prestress switches and their editors.
class CDlgLiangJMSheJi : public CToolSubPage {
public:
    CDlgLiangJMSheJi();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // UpdateTable on the four tables, then the option switches.
    void RefreshGrids();
    // Sets the boxes and buttons from the data (and clears a prestress
    // switch the member cannot have).
    void UpdateSwitches();
    void OnPrestressBox();
    void OnBentUpBox();
    // The modal editors: the data changes only when they end with 1.
    void OnPrestressEditor();
    void OnBentUpEditor();
    // A grid button cell (0x1617): the material pick or the cross-beam
    // editor by the cell code, then the grades table's edit box moves to the
    // pressed cell. 0.
    ui::LRESULT OnCellButton(ui::WPARAM wParam, ui::LPARAM code);

    CLiangJMData* m_pData = nullptr;
    CLiangJMJiSuan* m_pCalc = nullptr;
    CTabLeiXingLiang m_type;
    CTabHeZaiLiang m_loads;
    CTabJiHeLiang m_geometry;
    CTabDengJiLiang m_grades;
};

// " 选筋信息": bar ranges, other settings and the calculation content.
class CDlgLiangJMXuanJin : public CToolSubPage {
public:
    CDlgLiangJMXuanJin();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void RefreshGrids();

    CLiangJMData* m_pData = nullptr;
    CLiangJMJiSuan* m_pCalc = nullptr;
    CLiangJMResult* m_pResult = nullptr;
    CTabGJFanWeiLiang m_ranges;
    CTabGJQiTaLiang m_other;
    CTabNeiRongLiang m_content;
};

// The input page.
class CDlgLiangJMInput : public CToolInputPage {
public:
    CDlgLiangJMInput();
    ~CDlgLiangJMInput() override;
    bool OnInitDialog() override;
    int PostCreate() override;
    void RefreshAll() override;
    int LoadPrompt(int clear) override;
    void OnOK() override {}
    void OnCancel() override {}

    CLiangJMData* Data() const { return dynamic_cast<CLiangJMData*>(m_pData); }
    // Refreshes both tabs, draws the sketch and shows the picture.
    void ReadData();
    // The section picture of the data.
    void ShowPicture();

    CDlgLiangJMSheJi m_design;
    CDlgLiangJMXuanJin m_selection;
    CDxfWnd m_picture;
    CYqMetaFile m_wmf;

protected:
    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    void OnSelChangeTab() override;
    void OnDataChanged() override;
};
