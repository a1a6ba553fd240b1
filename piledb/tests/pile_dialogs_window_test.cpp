// The pile list and its editor in real (offscreen) windows, opened through
// ShaftCatalog's export ShowPHCDB as an outside program opens them, on a
// copy of the standard database: the list with its rows, the editor of the
// first pile with its two tables; screenshots go to <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <qtui/qtui.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/dialog.h>
#include <ui/window.h>
#include <winport/module.h>

namespace {

namespace fs = std::filesystem;

// The nearest dialog above the focus window whose template is one of the two.
ui::Dialog* ShownPileDialog() {
    // Focus normally sits on a control inside a dialog, so the walk climbs the parents; with
    // nothing focused the loop body is skipped and the result is null.
    for (ui::Window* w = ui::Window::GetFocus(); w; w = w->GetParent())
        if (auto* dialog = dynamic_cast<ui::Dialog*>(w))
            if ((dialog->Template().id == 4000 || dialog->Template().id == 4001) && dialog->IsVisible()) return dialog;
    return nullptr;
}

// Counts pixels that are neither white nor the colour of the corner pixel (0, 0), so an evenly
// filled image gives 0 whatever its colour. A null QImage has no width or height and gives 0 as
// well.
int InkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white && image.pixelColor(x, y) != image.pixelColor(0, 0)) ++ink;
    return ink;
}

TEST(PileDialogWindow, ListAndEditorRendered) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    std::string pattern = (fs::temp_directory_path() / "piledb-qt-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so from here on pattern holds the name of the
    // directory itself.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string db = pattern + "/标准构件.db";
    fs::copy_file(PDB_STANDARD_DATABASE, db);
    winport::Module module;
    ASSERT_TRUE(module.Load(PDB_SHAFT_CATALOG_MODULE)) << module.Error();
    using ShowFn = int (*)(ui::Window*, const char*, const char*);
    auto show = reinterpret_cast<ShowFn>(module.Find("ShowPHCDB"));
    ASSERT_NE(show, nullptr);

    QImage list, editor;
    int rows = 0, specRows = 0;
    std::string editorTitle;
    bool listSeen = false, editorSeen = false;
    QTimer poll;
    // The call to show blocks until the list is closed, so the dialogs are driven from timer
    // ticks: list seen, editor opened, editor cancelled, list seen again and cancelled. A tick
    // that finds neither dialog does nothing and waits for the next.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::Dialog* dialog = ShownPileDialog();
        if (!dialog) return;
        QApplication::processEvents();
        if (dialog->Template().id == 4000 && !listSeen) {
            listSeen = true;
            list = ui::qt::Screenshot(*dialog);
            if (auto* view = dynamic_cast<ui::ListView*>(dialog->GetDlgItem(27003))) {
                rows = view->GetItemCount();
                view->SetSelectedRow(0);
            }
            // Posted rather than sent, so this tick can return first; a modal editor opened inside
            // the callback would hold it until the editor closed.
            ui::PostTask([dialog] { dialog->SendCommand(27002); });
        } else if (dialog->Template().id == 4001 && !editorSeen) {
            editorSeen = true;
            editor = ui::qt::Screenshot(*dialog);
            editorTitle = dialog->GetText();
            // Here 4000 is compared with a child's control ID, not with a template ID as above.
            for (ui::Window* child : dialog->Children())
                if (child->GetDlgCtrlID() == 4000 && child->GetKind() == ui::Kind::TableView) ++specRows;
            ui::PostTask([dialog] { dialog->EndDialog(ui::IDCANCEL); });
        } else if (dialog->Template().id == 4000 && editorSeen) {
            poll.stop();
            ui::PostTask([dialog] { dialog->EndDialog(ui::IDCANCEL); });
        }
    });
    poll.start(20);
    EXPECT_EQ(show(nullptr, db.c_str(), ""), 0);  // ended with 退出 (Cancel)
    poll.stop();

    ASSERT_TRUE(listSeen) << "the list never showed";
    ASSERT_TRUE(editorSeen) << "the editor never showed";
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(specRows, 1);
    EXPECT_EQ(editorTitle, " - 编辑数据");
    // A blank or missing screenshot would count close to 0, so the threshold shows that real
    // content was painted.
    EXPECT_GT(InkOf(list), 2000);
    EXPECT_GT(InkOf(editor), 2000);
    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(list.save(QStringLiteral(SCREENSHOT_DIR "/piledb-list.png"), "PNG"));
    EXPECT_TRUE(editor.save(QStringLiteral(SCREENSHOT_DIR "/piledb-editor.png"), "PNG"));
    fs::remove_all(pattern);
}

}  // namespace
