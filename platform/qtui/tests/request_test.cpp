// Message boxes, the folder picker, file dialogs and menus as Qt dialogs.

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QFileSystemModel>

#include "qtui_test_support.h"
#include "ui/requests.h"

namespace {

using qtui_test::PumpUntil;
using qtui_test::QtUiTest;
using qtui_test::WhenModal;

// Finds a button by its exact caption, or returns null. A caption with an added mnemonic, such as
// "否(&N)", would not match.
QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text) return button;
    return nullptr;
}

TEST_F(QtUiTest, BoxAnsweredByClickingNo) {
    QStringList shown;
    // The message box blocks in its own modal loop, so the answer has to be armed before the call.
    // The lambda may capture locals by reference because it acts before that call returns.
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) shown.append(button->text());
        EXPECT_EQ(box.windowTitle(), QStringLiteral("提示"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        // MB_DEFBUTTON2 selects the second of Yes, No and Cancel, hence "否".
        EXPECT_EQ(box.defaultButton(), ButtonWithText(box, QStringLiteral("否")));
        QTest::mouseClick(ButtonWithText(box, QStringLiteral("否")), Qt::LeftButton);
    });
    const int answer = ui::MessageBox(nullptr, "是否保存？", "提示", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2);
    EXPECT_EQ(answer, ui::IDNO);
    // Both lists are sorted because the order in which a box lists its buttons is up to Qt and its
    // style.
    shown.sort();
    QStringList expected{QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("取消")};
    expected.sort();
    EXPECT_EQ(shown, expected);
}

TEST_F(QtUiTest, BoxTextIsShownLiterally) {
    QString text;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        // With Qt's automatic text format this string would be taken for rich text and shown as a
        // bold x, so the format is checked as well as the text.
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        text = box.text();
        QTest::mouseClick(ButtonWithText(box, QStringLiteral("确定")), Qt::LeftButton);
    });
    EXPECT_EQ(ui::MessageBox(nullptr, "<b>x</b>", "提示", ui::MB_OK), ui::IDOK);
    EXPECT_EQ(text, QStringLiteral("<b>x</b>"));
}

TEST_F(QtUiTest, BoxAskedFromAWorkerIsAnsweredOnTheUiThread) {
    std::thread::id answeredOn;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        answeredOn = std::this_thread::get_id();
        QTest::mouseClick(ButtonWithText(box, QStringLiteral("是")), Qt::LeftButton);
    });
    // Zero stands for "not answered yet". This thread has to keep pumping until the value changes:
    // joining the worker first would deadlock, since the worker waits for a box that only this
    // thread's event loop can show and answer.
    std::atomic<int> answer{0};
    std::thread worker([&] { answer = ui::MessageBox(nullptr, "继续计算？", "提示", ui::MB_YESNO); });
    EXPECT_TRUE(PumpUntil([&] { return answer.load() != 0; }));
    worker.join();
    EXPECT_EQ(answer.load(), ui::IDYES);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

class TempTree {
public:
    TempTree() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the pointer it
        // returns points into that buffer. Assigning it to root makes a copy that outlives the
        // local string.
        std::string pattern = (std::filesystem::temp_directory_path() / "qtui-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directory(root / "bad");
        std::filesystem::create_directory(root / "good");
    }
    // Removal in the destructor also runs when a failed ASSERT leaves the test early.
    ~TempTree() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

class RefusingPicker : public ui::FolderPicker {
public:
    // Paths arrive with a trailing slash, which the "/bad/" suffix relies on. Returning false
    // refuses the folder, and the status text goes back through the reference. Each path is kept,
    // so the test can tell which folder was asked about first.
    bool OnFolderChanged(const std::string& path, std::string& status) override {
        seen.push_back(path);
        const bool bad = path.ends_with("/bad/");
        status = bad ? "不可用" : "可用";
        return !bad;
    }
    std::vector<std::string> seen;
};

TEST_F(QtUiTest, FolderPickerEnablesOkPerFolder) {
    TempTree tree;
    RefusingPicker picker;
    picker.caption = "选择目录";
    picker.root = tree.root.string() + "/";
    picker.initialFolder = (tree.root / "bad").string() + "/";
    picker.prompt = "请选择工作目录";
    picker.statusLine = true;
    bool okForBad = true;
    QString statusForBad;
    // The state for the refused folder is copied into locals here and checked after Browse
    // returns, since the next selection overwrites both the button and the status line.
    WhenModal<QDialog>([&](QDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("folderTree"));
        auto* model = static_cast<QFileSystemModel*>(view->model());
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定")) ok = button;
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("选择目录"));
        okForBad = ok->isEnabled();  // the initial selection is the refused folder
        statusForBad = dialog.findChild<QLabel*>(QStringLiteral("folderStatus"))->text();
        // Making the good folder current runs OnFolderChanged again, which must enable the button
        // before the click; the click then ends Browse with 1.
        view->setCurrentIndex(model->index(QString::fromStdString((tree.root / "good").string())));
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(picker.Browse(nullptr), 1);
    EXPECT_FALSE(okForBad);
    EXPECT_EQ(statusForBad, QStringLiteral("不可用"));
    EXPECT_EQ(picker.chosenFolder, (tree.root / "good").string() + "/");
    // The first folder asked about is the initial one, so it is judged before the user selects
    // anything.
    EXPECT_EQ(picker.seen.front(), (tree.root / "bad").string() + "/");
}

TEST_F(QtUiTest, FileDialogIsOursWithFiltersAndStartFolder) {
    TempTree tree;
    ui::FileDialogRequest request;
    request.save = true;
    request.title = "保存数据";
    // The pattern list is rewritten for Qt: the bracketed pattern in the caption is dropped and
    // the semicolon becomes a space, giving "数据文件 (*.dat *.txt)".
    request.filters = {{"数据文件(*.dat)", "*.dat;*.txt"}};
    request.startFolder = tree.root.string() + "/";
    request.fileName = "a.dat";
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("数据文件 (*.dat *.txt)")});
        EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(tree.root.string()));
        // QFileDialog declares accept as protected while QDialog has it public. The call through
        // the base is virtual, so QFileDialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    std::string path;
    ASSERT_TRUE(ui::GetFileName(nullptr, request, path));
    EXPECT_EQ(path, (tree.root / "a.dat").string());
}

TEST_F(QtUiTest, PopupMenuReturnsTheChosenCommand) {
    ui::Window owner;
    owner.Create(nullptr, {0, 0, 100, 100}, 0, ui::style::Caption, "菜单");
    int command = 0;
    owner.OnCommand(12, [&] { command = 12; });
    // A menu is a popup and not a modal widget, so WhenModal would not find it; this timer polls
    // activePopupWidget instead. It is a local, so the connection ends with the test.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll.stop();
        // The third value of the first item, true, greys it out. The second item is therefore the
        // one made active and chosen with Return.
        EXPECT_FALSE(menu->actions().at(0)->isEnabled());
        menu->setActiveAction(menu->actions().at(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(5);
    // The choice is delivered twice: as the return value and through the owner's OnCommand
    // handler.
    EXPECT_EQ(ui::TrackPopupMenu(owner, {{11, "删除", true}, {12, "增加"}}), 12);
    EXPECT_EQ(command, 12);
}

}  // namespace
