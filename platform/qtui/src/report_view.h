#pragma once
// The rich text view: plain text or a document's HTML. The HTML may hold
// user text, so the view loads nothing but the images registered by name
// (ui::RegisterImage): no file, no network, no style sheet, and links are
// never followed.

#include <string>

#include <QTextBrowser>

#include "ui/controls.h"

namespace ui::qt {

// The only resources a report may show: registered images.
QVariant RegisteredImage(int type, const QUrl& name);

// The view's document: QTextDocument would otherwise read a file: or
// relative image URL from disk when the view declines it.
class ReportDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override { return RegisteredImage(type, name); }
};

class ReportView : public QTextBrowser {
public:
    explicit ReportView(QWidget* parent);
    // Shows the model's read-only state and, when the content changed, the
    // content with the model's selection.
    void ShowModel(const RichText& model);
    // The text the user typed, noted as shown (the model takes it as plain
    // text, which must not reload the view under the cursor).
    std::string TakeUserText();

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void ShowSelection(const RichText& model);

    std::string shownContent_;
    bool shownHtml_ = false;
};

}  // namespace ui::qt
