/*
 * Plays a whole tool session and compares its transcript with a stored text. The script callbacks
 * act as the user: one drives the shell dialog, the other the copy dialog that opens on top of it.
 * Answers for the menu, the boxes and the folder picker are queued before DoModal, since
 * everything afterwards happens inside that call. Both pages live inside the tab control, and the
 * shell shows the one that fits the selected tab.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ui/requests.h"
#include "ui_test_support.h"

namespace {

using ui_test::UiTest;
namespace style = ui::style;

// A small tool session: a tabbed input page, a modal copy dialog opened from
// a page button, a question box, the folder picker and a row menu.
const ui::DialogTemplate kShell{26000, "沉降计算", {400, 250}, {"宋体", 10}, style::Caption | style::SysMenu,
                                {{26009, ui::Kind::TabControl, "", {5, 5, 390, 220}},
                                 {1, ui::Kind::PushButton, "计算", {280, 230, 50, 14}, style::Default},
                                 {2, ui::Kind::PushButton, "关闭", {340, 230, 50, 14}}}};
const ui::DialogTemplate kDesignPage{26010, "", {380, 180}, {}, style::Child,
                                     {{26019, ui::Kind::Radio, "工况一", {5, 5, 50, 10}, style::Group},
                                      {26020, ui::Kind::Radio, "工况二", {60, 5, 50, 10}},
                                      {1120, ui::Kind::PushButton, ">>>", {320, 160, 24, 14}},
                                      {1121, ui::Kind::PushButton, "目录", {260, 160, 50, 14}}}};
const ui::DialogTemplate kLoadPage{26011, "", {380, 180}, {}, style::Child,
                                   {{1005, ui::Kind::Edit, "", {5, 5, 80, 12}}}};
const ui::DialogTemplate kCopy{221, "拷贝跨数据", {178, 152}, {"宋体", 10}, style::Caption | style::ModalFrame,
                               {{1113, ui::Kind::ComboBox, "", {40, 40, 50, 80}},
                                {1116, ui::Kind::ComboBox, "", {110, 40, 50, 80}},
                                {1, ui::Kind::PushButton, "确   认", {20, 130, 50, 14}, style::Default},
                                {2, ui::Kind::PushButton, "取   消", {100, 130, 50, 14}}}};

class CopyDialog : public ui::Dialog {
public:
    // The owner is passed on, so the copy dialog opens above the shell.
    explicit CopyDialog(ui::Window* owner) : ui::Dialog(kCopy, owner) {}
    int from = 0, to = 0;
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        // Replaces the template's title. The test finds this dialog by the new title, so the two
        // strings must stay identical.
        SetText("将第 1 跨数据复制到其它跨");
        for (int id : {1113, 1116}) {
            auto* combo = static_cast<ui::ComboBox*>(FindControl(id));
            for (int i = 1; i <= 3; ++i) combo->AddString("第" + std::to_string(i) + "跨");
        }
        // Starts with the full range, first to third entry, which OnOK accepts unchanged.
        static_cast<ui::ComboBox*>(FindControl(1113))->SetCurSel(0);
        static_cast<ui::ComboBox*>(FindControl(1116))->SetCurSel(2);
        return true;
    }
    // Reads both indexes, counted from 0, and refuses a reversed range by returning without
    // EndDialog, so the dialog stays open. Equal indexes pass. The caller should use from and to
    // only after IDOK, because a refused attempt has already overwritten them.
    void OnOK() override {
        from = static_cast<ui::ComboBox*>(FindControl(1113))->GetCurSel();
        to = static_cast<ui::ComboBox*>(FindControl(1116))->GetCurSel();
        if (to < from) {
            ui::MessageBox(this, "起始跨号不能大于终止跨号!", "提示");
            return;
        }
        EndDialog(ui::IDOK);
    }
};

// The pages are members, so they live as long as the shell, and the lambdas in OnInitDialog can
// refer to them through this.
class Shell : public ui::Dialog {
public:
    Shell() : ui::Dialog(kShell), design(kDesignPage), loads(kLoadPage) {}
    ui::Dialog design, loads;
    std::string folder;
    int copies = 0;

    bool OnInitDialog() override {
        auto* tabs = static_cast<ui::TabControl*>(FindControl(26009));
        int index = 0;
        for (auto [page, title] : {std::pair{&design, "设计信息"}, std::pair{&loads, "荷载信息"}}) {
            page->Create(tabs);
            tabs->InsertItem(index++, title);
            ui::Rect client = tabs->ClientRect();
            // The rectangle holds edges, not sizes. A client area of 300 by 200 gives {2, 30, 298,
            // 196}: 30 free at the top for the tabs, 2 at each side and 4 below.
            page->Move({2, 30, 2 + client.Width() - 4, 30 + client.Height() - 34}, false);
        }
        // Setting the selection from code sends no notice, so the first page has to be shown by
        // hand.
        tabs->SetCurSel(0);
        design.Show(ui::ShowCmd::Show);
        OnNotify(26009, ui::Notify::TabSelChanged, [this, tabs](const ui::Notification&) {
            design.Show(tabs->GetCurSel() == 0 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
            loads.Show(tabs->GetCurSel() == 1 ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
        });
        design.OnNotify(1120, ui::Notify::Clicked, [this](const ui::Notification&) {
            // A closed menu gives 0, so anything but the copy item ends the handler here.
            if (ui::TrackPopupMenu(design, {{1120, "复制"}, {1112, "删除", true}}) != 1120) return;
            CopyDialog copy(this);
            // Adds the distance between the chosen indexes, so copying from entry 2 to entry 2
            // adds 0.
            if (copy.DoModal() == ui::IDOK) copies += copy.to - copy.from;
        });
        design.OnNotify(1121, ui::Notify::Clicked, [this](const ui::Notification&) {
            ui::FolderPicker picker;
            picker.caption = "选择目录";
            if (picker.Browse(this) == 1) folder = picker.chosenFolder;
        });
        return true;
    }
    // Only Yes closes the shell; after No it stays open and can be confirmed again.
    void OnOK() override {
        if (ui::MessageBox(this, "是否开始计算?", "询问", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
            EndDialog(ui::IDOK);
    }
};

// Binary mode keeps the line ends as they are stored. A file that cannot be opened gives an empty
// string, so the comparison with the transcript then fails.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(UiTest, GoldenTranscriptOfAToolSession) {
    script.OnDialog(26000, [](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> design = d.Page(26010);
        ASSERT_TRUE(design);
        EXPECT_TRUE(d.IsVisible(26009));
        EXPECT_TRUE(design->IsVisible(26019));
        design->Click(26020);
        design->Click(1120);  // menu, then the copy dialog
        design->Click(1121);  // folder picker
        // Changing the tab hides the first page, and the controls on it count as invisible from
        // then on.
        d.Select(26009, 1);
        EXPECT_FALSE(design->IsVisible(26019));
        design->Click(1120);  // hidden page: refused
        // Enter presses the default button, which leads to OnOK and its question. The click on 1
        // afterwards asks it a second time.
        d.PressEnter();       // "是否开始计算?" answered No: stays open
        d.Click(1);
    });
    // One menu answer is enough: the second click on 1120 is refused before a menu could open.
    script.AnswerMenu(1120);
    script.OnDialog("将第 1 跨数据复制到其它跨", [](ui::ScriptDialog& d) {
        // Picks entry 2 as the start and 0 as the end, which OnOK refuses. Moving the end back to
        // 2 makes the range valid.
        d.Select(1113, 2);
        d.Select(1116, 0);
        d.Click(ui::IDOK);  // reversed range: a box, the dialog stays
        d.Select(1116, 2);
        d.PressEnter();
    });
    script.AnswerBox(ui::IDOK, "提示");
    script.AnswerFolder("/work/examples");
    // Two answers with the same caption are used in the order they were queued: first No, then
    // Yes.
    script.AnswerBox(ui::IDNO, "询问");
    script.AnswerBox(ui::IDYES, "询问");

    Shell shell;
    EXPECT_EQ(shell.DoModal(), ui::IDOK);
    EXPECT_EQ(shell.copies, 0);
    EXPECT_EQ(shell.folder, "/work/examples/");
    EXPECT_FALSE(script.CheckDone());  // the refused click
    // The comparison is exact, so a changed caption, box text or order of actions also needs a new
    // golden file.
    EXPECT_EQ(script.TranscriptText(), ReadFile(UI_GOLDEN_DIR "/golden_session.txt"));
}

}  // namespace
