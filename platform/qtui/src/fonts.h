#pragma once
// Fonts: one application font with CJK glyphs at the pixel size the
// dialog-unit rule assumes, and painter fonts matched by Qt with the CJK
// family as fallback.

#include <QFont>
#include <QString>

#include "ui/painter.h"

namespace ui::qt {

// Pixel height of the application font (the dialog base unit is 6 × 12).
inline constexpr int kApplicationFontPixels = 12;

// The installed family with Simplified Chinese glyphs, preferring the one
// the project's package list installs; empty when there is none.
QString FindCjkFamily();
QFont ApplicationFont();
// A painter font: the face asked for, then the CJK family.
QFont PainterFont(const ui::Font& font);

}  // namespace ui::qt
