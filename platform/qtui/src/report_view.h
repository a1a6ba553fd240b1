#pragma once
// The rich text view: plain text or a document's HTML. The HTML may hold
// user text, so the view loads nothing but the images registered by name
// (ui::RegisterImage): no file, no network, no style sheet, and links are
// never followed.

#include <string>

#include <QTextBrowser>

#include "ui/controls.h"

namespace ui::qt {

class ReportView : public QTextBrowser {
public:
    explicit ReportView(QWidget* parent);
    // Shows the model's content (when it changed), read-only state and
    // selection.
    void ShowModel(const RichText& model);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::string shownContent_;
    bool shownHtml_ = false;
};

}  // namespace ui::qt
