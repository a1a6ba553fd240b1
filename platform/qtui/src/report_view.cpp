// The rich text view and its resource rule.

#include "report_view.h"

#include <algorithm>

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

#include "text.h"
#include "ui/requests.h"

namespace ui::qt {
namespace {

// Characters of `text` before UTF-8 byte `offset`, in QString positions.
int QtPosition(const std::string& text, int offset) {
    // Out-of-range offsets go to the nearest end. An é takes two bytes but one position, so offset
    // 2 in "é1" gives 1.
    offset = std::clamp(offset, 0, static_cast<int>(text.size()));
    return static_cast<int>(ToQt(std::string_view(text).substr(0, static_cast<size_t>(offset))).size());
}

}  // namespace

QVariant RegisteredImage(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return {};
    // Undoes the URL's escapes to get the registered name: "a%20b.png" becomes "a b.png".
    auto bytes = ui::FindImage(FromQt(QUrl::fromPercentEncoding(name.toEncoded())));
    if (!bytes) return {};
    QImage image;
    if (!image.loadFromData(bytes->data(), static_cast<int>(bytes->size()))) return {};
    return image;
}

ReportView::ReportView(QWidget* parent) : QTextBrowser(parent) {
    setDocument(new ReportDocument(this));  // owned by the view
    // A clicked link only emits anchorClicked; the view doesn't leave the report.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
}

void ReportView::ShowModel(const RichText& model) {
    const bool readOnly = model.IsReadOnly();
    if (isReadOnly() != readOnly) setReadOnly(readOnly);
    // Setting the text rebuilds the document and loses the user's cursor, so it is done only on a
    // change.
    if (model.GetContent() != shownContent_ || model.IsHtml() != shownHtml_) {
        shownContent_ = model.GetContent();
        shownHtml_ = model.IsHtml();
        if (shownHtml_)
            setHtml(ToQt(shownContent_));
        else
            setPlainText(ToQt(shownContent_));
        ShowSelection(model);
    }
}

// Records the user's text as already shown: once the model holds it as plain text, ShowModel finds
// no difference and leaves the cursor alone.
std::string ReportView::TakeUserText() {
    shownContent_ = FromQt(toPlainText());
    shownHtml_ = false;
    return shownContent_;
}

void ReportView::ShowSelection(const RichText& model) {
    int start = 0;
    int end = 0;
    model.GetSelection(start, end);
    const std::string plain = model.GetPlainText();
    QTextCursor cursor(document());
    cursor.setPosition(QtPosition(plain, start));
    // Keeping the anchor at start makes the selection; equal offsets leave a bare caret.
    cursor.setPosition(QtPosition(plain, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QVariant ReportView::loadResource(int type, const QUrl& name) { return RegisteredImage(type, name); }

}  // namespace ui::qt
