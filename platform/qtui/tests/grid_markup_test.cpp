// Grid texts with markup: shown without their marks, drawn with their
// sub- and superscript runs in cells and headers.

#include <QDir>
#include <QHeaderView>
#include <QImage>

#include "qtui_test_support.h"
#include "table_view.h"
#include "text.h"

namespace grid_markup_test {

using qtui_test::PumpUntil;
using qtui_test::QtUiTest;
using qtui_test::WidgetAs;

// One row of a layer table: a marked-up row label, title and value.
class LayerSource : public ui::TableSource {
public:
    int RowCount() const override { return 1; }
    // Two value columns; the row label comes on top of these, as column 0 of CellText.
    int ColumnCount() const override { return 2; }
    int RowHeaderWidth() const override { return 80; }
    int ColumnWidth(int) const override { return 120; }
    int TitleHeight() const override { return 40; }
    // Titles count from 1, like the value columns of CellText: column 1 is the first one beside
    // the row label.
    std::string ColumnTitle(int column) const override { return column == 1 ? "γ`i~\n(kN/m^3~)" : "e`a~ & <b>"; }
    int RowHeight(int) const override { return 24; }
    std::string CellText(int, int column) const override {
        return column == 0 ? "d`1~(m)" : column == 1 ? "18.0" : "p^'`d~ = 1";
    }
    ui::CellKind GetCellKind(int, int) const override { return ui::CellKind::Text; }
    ui::CellState GetCellState(int, int) const override { return ui::CellState::ReadOnly; }
    bool Commit(int, int, const std::string&) override { return false; }
};

TEST(GridMarkup, TextsWithoutMarksAndTheirRichText) {
    struct Case {
        const char* text;
        QString shown;
        QString rich;  // null: drawn as plain text
    };
    // A backtick opens a subscript, ^ a superscript and ~ ends the run. A new mark also ends the
    // run before it, so "p^'`d~" gives the two runs ' and d. The last literal is split after \x01
    // because a hex escape takes in every hex digit that follows, here the 0 and the 6.
    const Case cases[] = {
        {"18.0", QStringLiteral("18.0"), QString()},
        {"d`1~(m)", QStringLiteral("d1(m)"), QStringLiteral("<span style='white-space:pre'>d<sub>1</sub>(m)</span>")},
        {"p^'`d~ = 1", QStringLiteral("p'd = 1"),
         QStringLiteral("<span style='white-space:pre'>p<sup>'</sup><sub>d</sub> = 1</span>")},
        {"γ`i~\n(kN/m^3~)", QStringLiteral("γi\n(kN/m3)"),
         QStringLiteral("<span style='white-space:pre'>γ<sub>i</sub><br>(kN/m<sup>3</sup>)</span>")},
        {"e`a~ & <b>", QStringLiteral("ea & <b>"),
         QStringLiteral("<span style='white-space:pre'>e<sub>a</sub> &amp; &lt;b&gt;</span>")},
        {"\x01" "06超~", QStringLiteral("超"),
         QStringLiteral("<span style='white-space:pre'><span style='color:#FF0000'>超</span></span>")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::qt::GridDisplayText(c.text), c.shown) << c.text;
        EXPECT_EQ(ui::qt::GridRichText(c.text), c.rich) << c.text;
    }
}

class GridMarkupView : public QtUiTest {
protected:
    // The page must exist before the view is created as its child, and the view before its widget
    // can be fetched. The wait comes last, so that the test measures and grabs a visible widget.
    void SetUp() override {
        QtUiTest::SetUp();
        page.Create(nullptr, {20, 20, 420, 220}, 0, ui::style::Caption, "土层");
        view.Create(&page, {5, 5, 395, 195}, 60);
        view.SetSource(&source);
        widget = &WidgetAs<ui::qt::TableWidget>(view);
        PumpUntil([&] { return widget->isVisible(); });
    }

    ui::Window page;
    ui::TableView view;
    LayerSource source;
    // Borrowed from view and set in SetUp; the fixture does not delete it.
    ui::qt::TableWidget* widget = nullptr;
};

TEST_F(GridMarkupView, CellsAndHeadersShowNoRawMarks) {
    QAbstractItemModel& model = *widget->model();
    // Model columns count from 0 without the row label, so model column 1 is column 2 of the
    // source and section 0 shows ColumnTitle(1).
    EXPECT_EQ(model.index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("p'd = 1"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("γi\n(kN/m3)"));
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("d1(m)"));
    const QString rowLabel = model.headerData(0, Qt::Vertical, ui::qt::TableModel::kRichTextRole).toString();
    EXPECT_TRUE(rowLabel.contains(QStringLiteral("<sub>1</sub>")));
    // Model cell (0, 0) is the unmarked "18.0".
    EXPECT_TRUE(model.index(0, 0).data(ui::qt::TableModel::kRichTextRole).toString().isNull());

    // The marked-up title and cell are drawn (ink inside their boxes).
    const QImage shot = widget->grab().toImage();
    // QImage::save does not create missing directories.
    QDir().mkpath(QStringLiteral(QTUI_SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(QTUI_SCREENSHOT_DIR "/qtui-grid-markup.png"), "PNG"));  // for review
    // Compares the inside of the box with the pixel at (1, 1) from its corner, which must
    // therefore be plain background. Two pixels are left out along each edge so that grid lines do
    // not count as ink: a box 24 high is scanned from row 2 to row 21.
    auto hasInk = [&](QRect box) {
        const QRgb background = shot.pixel(box.topLeft() + QPoint(1, 1));
        for (int y = box.top() + 2; y < box.bottom() - 1; ++y)
            for (int x = box.left() + 2; x < box.right() - 1; ++x)
                if (shot.pixel(x, y) != background) return true;
        return false;
    };
    // Section positions and visualRect are relative to the viewport, while the image covers the
    // whole widget, so both boxes are shifted by the viewport's offset.
    const QPoint viewport = widget->viewport()->pos();
    QRect title(widget->horizontalHeader()->sectionViewportPosition(0) + viewport.x(), 0,
                widget->horizontalHeader()->sectionSize(0), widget->horizontalHeader()->height());
    EXPECT_TRUE(hasInk(title));
    EXPECT_TRUE(hasInk(widget->visualRect(model.index(0, 1)).translated(viewport)));
}

}  // namespace grid_markup_test
