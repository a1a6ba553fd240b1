// The pile tool in real (offscreen) windows, started by the host core as
// QuayHost starts it (with the host's database path beside the plug-in):
// the type list and the section rows, then Calculate and the verdict in the
// page's prompt view; screenshots go to <build>/screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <calcframe/easy_table.h>
#include <dialogshell/dlg_ji_suan.h>
#include <qtui/qtui.h>
#include <ui/controls.h>

#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

// One parameter set: code and entry go into the host's command line, example and file locate the
// fixture to copy, and type is the text expected in both the table cell and the prompt.
struct PileCase {
    const char* code;
    const char* entry;
    const char* example;
    const char* file;
    const char* type;
    const char* screenshot;
};

class PileWindow : public ::testing::TestWithParam<PileCase> {};

TEST_P(PileWindow, TypeSectionThenVerdict) {
    const PileCase& c = GetParam();
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    const std::string work = qtprobe::MakeWorkFolder("pile-qt");
    ASSERT_FALSE(work.empty());
    // The file name is appended to work directly, as Prompt.txt is below, so work must end in a
    // path separator for both to lie inside the folder.
    fs::copy(fs::path(FIXTURES_DIR) / c.example / c.file, work + c.file);

    // These outlive the callback, which fills them by reference while the shell is up; the checks
    // run after it has returned. The zero and empty starting values make a missing control fail
    // its check.
    QImage before, after;
    int sectionRows = 0, sectionInk = 0, promptInk = 0;
    std::string typeCell, prompt;
    bool seen = false;
    const HostCommandLine fields{work, c.code, TUBESHAFT_PLUGIN, c.entry, ""};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        QApplication::processEvents();
        before = ui::qt::Screenshot(shell);
        ui::Window* page = shell.m_pInputPage;
        for (ui::Window* child : page->Children()) {
            auto* table = dynamic_cast<CEasyTableWnd*>(child);
            if (!table) continue;
            // Ink is counted in the image taken before Calculate, so it shows the rows as first
            // loaded.
            if (table->GetDlgCtrlID() == 2000) {
                sectionRows = table->m_nHangNum;
                sectionInk = qtprobe::InkIn(before, qtprobe::InShell(shell, *child));
            }
            if (table->GetDlgCtrlID() == 2003) typeCell = table->GetHangLieString(1, 2);
        }
        shell.Calculate();
        // Pending events are handled before the grab so that repaints queued by Calculate reach
        // the second image.
        QApplication::processEvents();
        after = ui::qt::Screenshot(shell);
        if (auto* view = dynamic_cast<ui::RichText*>(page->GetDlgItem(1005))) {
            prompt = view->GetPlainText();
            promptInk = qtprobe::InkIn(after, qtprobe::InShell(shell, *view));
        }
    }, seen);
    // Fatal checks, because the values below mean nothing if the callback never ran.
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";

    EXPECT_EQ(typeCell, c.type);
    EXPECT_GE(sectionRows, 9);
    EXPECT_GT(sectionInk, 200) << "no section rows shown";
    EXPECT_NE(prompt.find("1.承载力验算"), std::string::npos) << prompt;
    EXPECT_NE(prompt.find(std::string("桩型") + c.type), std::string::npos) << prompt;
    EXPECT_GT(promptInk, 200) << "no verdict shown";
    EXPECT_TRUE(fs::exists(work + "Prompt.txt"));

    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(after.save(QString(SCREENSHOT_DIR "/") + c.screenshot, "PNG"));
    // A failed EXPECT still gets here and the folder goes; a failed ASSERT returns earlier and
    // leaves it on disk.
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PileWindow,
    ::testing::Values(PileCase{"PHC", "ZADEZUZ_PHCPile", "phc-default", "PHCPile.dat", "PHC700A", "tubeshaft-phc.png"},
                      PileCase{"DGZ", "ZADEZUZ_LargePile", "lpile-default", "LargePile.dat", "D1000",
                               "tubeshaft-dgz.png"}),
    [](const ::testing::TestParamInfo<PileCase>& info) { return std::string(info.param.code); });

}  // namespace
