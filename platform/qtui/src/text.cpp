// Text and colour conversions, and the one look-alike table for the drawing
// symbols that live in the model as private-use code points.

#include "text.h"

#include <QStringList>

#include <winport/encoding.h>

#include "calcframe/doc_model.h"
#include "calcframe/markup.h"

namespace ui::qt {
namespace {

// Turns the model's UTF-8 texts and colours into what Qt shows, and edited text back into UTF-8.
// ToQt and FromQt carry text for editing unchanged; DisplayText builds on ToQt and swaps the
// drawing symbols for look-alikes, and the grid and tooltip functions build on DisplayText. Where
// HTML is produced, the symbols are swapped first, then the text is escaped, and the tags are
// added last, so that model text is not read as markup. The constant look-alike table is the only
// shared data.
struct LookAlike {
    unsigned char symbol;
    char16_t shown;
};

// The zero label reads as "±0.000"; the rebar grades as the phi letters
// engineers write by hand (plain, capital and Cyrillic for the higher grades).
constexpr LookAlike kLookAlikes[] = {
    {0x80, u'\u00B1'},  // zero label
    {0x82, u'\u03C6'},  // grade I
    {0x83, u'\u03A6'},  // grade II
    {0x84, u'\u0424'},  // grade III
    {0x8B, u'\u0424'},  // grade III (alternate byte)
};

}  // namespace

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQt(const QString& text) { return text.toStdString(); }

QString DisplayText(std::string_view text) {
    QString shown = ToQt(text);
    // Two entries share one look-alike, so the swap cannot be undone: text that may go back into
    // the model has to come from ToQt instead.
    for (const LookAlike& entry : kLookAlikes) {
        const QChar symbol(static_cast<char16_t>(winport::SymbolCodePoint(entry.symbol)));
        shown.replace(symbol, QChar(entry.shown));
    }
    return shown;
}

QString GridDisplayText(std::string_view text) { return DisplayText(calcframe::markup::PlainText(text)); }

QString GridRichText(std::string_view text) {
    using calcframe::markup::Script;
    if (calcframe::markup::PlainText(text) == text) return {};
    QStringList lines;
    for (const auto& line : calcframe::markup::Lines(text)) {
        QString html;
        for (const calcframe::markup::Run& run : line) {
            QString piece = DisplayText(run.text).toHtmlEscaped();
            if (run.state.script == Script::Sub) piece = QStringLiteral("<sub>%1</sub>").arg(piece);
            if (run.state.script == Script::Super) piece = QStringLiteral("<sup>%1</sup>").arg(piece);
            if (run.state.colour != 0) {
                // Six hex digits, padded with zeros on the left: a colour value of 0xFF gives
                // #0000FF.
                const QString rgb = QStringLiteral("#%1").arg(calcframe::doc::StandardColour(run.state.colour), 6, 16,
                                                              QLatin1Char('0'));
                // Both values go in with one arg call, so a %1 inside the text itself is not taken
                // for a placeholder.
                piece = QStringLiteral("<span style='color:%1'>%2</span>").arg(rgb.toUpper(), piece);
            }
            html += piece;
        }
        lines.push_back(html);
    }
    return QStringLiteral("<span style='white-space:pre'>%1</span>").arg(lines.join(QStringLiteral("<br>")));
}

QString TableToolTip(std::string_view text, const TipTable& table) {
    if (table.empty()) return PlainToolTip(text);
    auto cell = [](std::string_view t) { return DisplayText(t).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); };
    // An empty text adds no paragraph, and the tooltip then starts with the title or the table.
    QString html = PlainToolTip(text);
    if (!table.title.empty()) html += QStringLiteral("<p>") + cell(table.title) + QStringLiteral("</p>");
    html += QStringLiteral("<table border='1' cellspacing='0' cellpadding='3'>");
    auto line = [&](const std::vector<std::string>& cells, const char* tag) {
        html += QStringLiteral("<tr>");
        for (const std::string& c : cells)
            html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), cell(c));
        html += QStringLiteral("</tr>");
    };
    if (!table.heads.empty()) line(table.heads, "th");
    for (const auto& r : table.rows) line(r, "td");
    return html + QStringLiteral("</table>");
}

QString PlainToolTip(std::string_view text) {
    if (text.empty()) return {};
    QString escaped = DisplayText(text).toHtmlEscaped();
    // Breaks go in after the escaping, which would otherwise turn them into visible text.
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + escaped + QStringLiteral("</p>");
}

QColor ToQColor(Colour colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

}  // namespace ui::qt
