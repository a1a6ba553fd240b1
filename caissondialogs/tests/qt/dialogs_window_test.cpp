// The irregular-caisson dialog in real (offscreen) windows: dialog 194 with
// its six grids, then the arrangement dialog 196 and the size dialog 26005
// opened from it, each closed with OK; the screenshots and the three cell
// pictures go to <build>/screenshots for review.

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <caissondialogs/dialog_pictures.h>
#include <caissondialogs/dlg_yxcx.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <gravitymodel/structure_tables.h>
#include <qtui/qtui.h>
#include <ui/messages.h>
#include <ui/requests.h>

namespace {

// Distinct colours of a sample of the image's pixels.
std::size_t Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    return colours.size();
}

// Clicks the "确定" button of the innermost modal window.
bool ClickOk(QWidget* window) {
    if (!window) return false;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("确定")) {
            button->click();
            return true;
        }
    return false;
}

// The innermost modal window once it differs from `outer` (at most 3 s).
QWidget* NextModal(QWidget* outer) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != outer && w->isVisible()) return w;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return nullptr;
}

void Save(const QImage& image, const char* name) {
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(SCREENSHOT_DIR "/") + QString::fromUtf8(name), "PNG")) << name;
}

TEST(CdDialogWindow, CaissonDialogWithItsSubDialogs) {
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    gravitymodel::CGRQWChenXiang_JuXing caisson;
    caisson.m_bNT_QB = 1;
    caisson.m_bDLQLeft = 1;
    caisson.m_bOpens = 1;
    caisson.m_OpensQB.HasOpens = 1;
    caisson.m_OpensQB.Lists[0].HasOpens = 1;
    caisson.m_OpensQB.Lists[0].Count = 3;
    caisson.m_OpensQB.Lists[0].Gaps = {0.4, 0.4};
    caisson.m_OpensQB.Lists[0].SizeIndices = {0, 0, 0};
    CDlgYXCX dialog;
    dialog.m_pChenXiang = &caisson;
    dialog.m_bShowOpens = 1;

    QImage main, arrange, sizes;
    int grids = 0;
    bool arrangeOk = false, sizesOk = false;
    QTimer::singleShot(0, [&] {
        QWidget* mainWidget = NextModal(nullptr);
        ASSERT_NE(mainWidget, nullptr);
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        main = ui::qt::Screenshot(dialog);
        // A grid with a frozen label column carries a second view as its child.
        for (const QTableView* view : mainWidget->findChildren<QTableView*>())
            if (!qobject_cast<const QTableView*>(view->parentWidget())) ++grids;
        // The front wall's arrangement, then the opening sizes.
        QTimer::singleShot(0, [&] {
            QWidget* w = NextModal(mainWidget);
            if (!w) return;
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            arrange = w->grab().toImage();
            arrangeOk = ClickOk(w);
        });
        dialog.Send(ui::kMsgCellButton, ui::MAKEWPARAM(4, 1), gravitymodel::kOpensFrontWall);
        QTimer::singleShot(0, [&] {
            QWidget* w = NextModal(mainWidget);
            if (!w) return;
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            sizes = w->grab().toImage();
            sizesOk = ClickOk(w);
        });
        dialog.SendCommand(22002);
        ClickOk(mainWidget);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(grids, 6);
    EXPECT_TRUE(arrangeOk);
    EXPECT_TRUE(sizesOk);
    EXPECT_GT(Colours(main), 10u) << "dialog 194 is blank";
    EXPECT_GT(Colours(arrange), 10u) << "dialog 196 is blank";
    EXPECT_GT(Colours(sizes), 10u) << "dialog 26005 is blank";
    Save(main, "s11a-dialog-194.png");
    Save(arrange, "s11a-dialog-196.png");
    Save(sizes, "s11a-dialog-26005.png");

    // The cell pictures, kept for review.
    caissondialogs::RegisterDialogPictures();
    for (int id : {caissondialogs::kChamberPicture, caissondialogs::kCorbelPicture, caissondialogs::kOpeningPicture}) {
        auto png = ui::FindImage("bmp" + std::to_string(id));
        ASSERT_TRUE(png) << id;
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(png->data(), static_cast<int>(png->size())));
        EXPECT_GT(Colours(picture), 1u) << id;
        Save(picture, ("s11a-picture-" + std::to_string(id) + ".png").c_str());
    }
}

}  // namespace
