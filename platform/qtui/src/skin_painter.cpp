// Painting skin controls: backgrounds and gradients, borders and rounded
// borders, state images by source and dest, fonts, alignment, padding and
// markup runs.

#include "skin_painter.h"

#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <skinui/image.h>
#include <skinui/paint_manager.h>
#include <skinui/resources.h>

#include "fonts.h"
#include "text.h"

namespace ui::qt {
namespace {

using namespace skinui;

// Paints a skin's control tree with a QPainter, from the root down. Within a control the order is
// background, images, text, children and border, so a later layer covers an earlier one. A
// button's look follows its state: selected goes before hot, and a state with no colour or image
// of its own falls back to the next. The controls are only read, and the pixmap cache is the one
// thing kept between calls.
QRectF ToQ(const RECT& rc) { return QRectF(rc.left, rc.top, rc.Width(), rc.Height()); }

QColor Argb(ARGB colour) { return QColor::fromRgba(colour); }

// Text colours ignore the alpha byte.
QColor TextColour(ARGB colour) { return QColor::fromRgb(colour & 0x00FFFFFFu); }

// Each file is loaded and decoded once. One that is missing or does not decode is cached too, as a
// null pixmap, so it is not tried again at each repaint. The reference points into the cache,
// where a later insert may move the entries: use it before asking for another file.
const QPixmap& Pixmap(const std::string& file) {
    static QHash<QString, QPixmap> cache;
    const QString key = QString::fromStdString(file);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPixmap pixmap;
        if (auto bytes = LoadResource(file)) pixmap.loadFromData(bytes->data(), static_cast<uint>(bytes->size()), "PNG");
        it = cache.insert(key, pixmap);
    }
    return it.value();
}

void DrawImage(QPainter& painter, const std::string& description, const RECT& pos) {
    if (description.empty()) return;
    const ImageDesc desc = ParseImageDesc(description);
    const QPixmap& pixmap = Pixmap(desc.file);
    if (pixmap.isNull()) return;
    const QRectF source = desc.source ? ToQ(*desc.source) : QRectF(pixmap.rect());
    QRectF target = ToQ(pos);
    // dest is relative to the control's corner: a dest starting at 4 in a control at 100 lands at
    // 104. The picture is scaled when source and target differ in size.
    if (desc.dest) target = ToQ(*desc.dest).translated(pos.left, pos.top);
    painter.drawPixmap(target, pixmap, source);
}

QPainterPath Outline(const QRectF& rect, SIZE round) {
    QPainterPath path;
    // round holds the full width and height of the corner ellipse, while Qt wants radii: a cx of
    // 10 gives a radius of 5.
    if (round.cx > 0 || round.cy > 0) path.addRoundedRect(rect, round.cx / 2.0, round.cy / 2.0);
    else path.addRect(rect);
    return path;
}

QFont FontOf(const CPaintManagerUI& manager, int index) {
    const FontInfo info = manager.GetFont(index);
    QFont font = ApplicationFont();
    const QString cjk = FindCjkFamily();
    // Qt goes through the families in order for each character, so the CJK family only fills in
    // what the skin's face lacks.
    font.setFamilies(cjk.isEmpty() ? QStringList{QString::fromStdString(info.face)}
                                   : QStringList{QString::fromStdString(info.face), cjk});
    font.setPixelSize(std::max(1, info.size));
    font.setBold(info.bold);
    font.setItalic(info.italic);
    font.setUnderline(info.underline);
    return font;
}

void PaintBackground(QPainter& painter, const CControlUI& control, const QRectF& rect) {
    ARGB colour = control.GetBkColor();
    ARGB colour2 = control.GetBkColor2();
    if (const auto* button = dynamic_cast<const CButtonUI*>(&control)) {
        const auto* option = dynamic_cast<const COptionUI*>(&control);
        // The selected colour is a flat fill, so the second colour is dropped. A colour of 0
        // counts as not set, and then the hot colours get their turn.
        if (option != nullptr && option->IsSelected() && option->GetSelectedBkColor() != 0) {
            colour = option->GetSelectedBkColor();
            colour2 = 0;
        } else if ((button->IsHot() || button->IsPushed()) && button->GetHotBkColor() != 0) {
            colour = button->GetHotBkColor();
            colour2 = button->GetHotBkColor2();
        }
    }
    if ((colour >> 24) == 0 && (colour2 >> 24) == 0) return;  // alpha 0 paints nothing
    QBrush brush(Argb(colour));
    // A second colour of 0, or one equal to the first, leaves a flat fill.
    if (colour2 != 0 && colour2 != colour) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, Argb(colour));
        gradient.setColorAt(1, Argb(colour2));
        brush = QBrush(gradient);
    }
    painter.fillPath(Outline(rect, control.GetBorderRound()), brush);
}

void PaintBorder(QPainter& painter, const CControlUI& control, const QRectF& rect) {
    if (control.GetBorderSize() <= 0) return;
    ARGB colour = control.GetBorderColor();
    if (const auto* button = dynamic_cast<const CButtonUI*>(&control)) {
        const auto* option = dynamic_cast<const COptionUI*>(&control);
        if (option != nullptr && option->IsSelected() && option->GetSelectedBorderColor() != 0)
            colour = option->GetSelectedBorderColor();
        else if (button->IsHot() && button->GetHotBorderColor() != 0)
            colour = button->GetHotBorderColor();
    }
    if ((colour >> 24) == 0) return;
    // Qt strokes along the middle of the path, so the path moves in by half the width to keep the
    // border inside the control: a border of 2 on a left edge of 10 runs along 11 and covers 10 to
    // 12.
    const double half = control.GetBorderSize() / 2.0;
    QPen pen(Argb(colour), control.GetBorderSize());
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Outline(rect.adjusted(half, half, -half, -half), control.GetBorderRound()));
}

void PaintImages(QPainter& painter, const CControlUI& control) {
    const RECT pos = control.GetPos();
    DrawImage(painter, control.GetBkImage(), pos);
    const auto* button = dynamic_cast<const CButtonUI*>(&control);
    if (button == nullptr) return;
    const auto* option = dynamic_cast<const COptionUI*>(&control);
    std::string state = button->GetNormalImage();
    // The first match wins: selected, pushed, hot, then normal. A state whose image is empty is
    // passed over, so a selected option without an image for it can still show the pushed or hot
    // one.
    if (option != nullptr && option->IsSelected() && !option->GetSelectedImage().empty()) state = option->GetSelectedImage();
    else if (button->IsPushed() && !button->GetPushedImage().empty()) state = button->GetPushedImage();
    else if (button->IsHot() && !button->GetHotImage().empty()) state = button->GetHotImage();
    DrawImage(painter, state, pos);
    DrawImage(painter, button->GetForeImage(), pos);
}

Qt::Alignment AlignmentOf(unsigned style) {
    Qt::Alignment align = Qt::AlignLeft;
    // The later test wins: a style with both DT_CENTER and DT_RIGHT is aligned right.
    if (style & DT_CENTER) align = Qt::AlignHCenter;
    if (style & DT_RIGHT) align = Qt::AlignRight;
    if (style & DT_BOTTOM) align |= Qt::AlignBottom;
    else if (style & DT_VCENTER) align |= Qt::AlignVCenter;
    else align |= Qt::AlignTop;
    return align;
}

void PaintText(QPainter& painter, const CPaintManagerUI& manager, const CLabelUI& label) {
    if (dynamic_cast<const CEditUI*>(&label) != nullptr) return;  // the overlay shows it
    const std::vector<TextRun> runs = label.GetTextRuns();
    if (runs.empty()) return;
    const RECT pos = label.GetPos();
    const RECT pad = label.GetTextPadding();
    const QRectF box(pos.left + pad.left, pos.top + pad.top, pos.Width() - pad.left - pad.right,
                     pos.Height() - pad.top - pad.bottom);
    // Three steps, the later ones winning: the label's own colour, or the default when that is 0;
    // then a button's hot colour; then the disabled colour.
    ARGB base = label.GetTextColor() != 0 ? label.GetTextColor() : manager.GetDefaultTextColor();
    if (const auto* button = dynamic_cast<const CButtonUI*>(&label); button && button->IsHot() && button->GetHotTextColor() != 0)
        base = button->GetHotTextColor();
    if (!label.IsEnabled()) base = manager.GetDefaultDisabledColor();
    const Qt::Alignment align = AlignmentOf(label.GetTextStyle());

    if (!label.IsShowHtml()) {
        painter.setFont(FontOf(manager, label.GetFont()));
        painter.setPen(TextColour(base));
        painter.drawText(box, static_cast<int>(align) | Qt::TextWordWrap, DisplayText(runs.front().text));
        return;
    }
    // Styled runs on one line, placed as a whole by the alignment.
    double width = 0;
    double height = 0;
    std::vector<QFont> fonts;
    for (const TextRun& run : runs) {
        fonts.push_back(FontOf(manager, run.font >= 0 ? run.font : label.GetFont()));
        const QFontMetricsF metrics(fonts.back());
        width += run.indent + metrics.horizontalAdvance(DisplayText(run.text));
        height = std::max(height, metrics.height());
    }
    double x = box.left();
    // With a box from 10 to 110 and runs 40 wide, centred text starts at 10 + 30 = 40 and
    // right-aligned text at 110 - 40 = 70. This holds only while the runs are measured with the
    // same fonts, indents and DisplayText they are drawn with.
    if (align & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
    else if (align & Qt::AlignRight) x = box.right() - width;
    double y = box.top();
    if (align & Qt::AlignVCenter) y = box.top() + (box.height() - height) / 2;
    else if (align & Qt::AlignBottom) y = box.bottom() - height;
    for (size_t i = 0; i < runs.size(); ++i) {
        const QFontMetricsF metrics(fonts[i]);
        x += runs[i].indent;
        painter.setFont(fonts[i]);
        painter.setPen(TextColour(runs[i].colour ? *runs[i].colour : base));
        const QString text = DisplayText(runs[i].text);
        // drawText with a point places the baseline there, so the ascent is added. Runs of
        // different sizes thus share their top edge, not their baseline.
        painter.drawText(QPointF(x, y + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text);
    }
}

void PaintControl(QPainter& painter, const CPaintManagerUI& manager, const CControlUI& control) {
    // The children are painted from here, so a hidden or empty control takes its whole subtree
    // with it.
    if (!control.IsVisible()) return;
    const RECT pos = control.GetPos();
    if (pos.IsEmpty()) return;
    const QRectF rect = ToQ(pos);
    painter.save();
    PaintBackground(painter, control, rect);
    PaintImages(painter, control);
    if (const auto* label = dynamic_cast<const CLabelUI*>(&control)) PaintText(painter, manager, *label);
    if (auto* container = const_cast<CControlUI&>(control).AsContainer()) {
        painter.save();
        // The clip is intersected with the one in force, so a nested control cannot paint outside
        // any of its containers. It is undone before the border is drawn.
        painter.setClipRect(rect, Qt::IntersectClip);
        for (int i = 0; i < container->GetCount(); ++i)
            if (container->ShowsItem(i)) PaintControl(painter, manager, *container->GetItemAt(i));
        painter.restore();
    }
    PaintBorder(painter, control, rect);
    painter.restore();
}

}  // namespace

void PaintSkin(QPainter& painter, const CPaintManagerUI& manager) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (const CControlUI* root = manager.GetRoot()) PaintControl(painter, manager, *root);
}

}  // namespace ui::qt
