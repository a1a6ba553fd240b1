// The rich text view: HTML with registered images only, plain text
// literally, editing through the model.

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "calcframe/base_sgt.h"
#include "calcframe/easy_table.h"
#include "calcframe/rich_edit.h"
#include "calcframe/rtf.h"
#include "qtui_test_support.h"
#include "report_view.h"
#include "ui/controls.h"
#include "ui/requests.h"

namespace {

using qtui_test::QtUiTest;
using qtui_test::WidgetAs;

// Encodes a blue square of the given side as PNG in memory. The side is what a test can recognise
// again after the picture has gone through the registry and the document.
std::vector<std::uint8_t> Png(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

int CountTables(QTextFrame* frame) {
    int count = 0;
    // childFrames lists direct children only, and a table is itself a frame, so the recursion also
    // finds tables nested in cells or in other frames.
    for (QTextFrame* child : frame->childFrames()) count += (qobject_cast<QTextTable*>(child) ? 1 : 0) + CountTables(child);
    return count;
}

// The names of the pictures in the text, in order.
std::vector<QString> ImageNames(const QTextDocument& document) {
    // A picture sits in the text as a fragment whose character format is an image format. Its name
    // is the key under which the document looks up the pixels.
    std::vector<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names.push_back(it.fragment().charFormat().toImageFormat().name());
    return names;
}

// A stability result as a tool's grid holds it.
class ResultGrid : public CEasyTableWnd {
public:
    // Builds a title row and one data row. The value is handed over by address, so it lives in a
    // member rather than a local; "%.2f" makes it the "1.32" that the document test searches for.
    int ReSetCellData() override {
        ClearEasyTable();
        int widths[] = {0, 60, 40, -1};
        LieWid2LiePos(widths);
        const char* titles[] = {"工况", "K"};
        IniEasyTable(1, 0, widths, titles);
        AddText(1, 1, "持久组合");
        AddDouble(1, 2, &safety_, "%.2f");
        m_nHangNum = 1;
        return 1;
    }

private:
    double safety_ = 1.32;
};

class ReportTest : public QtUiTest {
protected:
    // The view can be fetched only after Create has given the control its widget; WidgetAs throws
    // if that widget is of another class, which fails the test at once.
    void SetUp() override {
        QtUiTest::SetUp();
        host.Create(nullptr, {0, 0, 300, 300}, 0, ui::style::Caption, "计算书");
        text.Create(&host, {0, 0, 300, 300}, 9, ui::style::ReadOnly);
        view = &WidgetAs<ui::qt::ReportView>(text);
    }
    // The control is declared after its host, so it is destroyed first, child before parent.
    ui::Window host;
    ui::RichText text;
    ui::qt::ReportView* view = nullptr;
};

TEST_F(ReportTest, HtmlWithATableAndARegisteredPicture) {
    // The picture is registered before the HTML that names it is set. The width of 8 read back
    // below shows that the document resolved the name to these very bytes.
    ui::RegisterImage("report-fig-1", Png(8));
    text.SetHtml("<p>结果</p><table><tr><td>K</td><td>1.3</td></tr></table><img src='report-fig-1'>");
    QTextDocument& document = *view->document();
    EXPECT_EQ(CountTables(document.rootFrame()), 1);
    const QVariant image = document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("report-fig-1")));
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.value<QImage>().width(), 8);
    EXPECT_TRUE(view->isReadOnly());
}

// A calculation document as a report tab shows it: written to a file,
// loaded through its HTML rendition.
TEST_F(ReportTest, ACalculationDocumentShowsItsTableAndPicture) {
    CBase_SGT drawing;  // a 60 × 30 section
    drawing.Draw_Rect_LB(60, 30, 0, 0);
    drawing.Draw_Circle(30, 15, 8);
    ResultGrid grid;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("计算书.rtf")).toStdString();
    {
        CRTF rtf;
        ASSERT_EQ(rtf.Open(path), 1);
        rtf.InsertText("%s\n", "抗滑稳定验算");
        ASSERT_EQ(rtf.InsertTable(&grid, 0, 100, 1, 1, 0), 1);
        rtf.InsertText("断面图：\n");
        // The fit takes the smaller of 80/60 ≈ 1.33 and 60/30 = 2, so the 60 × 30 drawing becomes
        // 80 × 40. That 2:1 shape is what the aspect check below expects of the rendered image; a
        // picture stretched to 80 × 60 would give 1.33.
        ASSERT_EQ(rtf.InsertDXF(drawing, 80, 60), 1);  // fitted: 80 × 40 mm
        rtf.InsertText("\n");
        ASSERT_EQ(rtf.Close(), 1);
    }
    ASSERT_EQ(LoadFileToRichEdit(&text, path), 1);
    ASSERT_TRUE(text.IsHtml());

    QTextDocument& document = *view->document();
    EXPECT_EQ(CountTables(document.rootFrame()), 1);
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("持久组合")));
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("1.32")));
    const std::vector<QString> images = ImageNames(document);
    // Exactly one picture is expected, and its name is then resolved through the document, as the
    // view does when it paints.
    ASSERT_EQ(images.size(), 1u);
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl(images[0])).value<QImage>();
    ASSERT_FALSE(image.isNull()) << images[0].toStdString();
    // The drawing itself: its aspect, and lines on the white.
    EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), 2.0, 0.02);
    // Counts pixels darker than mid-grey. Demanding more of them than the image is wide rules out
    // a blank picture or one with a few stray dots.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, image.width());
}

TEST_F(ReportTest, NothingOutsideTheRegisteredImagesIsLoaded) {
    // Covers a file URL, a bare path and a web address, plus a link. Each image address is asked
    // of the view and of the document, because the document has its own lookup and could answer
    // where the view refuses.
    text.SetHtml("<img src='file:///etc/hostname'><img src='/etc/hostname'>"
                 "<img src='http://example.invalid/x.png'><a href='file:///etc/passwd'>链接</a>");
    for (const char* url : {"file:///etc/hostname", "/etc/hostname", "http://example.invalid/x.png"}) {
        EXPECT_FALSE(view->loadResource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(url))).isValid()) << url;
        EXPECT_FALSE(view->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(url))).isValid());
    }
    // The first test registers this name as a picture; asked for as a style sheet it must still
    // give nothing, so the kind of resource matters as well as the name.
    EXPECT_FALSE(view->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("report-fig-1"))).isValid());
    EXPECT_FALSE(view->openLinks());
    EXPECT_FALSE(view->openExternalLinks());
}

TEST_F(ReportTest, PlainContentIsLiteralAndEditingGoesThroughTheModel) {
    text.SetPlainText("<b>x</b>");
    EXPECT_EQ(view->toPlainText(), QStringLiteral("<b>x</b>"));
    // In the HTML export the brackets come out escaped, which shows that the tag is held as
    // characters and not as formatting.
    EXPECT_TRUE(view->document()->toHtml().contains(QStringLiteral("&lt;b&gt;")));

    int edits = 0;
    // Counts edit notifications under id 9, the control's id in the fixture. One typed key must
    // bring it to 1, and ReplaceSelection, being a programmatic change, must leave it there.
    host.OnNotify(9, ui::Notify::EditChanged, [&](const ui::Notification&) { ++edits; });
    text.SetReadOnly(false);
    EXPECT_FALSE(view->isReadOnly());
    // The cursor is moved to the end so that the typed key is appended rather than inserted before
    // the text.
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, "y");
    EXPECT_EQ(text.GetContent(), "<b>x</b>y");
    EXPECT_EQ(edits, 1);

    // Characters 0 to 2 are "<b>", the end position 3 being exclusive, so the replacement turns
    // "<b>x</b>y" into "[x</b>y".
    text.SetSelection(0, 3);
    text.ReplaceSelection("[");
    EXPECT_EQ(view->toPlainText(), QStringLiteral("[x</b>y"));
    EXPECT_EQ(edits, 1);
}

}  // namespace
