#pragma once
// The input page both prestressed member tools build on (226): the section
// sketch, the tool's section picture shown from the module's resources,
// and the four tabs "基本信息", "预应力参数", "配筋信息", "其它信息". The
// tool gives the first and third tab and draws its section; the second and
// fourth are the kit's.

#include <string>

#include <calcframe/dxf_wnd.h>
#include <calcframe/yq_metafile.h>
#include <toolframe/tool_input_page.h>

#include "prestresskit/prestress_dialogs.h"

namespace prestresskit {
inline constexpr int kInputPageId = 226;
inline constexpr int kSketchId = 1000;
inline constexpr int kTabId = 1007;
inline constexpr int kPictureId = 1015;
const ui::DialogTemplate& InputPageTemplate();
}  // namespace prestresskit

class CPrestressInputPage : public CToolInputPage {
public:
    // The picture is the module's "WMF" resource of that name.
    explicit CPrestressInputPage(std::string pictureResource);
    ~CPrestressInputPage() override;
    bool OnInitDialog() override;
    int PostCreate() override;
    // The four tabs, then the sketch and the picture.
    void RefreshAll() override;
    int LoadPrompt(int) override { return 1; }
    void OnOK() override {}
    void OnCancel() override {}

    CWanQuData* Data() const { return dynamic_cast<CWanQuData*>(m_pData); }
    void ShowPicture();
    // Refreshes every tab.
    void RefreshTabs();

    CDxfWnd m_picture;
    CYqMetaFile m_wmf;
    CDlgYYLCanShu m_prestress;
    CDlgQiTaCanShu m_other;

protected:
    // The tool's first and third tab, their data pointers set and created
    // on the page; false when one could not be made.
    virtual bool CreateToolTabs(ui::Window& page) = 0;
    virtual ui::Window& BasicTab() = 0;
    virtual ui::Window& SteelTab() = 0;
    virtual void RefreshBasicTab() = 0;
    virtual void RefreshSteelTab() = 0;
    // The tool's section drawing.
    virtual void DrawSection(CBase_SGT& canvas) = 0;

    int CreateSubPages() override;
    void DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) override;
    void OnSelChangeTab() override;
    void OnDataChanged() override;

private:
    void RefreshTab(int index);

    std::string m_strPicture;
};
