// The member dialog run on the script backend with a host that records
// the commands its command window receives: busy gating, the model,
// calculate and read buttons, exit through the base's OK, the page and
// drawings framed with splitters, help, a host without toolbar, and the
// owned objects.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <winport/encoding.h>

#include "piercalc/dlg_gj_pdqw.h"
#include "piercalc/gj_help.h"
#include "scratch_folder.h"

namespace dlg_gj_pdqw_test {

namespace st = ui::style;
using Dlg = CDlgGJ_Pdqw;

// Runs CDlgGJ_Pdqw without a real window system. Host joins the dialog to a stub member, a
// recording page and a factory for the command window, and Run shows it modally on a strict script
// backend. A test sets up Host before Run, presses buttons and inspects live windows inside the
// script, then checks what outlives the dialog: commands, selection, files and result. The toolbar
// resource and the work path are globals that Host sets and puts back, so it must live through the
// whole run.
constexpr int kHostTemplate = 32499;

// The statics are placeholders that the dialog finds by ID and lays out again, so the IDs matter
// more than these positions. The template is built on the first call and shared by every Host.
const ui::DialogTemplate& HostTemplate() {
    static const ui::DialogTemplate tmpl{
        kHostTemplate, "构件计算", {400, 300}, {"宋体", 9}, st::Caption | st::SysMenu | st::Sizable,
        {{Dlg::kIdDrawing1, ui::Kind::Static, "", {5, 150, 190, 140}},
         {Dlg::kIdPage, ui::Kind::Static, "", {5, 20, 390, 120}},
         {Dlg::kIdBarY, ui::Kind::Static, "", {5, 142, 390, 4}},
         {Dlg::kIdBarX, ui::Kind::Static, "", {197, 150, 2, 140}},
         {Dlg::kIdDrawing2, ui::Kind::Static, "", {201, 150, 190, 140}}}};
    return tmpl;
}

const ui::DialogTemplate kPageTemplate{900, "", {200, 80}, {"宋体", 9}, st::Child, {}};
const ui::DialogTemplate kCommandTemplate{CGJHostCommandWnd::kTemplateId, "", {10, 10}, {"宋体", 9}, st::Child, {}};

class Member : public CGzJsBase_GJ {
public:
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    // Keeps the three indexes of each build in call order. Host sets them to 0, 1 and 2 in the
    // order they arrive here, so swapped arguments would show.
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int i, int j, int k) override {
        builds.push_back({i, j, k});
        return 1;
    }
    std::vector<std::vector<int>> builds;
};

// The page records the messages the dialog sends it.
class Page : public CDlgBase {
public:
    Page() : CDlgBase(kPageTemplate) {
        // The message number is captured by value, because each registered handler needs its own
        // after the loop has moved on.
        for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
            OnMessage(msg, [this, msg](ui::WPARAM, ui::LPARAM) {
                messages.push_back(msg);
                return 0;
            });
    }
    std::vector<unsigned> messages;
};

// Every command the host's window receives, in order; calculate may clear
// the calculated flag as a failed calculation would.
struct Host {
    Host() {
        // The toolbar must be registered before DoModal, which otherwise returns -1 without
        // creating the dialog.
        RegisterToolBarResource(Dlg::kToolBarResource,
                                {{48, 20},
                                 {{Dlg::kCmdModel, "模型", ""}, {Dlg::kCmdCalculate, "计算", ""}, {Dlg::kCmdSave, "保存", ""},
                                  {Dlg::kCmdWrite, "写出", ""}, {Dlg::kCmdRead, "读入", ""}, {Dlg::kCmdResults, "结果", ""},
                                  {Dlg::kCmdNote, "说明", ""}, {Dlg::kCmdHelp, "帮助", ""}, {Dlg::kCmdExit, "退出", ""}}});
        G_strWorkPath = work.path();
        dialog.m_pData = &member;
        dialog.m_pPage = &page;
        dialog.m_nGJIndex = 2;
        dialog.m_nZTIndex = 0;
        dialog.m_nJGDIndex = 1;
        dialog.m_Sel.m_nFile = 1;
        // Four unmarked entries make 0 to 3 the indexes that a calculation can mark.
        dialog.m_Sel.m_aStateA.assign(4, 0);
        dialog.m_Sel.m_aStateB.assign(4, 0);
        member.m_strFullName = "横梁计算";
        member.m_strCode = "横梁";
        // The dialog calls this factory while it is being created. Model, note and help have no
        // handler here, so they never appear in commands; what the host sees of a model press is
        // the save that the dialog sends first.
        dialog.m_MakeCommandWnd = [this] {
            auto wnd = std::make_unique<CGJHostCommandWnd>(kCommandTemplate);
            for (int id : {Dlg::kCmdExit, Dlg::kCmdCalculate, Dlg::kCmdSave, Dlg::kCmdResults, Dlg::kCmdWrite, Dlg::kCmdRead})
                wnd->OnCommand(id, [this, id] {
                    commands.push_back(id);
                    // The dialog sets the flag before it sends the command and looks at it
                    // afterwards, so clearing it here is how a host reports failure. With a
                    // successful calculation nothing in this host touches the flag, yet it ends as
                    // 1.
                    if (id == Dlg::kCmdCalculate && failCalculation) member.m_bCalculated = 0;
                });
            return wnd;
        };
    }
    ~Host() {
        // An empty resource takes the registration back, the same call the test without a toolbar
        // uses.
        RegisterToolBarResource(Dlg::kToolBarResource, {});
        G_strWorkPath = savedWork;
    }

    // Runs the dialog with `script` inside it; the dialog's result.
    int Run(const std::function<void(ui::ScriptDialog&)>& script) {
        ui::ScriptBackend backend(ui::ScriptBackend::Mode::Strict);
        ui::ScopedBackend installed(backend);
        // The dialog opens maximized, so this fixes its size at 1200 by 900 for the layout checks.
        backend.SetDesktopRect({0, 0, 1200, 900});
        backend.OnDialog(kHostTemplate, [&](ui::ScriptDialog& d) {
            script(d);
            // Ends a dialog that the script left open, since DoModal would not return otherwise.
            // The condition keeps the result of a script that has already ended it, so IDCANCEL
            // means the dialog did not close by itself.
            if (!dialog.IsModalEnded()) dialog.EndDialog(ui::IDCANCEL);
        });
        const int result = dialog.DoModal();
        EXPECT_TRUE(backend.CheckDone()) << backend.ErrorText();
        return result;
    }

    winport_test::ScratchFolder work;
    // This initializer runs before the constructor body replaces the global, so it holds the
    // earlier path.
    std::string savedWork = G_strWorkPath;
    Member member;
    Page page;
    // Declared after member and page, to which it holds plain pointers, so it is destroyed before
    // them.
    Dlg dialog{HostTemplate()};
    std::vector<int> commands;
    bool failCalculation = false;
};

TEST(PcMemberDialog, BusyDataLetsOnlySaveAndWriteThrough) {
    // Exit comes last because it ends the dialog when the data is not busy.
    const int pressed[] = {Dlg::kCmdModel, Dlg::kCmdCalculate, Dlg::kCmdResults, Dlg::kCmdRead,
                           Dlg::kCmdSave, Dlg::kCmdWrite, Dlg::kCmdExit};
    for (const int busy : {1, 0}) {
        Host host;
        host.member.m_bBusy = busy;
        const int result = host.Run([&](ui::ScriptDialog& d) {
            for (int id : pressed) EXPECT_TRUE(d.Click(id)) << id;
        });
        // When idle, seven presses give seven commands, the first save standing for the model
        // press. When busy, only save and write remain, and the dropped exit leaves the dialog for
        // Run to cancel.
        const std::vector<int> expected =
            busy ? std::vector<int>{Dlg::kCmdSave, Dlg::kCmdWrite}
                 : std::vector<int>{Dlg::kCmdSave, Dlg::kCmdCalculate, Dlg::kCmdResults, Dlg::kCmdRead,
                                    Dlg::kCmdSave, Dlg::kCmdWrite, Dlg::kCmdExit};
        EXPECT_EQ(host.commands, expected) << busy;
        EXPECT_EQ(result, busy ? ui::IDCANCEL : ui::IDOK);
        // The read press sets this request on the member, and only when it gets through.
        EXPECT_EQ(host.member.m_bReadRequest, busy ? 0 : 1);
    }
}

TEST(PcMemberDialog, ModelRebuildsTheMemberAndRefreshesThePage) {
    Host host;
    host.Run([&](ui::ScriptDialog& d) {
        // Placing the page built the member once.
        EXPECT_EQ(host.member.builds, (std::vector<std::vector<int>>{{0, 1, 2}}));
        // Placing the page has already sent messages, so they are cleared to leave those of the
        // model press.
        host.page.messages.clear();
        ASSERT_TRUE(d.Click(Dlg::kCmdModel));
        EXPECT_EQ(host.commands, (std::vector<int>{Dlg::kCmdSave}));
        EXPECT_EQ(host.member.builds.size(), 2u);
        EXPECT_EQ(host.page.messages, (std::vector<unsigned>{ui::kMsgRefresh, ui::kMsgDataChanged}));

        // A negative member index, or data not built from the model.
        host.dialog.m_nGJIndex = -1;
        d.Click(Dlg::kCmdModel);
        // A negative index stops the press before the save, so the count stays at 1.
        EXPECT_EQ(host.commands.size(), 1u);
        host.dialog.m_nGJIndex = 2;
        host.member.m_bFromModel = 0;
        d.Click(Dlg::kCmdModel);
        EXPECT_EQ(host.member.builds.size(), 2u);
        // With data not built from the model the save still goes out, making 2 commands, but no
        // third build follows.
        EXPECT_EQ(host.commands.size(), 2u);
    });
}

TEST(PcMemberDialog, CalculationMarksTheSelectionOnlyWhenItHeld) {
    struct Case {
        int index;
        int indexMode;
        bool fails;
        int marked;   // -1 none
        int current;
    };
    const Case cases[] = {
        {2, 0, false, 2, 2},
        {2, 0, true, -1, 2},             // the host cleared the flag: nothing, not even current
        {7, 0, false, -1, 7},            // beyond the selection: current only
        {(5 << 16) | 3, 1, false, 3, 3}, // index mode: the low 16 bits
    };
    for (const Case& c : cases) {
        Host host;
        host.dialog.m_nGJIndex = c.index;
        // Starting from 0 shows whether the current index was updated, as no case expects 0 after
        // success.
        host.dialog.m_Sel.m_nCurrent = 0;
        host.member.m_nIndexMode = c.indexMode;
        host.failCalculation = c.fails;
        host.Run([&](ui::ScriptDialog& d) { d.Click(Dlg::kCmdCalculate); });
        // In index mode (5 << 16) | 3 is 327683, whose low 16 bits give 3, so the fourth entry is
        // marked. Index 7 lies outside the four entries and marks none.
        std::vector<int> expected(4, 0);
        if (c.marked >= 0) expected[static_cast<std::size_t>(c.marked)] = 1;
        EXPECT_EQ(host.dialog.m_Sel.m_aStateA, expected) << c.index;
        EXPECT_EQ(host.dialog.m_Sel.m_nCurrent, c.fails ? 0 : c.current) << c.index;
        // The file is written only when an entry was marked, so index 7 changes the current index
        // in memory but leaves no file.
        EXPECT_EQ(std::filesystem::exists(host.dialog.m_Sel.FileName()), c.marked >= 0) << c.index;
        EXPECT_EQ(host.member.m_bCalculated, c.fails ? 0 : 1);
    }
}

TEST(PcMemberDialog, ExitSavesTheSelectionAndEndsThroughOk) {
    Host host;
    const int result = host.Run([&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "横梁计算");
        EXPECT_EQ(host.dialog.GetShowState(), ui::ShowCmd::Maximized);
        // Enter reaches the dialog's own OK handler, which must not close it; only exit goes on to
        // the base's OK and gives IDOK.
        d.PressEnter();  // OK of its own does nothing
        EXPECT_FALSE(host.dialog.IsModalEnded());
        d.Click(Dlg::kCmdExit);
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(host.commands, (std::vector<int>{Dlg::kCmdExit}));
    CGzJs_GJ_Selected saved;
    // Same number as the host's selection, so this reads the file that exit has written.
    saved.m_nFile = 1;
    ASSERT_EQ(saved.LoadData(), 1);
    // The current index is the dialog's m_nGJIndex, stored on exit although no calculation ran.
    EXPECT_EQ(saved.m_nCurrent, 2);
    EXPECT_EQ(saved.m_aStateA.size(), 4u);
}

TEST(PcMemberDialog, FramesThePageAndDrawingsAndTheSplittersStopAtTheirMinimums) {
    Host host;
    host.Run([&](ui::ScriptDialog&) {
        Dlg& dlg = host.dialog;
        ASSERT_NE(dlg.m_pCommandWnd, nullptr);
        EXPECT_FALSE(dlg.m_pCommandWnd->IsVisible());
        EXPECT_EQ(dlg.m_pCommandWnd->m_nPagePlaced, 0);  // made after the page was placed
        EXPECT_EQ(dlg.GetRect(), (ui::Rect{0, 0, 1200, 900}));
        const ui::Rect client = dlg.ClientRect();
        ASSERT_TRUE(dlg.m_pDxfWnd1 && dlg.m_pDxfWnd2);
        // The drawing window has taken over the ID of its placeholder, so a lookup by ID returns
        // the window itself.
        EXPECT_EQ(dlg.FindControl(Dlg::kIdDrawing1), dlg.m_pDxfWnd1.get());
        EXPECT_EQ(dlg.m_pDxfWnd2->m_bShowField, 0);
        EXPECT_EQ(dlg.m_pDxfWnd2->m_bShowAxis, 0);
        EXPECT_EQ(dlg.m_pDxfWnd1->m_bShowField, 1);
        // The page over its placeholder under the 16-pixel strip; a 5-pixel
        // bar; the drawings share the bottom row beside a 2-pixel bar.
        const ui::Rect page = host.page.GetRect();
        EXPECT_EQ(page, dlg.FindControl(Dlg::kIdPage)->GetRect());
        EXPECT_EQ(page.top, 5 + 5 + 16 + 2);
        EXPECT_EQ(dlg.FindControl(Dlg::kIdBarY)->GetRect().Height(), 5);
        const ui::Rect left = dlg.m_pDxfWnd1->GetRect(), bar = dlg.FindControl(Dlg::kIdBarX)->GetRect(),
                       right = dlg.m_pDxfWnd2->GetRect();
        EXPECT_EQ(bar.Width(), 2);
        EXPECT_EQ(left.left, 10);
        EXPECT_EQ(right.right, client.right - 10);
        // With 2 pixels on either side of the 2-pixel bar, the drawings stand 6 pixels apart.
        EXPECT_EQ(bar.left, left.right + 2);
        EXPECT_EQ(right.left, bar.right + 2);
        EXPECT_EQ(dlg.m_wndToolBar.GetDlgCtrlID(), AFX_IDW_TOOLBAR);
        EXPECT_EQ(dlg.m_wndToolBar.GetRect().Width(), client.Width());

        // Feeds one drag straight to a splitter, with the travel along a single axis. The button
        // goes up at the starting point, so the travel has to come from the move and must not be
        // undone by the release.
        auto drag = [](CSplitterWnd& s, bool alongX, int travel) {
            s.OnMouse({ui::MouseAction::Down, ui::MouseButton::Left, {1, 1}});
            s.OnMouse({ui::MouseAction::Move, ui::MouseButton::Left, alongX ? ui::Point{1 + travel, 1} : ui::Point{1, 1 + travel}});
            s.OnMouse({ui::MouseAction::Up, ui::MouseButton::Left, {1, 1}});
        };
        std::vector<ui::LPARAM> moved;
        // This handler replaces the dialog's own for the message, so it has to call
        // OnWmSplitterMoved itself or nothing would be laid out again. The recorded parameter is
        // the ID of the bar that moved.
        std::function<ui::LRESULT(ui::WPARAM, ui::LPARAM)> refit = [&](ui::WPARAM, ui::LPARAM l) {
            moved.push_back(l);
            return dlg.OnWmSplitterMoved();
        };
        dlg.OnMessage(ui::kMsgSplitterMoved, refit);
        // A travel of 5000 exceeds the 1200 by 900 window in both directions, so every drag ends
        // at a limit.
        drag(dlg.m_wndSplitterX, true, -5000);
        EXPECT_EQ(dlg.m_pDxfWnd1->GetRect().Width(), Dlg::kMinDrawingWidth);
        drag(dlg.m_wndSplitterX, true, 5000);
        EXPECT_EQ(dlg.m_pDxfWnd2->GetRect().Width(), Dlg::kMinDrawingWidth);
        drag(dlg.m_wndSplitterY, false, -5000);
        EXPECT_EQ(dlg.FindControl(Dlg::kIdPage)->GetRect().bottom - page.top, Dlg::kMinPageHeight);
        // The page window has to follow its placeholder when the bar moves.
        EXPECT_EQ(host.page.GetRect().bottom, dlg.FindControl(Dlg::kIdPage)->GetRect().bottom);
        drag(dlg.m_wndSplitterY, false, 5000);
        // The bottom row stops at the same minimum height as the page.
        EXPECT_EQ(dlg.m_pDxfWnd1->GetRect().Height(), Dlg::kMinPageHeight);
        // The vertical drags also change the height of the bar between the drawings, and its
        // splitter must keep covering it.
        EXPECT_EQ(dlg.m_wndSplitterX.GetRect(), dlg.FindControl(Dlg::kIdBarX)->GetRect());
        EXPECT_EQ(moved, (std::vector<ui::LPARAM>{Dlg::kIdBarX, Dlg::kIdBarX, Dlg::kIdBarY, Dlg::kIdBarY}));

        // Page placement 1: the page keeps its own size at the top left of
        // its area.
        host.page.Move({0, 0, 300, 120});
        dlg.m_nPagePlacement = 1;
        // Calling CreateDlg again applies the new placement to the existing page. The command
        // window exists by now, so its placed flag turns to 1, unlike after the first placement.
        dlg.CreateDlg();
        const int areaLeft = dlg.FindControl(Dlg::kIdPage)->GetRect().left;
        EXPECT_EQ(host.page.GetRect(), (ui::Rect{areaLeft, 0, areaLeft + 300, 120}));
        EXPECT_EQ(dlg.m_pCommandWnd->m_nPagePlaced, 1);
    });
}

TEST(PcMemberDialog, HelpOpensTheTopicOfTheToolCode) {
    Host host;
    const std::string savedExe = G_strExePath;
    G_strExePath = host.work.path();
    std::filesystem::create_directories(G_strExePath + "Help");
    // The index is stored in GBK: an entry line with the tool code, then the topic line.
    std::ofstream(G_strExePath + "Help/hlp.idx", std::ios::binary) << winport::Utf8ToGbk("**,横梁,\n横梁计算.htm\n").text;
    std::vector<std::string> opened;
    // Stands in for the real opener, so the test starts no program and only collects the program
    // name and its arguments.
    SetGJHelpOpener([&](const std::string& program, const std::vector<std::string>& args) {
        opened.push_back(program);
        opened.insert(opened.end(), args.begin(), args.end());
        return true;
    });
    host.Run([&](ui::ScriptDialog& d) {
        d.Click(Dlg::kCmdHelp);
        // This code has no entry in the index, so the second press must not reach the opener and
        // the list keeps its two strings.
        host.member.m_strCode = "纵梁";
        d.Click(Dlg::kCmdHelp);
    });
    SetGJHelpOpener(nullptr);
    G_strExePath = savedExe;
    EXPECT_EQ(opened, (std::vector<std::string>{"xdg-open", host.work.path() + "Help/hlp1/横梁计算.htm"}));
}

TEST(PcMemberDialog, NoteWindowShowsTheNoteAndSavesThroughTheHost) {
    Host host;
    host.member.m_strNote = "梁的说明";
    host.Run([&](ui::ScriptDialog& d) {
        d.Click(Dlg::kCmdNote);
        CDlgGJ_Note& note = host.dialog.m_dlgNote;
        ASSERT_TRUE(note.IsCreated());
        EXPECT_TRUE(note.IsVisible());
        auto* text = dynamic_cast<ui::RichText*>(note.FindControl(CDlgGJ_Note::kIdText));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetPlainText(), "梁的说明");
        text->SetPlainText("改过");
        // Confirming hides the window without destroying it, which is why the text pointer is
        // still good when the note is shown again.
        note.SendCommand(CDlgGJ_Note::kIdConfirm);
        EXPECT_FALSE(note.IsVisible());
        host.member.m_strNote = "又改";
        d.Click(Dlg::kCmdNote);  // shown again with the note of now
        EXPECT_TRUE(note.IsVisible());
        EXPECT_EQ(text->GetPlainText(), "又改");
    });
    // Only the confirmation asks for a save; showing the note twice adds none.
    EXPECT_EQ(host.commands, (std::vector<int>{Dlg::kCmdSave}));
}

TEST(PcMemberDialog, WithoutDataOrCommandWindowCommandsDoNothing) {
    const int every[] = {Dlg::kCmdModel, Dlg::kCmdHelp, Dlg::kCmdNote, Dlg::kCmdCalculate, Dlg::kCmdSave,
                         Dlg::kCmdResults, Dlg::kCmdWrite, Dlg::kCmdRead, Dlg::kCmdExit};
    // One round lacks the data and the other the command window; either is enough to stop all nine
    // commands, exit included.
    for (const bool withData : {false, true}) {
        Host host;
        if (withData)
            host.dialog.m_MakeCommandWnd = nullptr;
        else
            host.dialog.m_pData = nullptr;
        const int result = host.Run([&](ui::ScriptDialog&) {
            for (int id : every) host.dialog.SendCommand(id);
            EXPECT_FALSE(host.dialog.IsModalEnded());
        });
        EXPECT_EQ(result, ui::IDCANCEL);
        EXPECT_TRUE(host.commands.empty());
        // Calculate must not set the flag when there is no command window to pass the command to.
        EXPECT_EQ(host.member.m_bCalculated, 0);
        EXPECT_FALSE(std::filesystem::exists(host.dialog.m_Sel.FileName()));
    }
}

TEST(PcMemberDialog, HostWithoutToolBarIsNotCreated) {
    Host host;
    // Takes away what the Host constructor has just registered. DoModal is called directly because
    // Run expects its script to be reached.
    RegisterToolBarResource(Dlg::kToolBarResource, {});
    ui::ScriptBackend backend(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(backend);
    EXPECT_EQ(host.dialog.DoModal(), -1);
    EXPECT_TRUE(backend.CheckDone()) << backend.ErrorText();  // never shown
    EXPECT_FALSE(host.dialog.IsCreated());
}

// Notes its number on destruction. The list is held by reference and must outlive the dialog,
// hence the inner block in the test.
struct Recorded : CGJHostObject {
    Recorded(std::vector<int>& order, int n) : order(order), n(n) {}
    ~Recorded() override { order.push_back(n); }
    std::vector<int>& order;
    int n;
};

TEST(PcMemberDialog, OwnedObjectsGoInTheirOrder) {
    std::vector<int> order;
    {
        Dlg dialog(HostTemplate());
        dialog.m_pObject1 = std::make_unique<Recorded>(order, 1);
        dialog.m_pObject2 = std::make_unique<Recorded>(order, 2);
        dialog.m_pObject4 = std::make_unique<Recorded>(order, 4);
        // Assigned as 1, 2, 4, 3, which is neither the expected order 1, 3, 2, 4 nor its reverse,
        // so the order of destruction must come from the dialog itself.
        dialog.m_pObject3 = std::make_unique<Recorded>(order, 3);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4}));
}

}  // namespace dlg_gj_pdqw_test
