// The seismic and crane tables in a page under the Qt front end: the
// review screenshot, the prompt tables and the choice pictures as the
// table view shows them.

#include <set>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTableView>

#include "gravitymodel/condition_tables.h"
#include "gravitymodel/design_tables.h"
#include "gravitymodel/structure_tables.h"
#include "qtui/qtui.h"
#include "ui/requests.h"

using namespace gravitymodel;

namespace {

// Runs the event loop until the condition holds (at most 3 s).
bool Pump(const std::function<bool()>& done) {
    // The condition is tested before any event is processed and once more after the loop, so a
    // change made by the last pass still counts. False means that the time ran out.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Gives null when the window's widget is not a table view, so the callers assert the result before
// using it.
QTableView* ViewOf(const ui::Window& table) { return qobject_cast<QTableView*>(ui::qt::WidgetOf(table)); }

}  // namespace

TEST(GmInputTableQt, SeismicAndCraneTablesScreenshot) {
    // Checked first because the colour count further down would not notice missing glyphs: a page
    // of empty boxes also has many colours.
    ASSERT_FALSE(ui::qt::CjkFamily().isEmpty()) << "no font with Chinese glyphs: install fonts-wqy-microhei";
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {20, 20, 760, 580}, 0, ui::style::Caption, "地震与起重机"));
    // The data is declared before its table, so it is destroyed after the table that points to it.
    CMTDiZhenInfo seismic;
    CMTDiZhenTable seismicTable;
    ASSERT_TRUE(seismicTable.Create({10, 10, 500, 190}, &page, 1601));
    seismicTable.m_pDiZhen = &seismic;
    seismicTable.UpdateTable();
    CMTMenJi crane;
    CMTMenJiTable craneTable;
    ASSERT_TRUE(craneTable.Create({10, 200, 300, 560}, &page, 1602));
    craneTable.m_pMenJi = &crane;
    craneTable.UpdateTable();
    page.Show(ui::ShowCmd::Show);
    QTableView* view = ViewOf(seismicTable);
    ASSERT_NE(view, nullptr);
    // Visibility and row count are awaited together, as the model is read right below and the page
    // is captured after that.
    ASSERT_TRUE(Pump([&] { return view->isVisible() && view->model()->rowCount() == 5; }));

    // The prompt of the angles carries its table.
    const QString tip = view->model()->index(3, 1).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("<table"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("水下地震角θ(°)")));
    // The Qt model counts from 0 where the tables count from 1: index (0, 0) is cell (1, 1), and
    // the prompt above belongs to cell (4, 2).
    EXPECT_EQ(view->model()->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("抗震设防烈度"));

    const QImage shot = ui::qt::Screenshot(page);
    std::set<QRgb> colours;
    // Every third pixel in both directions is enough to tell a drawn page from a blank one, at a
    // ninth of the reads.
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 10u) << "the screenshot is blank";
    // Saving an image does not create directories, so the path has to exist first.
    QDir().mkpath(QStringLiteral(GRAVITYMODEL_REVIEW_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(GRAVITYMODEL_REVIEW_DIR "/s04d-tables.png"), "PNG"));
}

TEST(GmInputTableQt, ShapeChoiceShowsItsPictures) {
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {20, 20, 460, 500}, 0, ui::style::Caption, "胸墙"));
    CGRQWXiongQiang wall;
    CGRQWXiongQiangTable table;
    ASSERT_TRUE(table.Create({10, 10, 420, 480}, &page, 1603));
    table.m_pXiongQiang = &wall;
    table.UpdateTable();
    page.Show(ui::ShowCmd::Show);
    QTableView* view = ViewOf(table);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Pump([&] { return view->isVisible() && view->model()->rowCount() > 0; }));
    const QModelIndex shape = view->model()->index(0, 1);
    view->setCurrentIndex(shape);
    view->edit(shape);
    // The combo box exists only while the cell is being edited. The wait looks it up again on each
    // pass, until it is there with its four entries, and leaves it in this variable for the icon
    // check.
    QComboBox* combo = nullptr;
    ASSERT_TRUE(Pump([&] {
        combo = view->viewport()->findChild<QComboBox*>();
        return combo && combo->count() == 4;
    }));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(combo->itemIcon(i).isNull()) << i;

    // The size pictures of the shapes, kept for review.
    QDir().mkpath(QStringLiteral(GRAVITYMODEL_REVIEW_DIR));
    for (int id : {18015, 18011, 18013}) {
        auto png = ui::FindImage("bmp" + std::to_string(id));
        ASSERT_TRUE(png) << id;
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(png->data(), static_cast<int>(png->size())));
        EXPECT_TRUE(picture.save(QStringLiteral(GRAVITYMODEL_REVIEW_DIR "/s04d-picture-%1.png").arg(id), "PNG"));
    }
}
