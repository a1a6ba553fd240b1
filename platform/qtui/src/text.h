#pragma once
// Conversions between the model's UTF-8 texts and colours and Qt's.

#include <string>
#include <string_view>

#include <QColor>
#include <QString>

#include "ui/table.h"
#include "ui/types.h"

namespace ui::qt {

// A model text for editing: UTF-8 to QString, nothing else changed.
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
// A model text for display: the drawing symbols (zero label, rebar grades)
// are shown through look-alike characters; the model text is not changed.
QString DisplayText(std::string_view text);
// A grid text as shown: the drawing symbols as by DisplayText, the markup
// (calcframe/markup.h) left out.
QString GridDisplayText(std::string_view text);
// A grid text with markup as Qt rich text (sub- and superscript and colour
// runs, one line per line); a null string when the text has no marks.
QString GridRichText(std::string_view text);
// A tooltip that Qt shows literally whatever it contains.
QString PlainToolTip(std::string_view text);
// The tooltip of a table cell: its text, then its small table (title, heads,
// rows) as a ruled table; every text shown literally.
QString TableToolTip(std::string_view text, const TipTable& table);

QColor ToQColor(Colour colour);

}  // namespace ui::qt
