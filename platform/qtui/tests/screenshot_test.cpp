// The review screenshot of the sample dialog, and the calculation message
// window.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include <QDir>
#include <QImage>
#include <QListWidget>

#include "calcframe/messages.h"
#include "qtui/qtui.h"
#include "qtui_test_support.h"
#include "sample_dialog.h"
#include "ui/messages.h"

namespace {

using qtui_test::PumpUntil;
using qtui_test::QtUiTest;
using qtui_test::WhenIdle;

TEST_F(QtUiTest, SampleDialogScreenshot) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    qtui_demo::SampleDialog dialog;
    QImage shot;
    // Queued before DoModal, this runs once the dialog's own loop is turning. EndDialog then lets
    // DoModal return; without it the test would hang there.
    WhenIdle([&] {
        shot = ui::qt::Screenshot(dialog);
        dialog.EndDialog(ui::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    const ui::Size size = ui::DluToPixels(qtui_demo::SampleTemplate().size);
    ASSERT_EQ(shot.size(), QSize(size.cx, size.cy));
    // Samples every third pixel in both directions. An empty or evenly filled picture has only a
    // few colours, while drawn controls and smoothed text give many more than 20.
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "the screenshot is blank";
    // QImage::save does not create missing folders, so the target is made first.
    QDir().mkpath(QStringLiteral(QTUI_SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(QTUI_SCREENSHOT_DIR "/qtui-sample-dialog.png"), "PNG"));
}

TEST_F(QtUiTest, CalculationMessagesShowInTheMessageWindow) {
    QWidget* window = ui::qt::MessageWindow();
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QListWidget*>();
    // The message state is shared by the whole process, so it is reset before the test and again
    // at its end to keep tests independent of their order.
    calcframe::ResetMessageState();
    tell_error(100, "抗滑稳定不满足");
    ASSERT_TRUE(PumpUntil([&] { return window->isVisible() && list->count() == 1; }));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("抗滑稳定不满足"));
    // With "TRUE", the codes -1111 and -9999 act as commands and not as messages: the first
    // empties the list, the second hides the window. Neither text may appear as an entry.
    tell_error(-1111, "TRUE");
    EXPECT_TRUE(PumpUntil([&] { return list->count() == 0; }));
    tell_error(-9999, "TRUE");
    EXPECT_TRUE(PumpUntil([&] { return !window->isVisible(); }));
    calcframe::ResetMessageState();
}

// Error output is merged into the result, so a missing file or tool shows up in the failure text.
// The deleter is pclose, and unique_ptr skips it when popen gave null.
std::string DynamicSection(const std::string& file) {
    const std::string command = "readelf -d '" + file + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

TEST(QtUiDependencies, OnlyQtUiLinksQt) {
    const std::filesystem::path folder(QTUI_LIBRARY_FOLDER);
    EXPECT_NE(DynamicSection((folder / "libQtUi.so").string()).find("libQt6Widgets"), std::string::npos);
    for (const char* library : {"libUi.so", "libWinPort.so", "libCalcFrame.so"}) {
        const std::string section = DynamicSection((folder / library).string());
        // Requiring a NEEDED entry first keeps the next check honest: an empty or failed listing
        // contains no "Qt" either and would otherwise pass.
        EXPECT_NE(section.find("NEEDED"), std::string::npos) << library << ":\n" << section;
        EXPECT_EQ(section.find("Qt"), std::string::npos) << library << ":\n" << section;
    }
}

}  // namespace
