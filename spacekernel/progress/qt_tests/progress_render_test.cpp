/*
 * Runs a progress window halfway on the Qt front end, pumps the queued window work and compares
 * pixels of a screenshot with the expected colours.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <qtui/qtui.h>
#include <ui/backend.h>

#include "spacekernel/progress_wnd.h"

namespace {

TEST(ProgressRender, TheQtFrontEndDrawsTheGradientAndTheBackground) {
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 800, 600});
    {
        CYqProgressWnd progress;
        progress.Begin(100, &parent);
        for (int i = 0; i < 50; ++i) progress.StepIt();
        progress.SetText("第%d步", 50);
        QApplication::processEvents();
        ui::ProcessPostedMessages();

        ui::Window* bar = progress.m_pBar->GetSafeHwnd().Resolve();
        ASSERT_NE(bar, nullptr);
        const QImage image = ui::qt::Screenshot(*bar);
        ASSERT_EQ(image.size(), QSize(500, 25));
        // Row 12 lies in the band for i = 25 − 12 = 13 of 25, between the
        // bottom colour (0, 150, 219) and the top colour (150, 217, 242).
        EXPECT_EQ(image.pixelColor(125, 12), QColor(150 * 13 / 25, 150 + 67 * 13 / 25, 219 + 23 * 13 / 25));
        // 50 of 100 steps fill 250 of the 500 pixels, so x = 125 lies in the filled half and x =
        // 375 in the background.
        EXPECT_EQ(image.pixelColor(375, 12), QColor(102, 102, 102));
        // Row 0 is left over by the band loop and takes the top colour unmixed.
        EXPECT_EQ(image.pixelColor(125, 0), QColor(150, 217, 242));
        progress.End();
    }
    ui::ProcessPostedMessages();
}

}  // namespace
