/*
 * Checks the requests a program makes of its user or surroundings: message boxes, folder and file
 * pickers, popup menus, timers and named images. Each test queues answers in the script backend
 * first, then makes the request and compares the result with the transcript or the error list. A
 * request without a fitting answer does not block; it falls back to a default or a refusal and
 * leaves an error.
 */
#include <gtest/gtest.h>

#include <thread>

#include <winport/message_box.h>

#include "ui/requests.h"
#include "ui_test_support.h"

namespace {

using namespace std::chrono_literals;
using ui_test::UiTest;

TEST_F(UiTest, EveryBoxReachesTheOneBackendWithExactCaptionTextAndFlags) {
    ui::SetApplicationTitle("桩基计算");
    script.AnswerBox(ui::IDOK);
    // An answer can be tied to a caption or to a part of the text. The second box skips this one,
    // whose caption does not match, and takes the next, which matches "第 3 个".
    script.AnswerBox(ui::IDYES, "警告");
    script.AnswerBox(ui::IDCANCEL, "", "第 3 个");
    ui::Window owner;
    owner.Create(nullptr, {});

    EXPECT_EQ(winport::MessageBox(&owner, "请选择工作路径 !", "提示"), ui::IDOK);
    // A null caption is replaced by the application title, as the second transcript line shows.
    // Its flags add up to 0x101: OKCANCEL 1 plus DEFBUTTON2 0x100.
    EXPECT_EQ(ui::MessageBox(&owner, "删除第 3 个荷载?", nullptr, ui::MB_OKCANCEL | ui::MB_DEFBUTTON2), ui::IDCANCEL);
    std::thread worker([] {
        EXPECT_EQ(winport::MessageBox(nullptr, "请确认是否要删除桩A?", "警告", winport::MB_YESNO | winport::MB_ICONWARNING),
                  ui::IDYES);
    });
    // The worker's box is answered on this thread, so messages must be processed until the third
    // transcript entry appears. Joining the worker first would leave both threads waiting for each
    // other.
    while (script.Transcript().size() < 3) {
        ui::WaitForPostedMessages(100ms);
        ui::ProcessPostedMessages();
    }
    worker.join();
    EXPECT_EQ(script.Transcript(), (std::vector<std::string>{
                                       "box \"提示\" \"请选择工作路径 !\" 0x0 -> 1",
                                       "box \"桩基计算\" \"删除第 3 个荷载?\" 0x101 -> 2",
                                       "box \"警告\" \"请确认是否要删除桩A?\" 0x34 -> 6"}));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    // The title is set for the whole application, so it is reset to keep it from reaching later
    // tests.
    ui::SetApplicationTitle("");
}

TEST_F(UiTest, AnUnansweredBoxTakesTheDefaultButtonAndIsAnError) {
    // No answer is queued, so the default button decides: DEFBUTTON2 of Yes/No is No. That is the
    // first of the two errors counted below.
    EXPECT_EQ(ui::MessageBox(nullptr, "是否要恢复到默认的数据?", "询问", ui::MB_YESNO | ui::MB_DEFBUTTON2), ui::IDNO);
    script.AnswerBox(ui::IDYES);
    EXPECT_EQ(ui::MessageBox(nullptr, "只有确定", "提示", ui::MB_OK), ui::IDOK);  // not a button of the box
    EXPECT_FALSE(script.CheckDone());
    EXPECT_EQ(script.Errors().size(), 2u);
}

class OnlyWorkFolders : public ui::FolderPicker {
public:
    // The return value decides whether OK is available: only paths beginning with "/work" pass.
    // The status text simply repeats the path.
    bool OnFolderChanged(const std::string& path, std::string& status) override {
        status = path;
        return path.find("/work") == 0;
    }
};

TEST_F(UiTest, APickerAnswerNeedsTheFolderCallbackToEnableOk) {
    OnlyWorkFolders picker;
    picker.caption = "选择目录";
    script.AnswerFolder("/tmp/other");
    // A refused folder gives 0 just as a cancel does, but only the refusal is recorded as an
    // error.
    EXPECT_EQ(picker.Browse(nullptr), 0);
    EXPECT_TRUE(picker.chosenFolder.empty());
    script.AnswerFolder("/work/examples");
    EXPECT_EQ(picker.Browse(nullptr), 1);
    // The chosen folder comes back with a trailing slash that the answer did not have.
    EXPECT_EQ(picker.chosenFolder, "/work/examples/");
    script.CancelFolder();
    EXPECT_EQ(picker.Browse(nullptr), 0);
    EXPECT_EQ(script.Errors(), (std::vector<std::string>{"folder \"/tmp/other\" refused by the picker"}));
}

TEST_F(UiTest, AMenuChoiceIsSentAsACommandAndGreyedItemsCannotBeChosen) {
    ui::Window owner;
    owner.Create(nullptr, {});
    std::vector<int> commands;
    owner.OnCommand(1120, [&] { commands.push_back(1120); });
    const std::vector<ui::MenuItem> items{{1120, "复制当前跨第 1\t个荷载到其它跨"}, {1112, "删除当前跨第 1\t个荷载", true}};
    script.AnswerMenu(1120);
    EXPECT_EQ(ui::TrackPopupMenu(owner, items), 1120);
    // The third field greys the item, so this choice yields 0, sends no command and records an
    // error. The answer 0 further down stands for closing the menu, which is no error.
    script.AnswerMenu(1112);
    EXPECT_EQ(ui::TrackPopupMenu(owner, items), 0);
    script.AnswerMenu(0);
    EXPECT_EQ(ui::TrackPopupMenu(owner, items), 0);
    EXPECT_EQ(commands, (std::vector<int>{1120}));
    EXPECT_EQ(script.Errors(), (std::vector<std::string>{"menu item 1112 refused"}));
}

TEST_F(UiTest, FileRequestsTakeTheQueuedAnswer) {
    ui::FileDialogRequest request;
    request.filters = {{"连续梁文件(*.ldjx)", "*.ldjx"}};
    request.startFolder = "/work/";
    request.overwritePrompt = true;
    std::string path = "unchanged";
    script.CancelFile();
    // On cancel the caller's path keeps its old value, so the result must be checked before the
    // path is used.
    EXPECT_FALSE(ui::GetFileName(nullptr, request, path));
    EXPECT_EQ(path, "unchanged");
    script.AnswerFile("/work/a.ldjx");
    EXPECT_TRUE(ui::GetFileName(nullptr, request, path));
    EXPECT_EQ(path, "/work/a.ldjx");
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(UiTest, TimersFireOnlyWhenTheFakeClockAdvances) {
    struct Ticking : ui::Window {
        std::vector<int> ticks;
        void OnTimer(int id) override { ticks.push_back(id); }
    } w;
    w.Create(nullptr, {});
    w.SetTimer(1, 500);
    w.SetTimer(2, 200);
    ui::ProcessPostedMessages();
    std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(w.ticks.empty());
    // Within 499 ms the 200 ms timer is due at 200 and 400, while the 500 ms timer is due 1 ms
    // later.
    script.AdvanceTime(499ms);
    EXPECT_EQ(w.ticks, (std::vector<int>{2, 2}));
    script.AdvanceTime(1ms);
    EXPECT_EQ(w.ticks, (std::vector<int>{2, 2, 1}));
    w.KillTimer(2);
    // With timer 2 killed, the clock runs from 500 to 1500 and timer 1 fires at 1000 and 1500,
    // which makes five ticks. Destroying the window stops timer 1 as well.
    script.AdvanceTime(1000ms);
    EXPECT_EQ(w.ticks, (std::vector<int>{2, 2, 1, 1, 1}));
    w.Destroy();
    script.AdvanceTime(1000ms);
    EXPECT_EQ(w.ticks.size(), 5u);
}

TEST_F(UiTest, ImagesAreRegisteredByName) {
    ui::RegisterImage("IDB_BITMAP_HZLXTU1", {0x89, 'P', 'N', 'G'});
    auto image = ui::FindImage("IDB_BITMAP_HZLXTU1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), 4u);
    // An unknown name gives null, so callers have to test the result before using the image.
    EXPECT_EQ(ui::FindImage("missing"), nullptr);
}

}  // namespace
