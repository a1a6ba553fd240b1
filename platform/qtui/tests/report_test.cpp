// The rich text view: HTML with registered images only, plain text
// literally, editing through the model.

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "qtui_test_support.h"
#include "report_view.h"
#include "ui/controls.h"
#include "ui/requests.h"

namespace {

using qtui_test::QtUiTest;
using qtui_test::WidgetAs;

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
    for (QTextFrame* child : frame->childFrames()) count += (qobject_cast<QTextTable*>(child) ? 1 : 0) + CountTables(child);
    return count;
}

class ReportTest : public QtUiTest {
protected:
    void SetUp() override {
        QtUiTest::SetUp();
        host.Create(nullptr, {0, 0, 300, 300}, 0, ui::style::Caption, "计算书");
        text.Create(&host, {0, 0, 300, 300}, 9, ui::style::ReadOnly);
        view = &WidgetAs<ui::qt::ReportView>(text);
    }
    ui::Window host;
    ui::RichText text;
    ui::qt::ReportView* view = nullptr;
};

TEST_F(ReportTest, HtmlWithATableAndARegisteredPicture) {
    ui::RegisterImage("report-fig-1", Png(8));
    text.SetHtml("<p>结果</p><table><tr><td>K</td><td>1.3</td></tr></table><img src='report-fig-1'>");
    QTextDocument& document = *view->document();
    EXPECT_EQ(CountTables(document.rootFrame()), 1);
    const QVariant image = document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("report-fig-1")));
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.value<QImage>().width(), 8);
    EXPECT_TRUE(view->isReadOnly());
}

TEST_F(ReportTest, NothingOutsideTheRegisteredImagesIsLoaded) {
    text.SetHtml("<img src='file:///etc/hostname'><img src='/etc/hostname'>"
                 "<img src='http://example.invalid/x.png'><a href='file:///etc/passwd'>链接</a>");
    for (const char* url : {"file:///etc/hostname", "/etc/hostname", "http://example.invalid/x.png"}) {
        EXPECT_FALSE(view->loadResource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(url))).isValid()) << url;
        EXPECT_FALSE(view->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(url))).isValid());
    }
    EXPECT_FALSE(view->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("report-fig-1"))).isValid());
    EXPECT_FALSE(view->openLinks());
    EXPECT_FALSE(view->openExternalLinks());
}

TEST_F(ReportTest, PlainContentIsLiteralAndEditingGoesThroughTheModel) {
    text.SetPlainText("<b>x</b>");
    EXPECT_EQ(view->toPlainText(), QStringLiteral("<b>x</b>"));
    EXPECT_TRUE(view->document()->toHtml().contains(QStringLiteral("&lt;b&gt;")));

    int edits = 0;
    host.OnNotify(9, ui::Notify::EditChanged, [&](const ui::Notification&) { ++edits; });
    text.SetReadOnly(false);
    EXPECT_FALSE(view->isReadOnly());
    view->moveCursor(QTextCursor::End);
    QTest::keyClicks(view, "y");
    EXPECT_EQ(text.GetContent(), "<b>x</b>y");
    EXPECT_EQ(edits, 1);

    text.SetSelection(0, 3);
    text.ReplaceSelection("[");
    EXPECT_EQ(view->toPlainText(), QStringLiteral("[x</b>y"));
    EXPECT_EQ(edits, 1);
}

}  // namespace
