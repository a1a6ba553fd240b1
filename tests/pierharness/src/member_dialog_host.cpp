/*
 * Runs a member dialog for the harness on a caller's beam, either under Qt or driven by a script.
 * RunMemberDialog hangs a BeamPage and a command window on a BeamDialog, then enters DoModal.
 * Page, dialog and record file all work on the one beam in the MemberDialogRun, so a record read
 * back changes what the table shows. Commands reach handlers that note the name first and then
 * save or read the record. The toolbar must be registered before the dialog is built and is
 * cleared at the end.
 */
#include "member_dialog_host.h"

#include <map>
#include <memory>

#include <QApplication>

#include <calcframe/easy_table.h>
#include <piercalc/dlg_gj_pdqw.h>
#include <piercalc/tab_gzjs_liang.h>
#include <qtui/qtui.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

namespace pierharness {

namespace {

namespace st = ui::style;
using Dlg = CDlgGJ_Pdqw;

// RunMemberDialog attaches its script by this id, so the template and the OnDialog call have to
// keep sharing it.
constexpr int kHostTemplateId = 32499;
constexpr int kPageTemplateId = 32700;
constexpr int kPageTableId = 32701;

const ui::DialogTemplate& HostTemplate() {
    // Positions are x, y, width, height. The left drawing ends at 5 + 250 = 255, the upright bar
    // covers 257 to 259 and the right drawing starts at 261; keep these gaps when resizing one of
    // them.
    static const ui::DialogTemplate tmpl{
        kHostTemplateId, "构件计算", {520, 360}, {"宋体", 9}, st::Caption | st::SysMenu | st::Sizable,
        {{Dlg::kIdDrawing1, ui::Kind::Static, "", {5, 190, 250, 160}},
         {Dlg::kIdPage, ui::Kind::Static, "", {5, 20, 510, 160}},
         {Dlg::kIdBarY, ui::Kind::Static, "", {5, 182, 510, 4}},
         {Dlg::kIdBarX, ui::Kind::Static, "", {257, 190, 2, 160}},
         {Dlg::kIdDrawing2, ui::Kind::Static, "", {261, 190, 250, 160}}}};
    return tmpl;
}

const ui::DialogTemplate& PageTemplate() {
    static const ui::DialogTemplate tmpl{kPageTemplateId, "", {500, 150}, {"宋体", 9}, st::Child,
                                         {{kPageTableId, ui::Kind::Static, "", {0, 0, 500, 150}}}};
    return tmpl;
}

const ui::DialogTemplate kCommandTemplate{CGJHostCommandWnd::kTemplateId, "", {10, 10}, {"宋体", 9}, st::Child, {}};

const std::map<int, const char*>& CommandNames() {
    static const std::map<int, const char*> names{
        {Dlg::kCmdExit, "exit"},   {Dlg::kCmdCalculate, "calculate"}, {Dlg::kCmdSave, "save"},
        {Dlg::kCmdResults, "results"}, {Dlg::kCmdWrite, "write"},     {Dlg::kCmdRead, "read"}};
    return names;
}

void RegisterToolBar() {
    // Entries with id 0 split the buttons into groups: model; calculate and results; save, read
    // and write; note, help and exit.
    RegisterToolBarResource(Dlg::kToolBarResource,
                            {{56, 22},
                             {{Dlg::kCmdModel, "模型", "由模型重新生成构件数据"},
                              {0, "", ""},
                              {Dlg::kCmdCalculate, "计算", "计算构件"},
                              {Dlg::kCmdResults, "结果", "查看计算结果"},
                              {0, "", ""},
                              {Dlg::kCmdSave, "保存", "保存构件数据"},
                              {Dlg::kCmdRead, "读入", "读入构件数据"},
                              {Dlg::kCmdWrite, "写出", "写出计算书"},
                              {0, "", ""},
                              {Dlg::kCmdNote, "说明", "补充说明"},
                              {Dlg::kCmdHelp, "帮助", "帮助"},
                              {Dlg::kCmdExit, "退出", "退出"}}});
}

// The beam table of the member as the dialog's page.
class BeamPage : public CDlgBase {
public:
    // The page works on the caller's beam, which must outlive it. Both handlers capture this, so a
    // page must not be copied or moved once built.
    explicit BeamPage(CJsBase_Liang* beam) : CDlgBase(PageTemplate()) {
        m_table.m_pData = beam;
        m_table.m_nMode = 1;
        OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) {
            Refill();
            return 0;
        });
        // Repaints the cells as they stand, whereas the refresh message above rebuilds them from
        // the beam first.
        OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) {
            m_table.Repaint();
            return 0;
        });
    }
    bool OnInitDialog() override {
        CDlgBase::OnInitDialog();
        // The table is created on the page's own control, so the base initialisation has to come
        // first and the first fill after it.
        CreateEasyTable(this, &m_table, kPageTableId, 5);
        Refill();
        return true;
    }

protected:
    void OnSize(ui::Size client) override {
        CDlgBase::OnSize(client);
        // A size message can arrive before OnInitDialog has created the table, hence the test.
        if (m_table.IsCreated()) m_table.Move(ClientRect());
    }

private:
    void Refill() {
        m_table.ReSetCellData();
        m_table.UpdateTable();
    }
    CTab_GzJs_Liang m_table;
};

// The host's dialog: the drawings it forms.
class BeamDialog : public CDlgGJ_Pdqw {
public:
    // Keeps a reference to run, not a copy: the caller's object has to live as long as the dialog.
    BeamDialog(const MemberDialogRun& run) : CDlgGJ_Pdqw(HostTemplate()), run_(run) {}
    void Form_Dxf_Jgd() override {
        if (m_pDxfWnd1) m_pDxfWnd1->SetDxf(run_.plan);
    }
    // The member index is ignored, so the same elevation is shown whichever member is asked for.
    void Form_Dxf_GouJian(int) override {
        if (m_pDxfWnd2) m_pDxfWnd2->SetDxf(run_.elevation);
    }
    // 0 saves the beam record, 1 reads it back when asked to.
    int SaveLoadData_FormFile(int load) override {
        CJsBase_Liang* beam = run_.beam;
        if (load == 0) {
            auto f = calcframe::TextFile::Open(run_.record, "w");
            // Close is reached only after SaveData returned 1, and its result counts too: 1 means
            // written and closed, 0 covers a failed open, save or close.
            return f && beam->SaveData(f.get()) == 1 && f->Close() ? 1 : 0;
        }
        // Without a pending read request the record is not even opened, and the beam stays as it
        // is.
        if (beam->m_bReadRequest == 0) return 0;
        auto f = calcframe::TextFile::Open(run_.record, "r");
        return f ? beam->LoadData(f.get()) : 0;
    }

private:
    const MemberDialogRun& run_;
};

}  // namespace

int RunMemberDialog(const MemberDialogRun& run, std::vector<std::string>& received, std::ostream& err) {
    RegisterToolBar();
    BeamPage page(run.beam);
    // Declared after page, so it is destroyed first and its m_pPage pointer never outlasts the
    // page.
    BeamDialog dialog(run);
    dialog.m_pData = run.beam;
    dialog.m_pPage = &page;
    dialog.m_pGongCheng = run.project;
    dialog.m_pFangAn = run.scheme;
    dialog.m_nZTIndex = 0;
    dialog.m_nJGDIndex = 0;
    dialog.m_nGJIndex = run.memberIndex;
    dialog.m_Sel.m_nFile = 1;
    // Both state lists get one entry per member of the selection, so selectionCount must not be
    // negative: the cast would turn it into a huge size.
    dialog.m_Sel.m_aStateA.assign(static_cast<std::size_t>(run.selectionCount), 0);
    dialog.m_Sel.m_aStateB.assign(static_cast<std::size_t>(run.selectionCount), 1);
    dialog.m_MakeCommandWnd = [&received, &dialog] {
        auto wnd = std::make_unique<CGJHostCommandWnd>(kCommandTemplate);
        for (const auto& entry : CommandNames()) {
            const int id = entry.first;
            const char* name = entry.second;
            // id and name are captured by value because they end with the loop pass; received and
            // dialog are references and must last until DoModal returns. Model and note have no
            // entry in CommandNames, so they never appear in received.
            wnd->OnCommand(id, [&received, &dialog, id, name] {
                received.emplace_back(name);
                if (id == Dlg::kCmdSave) dialog.SaveLoadData_FormFile(0);
                if (id == Dlg::kCmdRead) dialog.SaveLoadData_FormFile(1);
            });
        }
        return wnd;
    };

    int result = -1;
    // Qt allows one application object per process, so a running one is reused and only its
    // absence leads to creating one below.
    if (run.gui && QApplication::instance()) {
        result = dialog.DoModal();  // the caller's front end is up
    } else if (run.gui) {
        if (!ui::qt::HasDisplay()) {
            err << "pierharness: no display: set DISPLAY, or run under xvfb-run\n";
        } else {
            // QApplication keeps referring to argc and argv for its whole life, so they are
            // static.
            static int argc = 1;
            static char name[] = "pierharness";
            static char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            ui::qt::Install(app);
            result = dialog.DoModal();
            ui::qt::Uninstall();
        }
    } else {
        ui::ScriptBackend script;
        // Built after script and so destroyed before it, which keeps the installed backend from
        // outliving its object.
        ui::ScopedBackend installed(script);
        script.OnDialog(kHostTemplateId, [](ui::ScriptDialog& d) {
            for (int id : {Dlg::kCmdModel, Dlg::kCmdCalculate, Dlg::kCmdRead, Dlg::kCmdSave, Dlg::kCmdWrite,
                           Dlg::kCmdResults, Dlg::kCmdNote, Dlg::kCmdExit})
                d.Click(id);
        });
        result = dialog.DoModal();
        if (!script.CheckDone()) err << script.ErrorText();
    }
    RegisterToolBarResource(Dlg::kToolBarResource, {});
    return result;
}

}  // namespace pierharness
