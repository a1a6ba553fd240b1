#pragma once
// The member calculation dialog. It frames three windows of the host: the
// member's input page on top and two drawings side by side below, split
// by movable bars, with a toolbar of commands. It calculates nothing: each
// command goes to a hidden command window of the host, made at the first
// size; the dialog keeps the member selection record, rebuilds the member
// from the model on request, shows the member's note and opens the help.
//
// The host's dialog template holds the placeholders kIdDrawing1 (left
// drawing), kIdPage, the bars kIdBarY (under the page) and kIdBarX
// (between the drawings) and kIdDrawing2; it registers the toolbar under
// kToolBarResource and sets m_MakeCommandWnd.

#include <functional>
#include <memory>

#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/ets_layout.h>
#include <dialogshell/splitter_wnd.h>
#include <dialogshell/tool_bar.h>

#include "piercalc/dlg_gj_note.h"
#include "piercalc/gz_js_base_gj.h"
#include "piercalc_export.h"

class CPDQWGongCheng;
class CPDQWFangAn;

// The host's hidden window that carries out the dialog's commands.
class PIERCALC_EXPORT CGJHostCommandWnd : public ui::Dialog {
public:
    static constexpr int kTemplateId = 32600;
    using ui::Dialog::Dialog;

    int m_nPagePlaced = 0;  // set to 1 by the dialog once its page is placed
};

// A host object the dialog keeps until it is destroyed.
class PIERCALC_EXPORT CGJHostObject {
public:
    virtual ~CGJHostObject() = default;
};

class PIERCALC_EXPORT CDlgGJ_Pdqw : public ETSLayoutDialog {
public:
    // Controls of the host's template.
    static constexpr int kIdDrawing1 = 32500;
    static constexpr int kIdPage = 32501;
    static constexpr int kIdBarY = 32502;
    static constexpr int kIdBarX = 32503;
    static constexpr int kIdDrawing2 = 32504;
    static constexpr int kToolBarResource = 32506;
    // Toolbar commands handled here.
    static constexpr int kCmdModel = 32507;
    static constexpr int kCmdHelp = 32508;
    static constexpr int kCmdNote = 32509;
    // Toolbar commands passed on to the command window.
    static constexpr int kCmdExit = 32616;
    static constexpr int kCmdCalculate = 32617;
    static constexpr int kCmdSave = 32618;
    static constexpr int kCmdResults = 32620;
    static constexpr int kCmdWrite = 32638;
    static constexpr int kCmdRead = 32639;

    static constexpr int kMinDrawingWidth = 200;
    static constexpr int kMinPageHeight = 300;

    CDlgGJ_Pdqw(const ui::DialogTemplate& tmpl, ui::Window* parent = nullptr);
    ~CDlgGJ_Pdqw() override;

    // Host slots. IniData: before the layout (base 1). FormData_ZT_to_GJ:
    // rebuilds the data from the model when it is built from it (1, else
    // 0). Form_Dxf_Jgd / Form_Dxf_GouJian: the segment's and the member's
    // drawings (base nothing). SaveLoadData_FormFile: the host's record of
    // the member (base 1).
    virtual int IniData();
    virtual int FormData_ZT_to_GJ();
    virtual void Form_Dxf_Jgd();
    virtual void Form_Dxf_GouJian(int mode);
    virtual int SaveLoadData_FormFile(int load);

    bool OnInitDialog() override;
    void OnOK() override;  // Enter does not close the dialog

    // The toolbar strip and its buttons, first thing of the initialisation:
    // 0, or -1 when the host has no toolbar (the dialog then ends at once
    // with -1).
    virtual int OnCreate();
    // Places the page over its placeholder (or at the top left keeping its
    // own size with page placement 1).
    void CreateDlg();
    // Refits the page and drawings to their placeholders.
    ui::LRESULT OnWmSplitterMoved();

    // What the host sets before running the dialog.
    int m_nPagePlacement = 0;
    CDlgBase* m_pPage = nullptr;  // not owned
    int m_nGJIndex = 0;           // low 16 bits the selection index with the data's index mode
    int m_nZTIndex = -1;
    int m_nJGDIndex = -1;
    CPDQWGongCheng* m_pGongCheng = nullptr;
    CPDQWFangAn* m_pFangAn = nullptr;
    CGzJsBase_GJ* m_pData = nullptr;  // not owned
    std::unique_ptr<CGJHostObject> m_pObject1, m_pObject2, m_pObject3, m_pObject4;
    std::function<std::unique_ptr<CGJHostCommandWnd>()> m_MakeCommandWnd;
    CGzJs_GJ_Selected m_Sel;

    // What the dialog makes.
    CxSplitterWnd m_wndSplitterX;  // between the drawings
    CySplitterWnd m_wndSplitterY;  // under the page
    CToolBar m_wndToolBar;
    std::unique_ptr<CGJHostCommandWnd> m_pCommandWnd;
    int m_bFirstSize = 1;
    CDlgGJ_Note m_dlgNote;
    int m_nZTUsed = 0;
    int m_nJGDUsed = 0;
    std::unique_ptr<CDxfWnd> m_pDxfWnd1, m_pDxfWnd2;
    double m_dSizeX = 0.0;
    double m_dSizeY = 0.0;

protected:
    void OnSize(ui::Size client) override;

private:
    void OnButtonModel();
    void OnButtonHelp();
    void OnStbtnNote();
    void OnStbtnExit();
    void OnStbtnJs();
    void OnStbtnSave();
    void OnStbtnRes();
    void OnStbtnWrite();
    void OnStbtnRead();

    // The handlers' data and command window are there, and the data is
    // not busy (when `busyStops`).
    bool CanCommand(bool busyStops) const;
    void SendToHost(int command);
    void FitToPlaceholder(int placeholderId, ui::Window* wnd);
    void BuildLayout();
};
