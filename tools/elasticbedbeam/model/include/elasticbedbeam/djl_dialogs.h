#pragma once
// The reinforcement sub-page and the modal dialog that edits one span's
// section, with the procedure the basic page runs for a span's section
// button.

#include <memory>

#include <calcframe/dxf_wnd.h>
#include <toolframe/tool_sub_page.h>
#include <ui/dialog.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_tables.h"

class CBase_SGT;

namespace elasticbedbeam {

inline constexpr int kRebarPageTemplate = 30009;
inline constexpr int kSectionDlgTemplate = 243;
inline constexpr int kTableId = 30012;
inline constexpr int kSectionPreviewId = 30007;
inline constexpr int kSectionPictureId = 2028;
inline constexpr int kApplyNextId = 30036;
// Pictures of the section dialog: an inverted T, any other kind.
inline constexpr int kInvertedTPicture = 3013;
inline constexpr int kOtherSectionPicture = 284;

}  // namespace elasticbedbeam

// " 配筋信息": the reinforcement table.
class CDJLRebarPage : public CToolSubPage {
public:
    CDJLRebarPage();
    bool OnInitDialog() override;
    // Refills the table.
    void Refresh();

    CDJLData* m_pData = nullptr;
    CDJLRebarTable m_table;
};

// "梁跨截面几何参数": a working copy of one section in a table beside its
// sketch, and the switch that applies it to the following spans.
class CDJLSectionDlg : public ui::Dialog {
public:
    explicit CDJLSectionDlg(CDJLData* data, ui::Window* parent = nullptr);
    ~CDJLSectionDlg() override;

    bool OnInitDialog() override;
    // The shape picture and a new sketch of the working copy.
    void DrawPicture();
    void DrawSketch();

    CDJLData* m_pData;
    CDJLJieMian m_cJieMian;  // the working copy
    CDJLSectionTable m_table;
    CDxfWnd m_preview;
    std::unique_ptr<CBase_SGT> m_pCanvas;
};

// The section button of span `span` (0-based): the dialog on a copy of the
// span's section; OK copies it back (and into every later span while
// "此跨后的截面参数统一修改" is set) and sends 0x1610 and 0x1601 to the
// page. The dialog's result, or 0 for a span that does not exist.
int EditSpanSection(CDJLData* data, int span, ui::Window* page);
