// Font choice for widgets and painters.

#include "fonts.h"

#include <algorithm>

#include <QFontDatabase>
#include <QStringList>

#include "text.h"

namespace ui::qt {

QString FindCjkFamily() {
    // Worked out once, on the first call; fonts added later are not noticed.
    static const QString family = [] {
        const QStringList preferred = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                                       QStringLiteral("Droid Sans Fallback")};
        const QStringList installed = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        // The order of `preferred` decides, not that of the installed list.
        for (const QString& name : preferred)
            if (installed.contains(name)) return name;
        return installed.isEmpty() ? QString() : installed.front();
    }();
    return family;
}

QFont ApplicationFont() {
    QFont font;
    QString cjk = FindCjkFamily();
    // With no CJK family the default font's own families stay in place.
    if (!cjk.isEmpty()) font.setFamilies({cjk});
    font.setPixelSize(kApplicationFontPixels);
    return font;
}

QFont PainterFont(const ui::Font& font) {
    QFont qfont = ApplicationFont();
    // Qt takes glyphs the first family lacks from the next one, so a Latin face can still show
    // Chinese text.
    QStringList families;
    if (!font.face.empty()) families.append(ToQt(font.face));
    QString cjk = FindCjkFamily();
    if (!cjk.isEmpty()) families.append(cjk);
    if (!families.isEmpty()) qfont.setFamilies(families);
    // Qt refuses pixel sizes of 0 or less, so those become 1.
    qfont.setPixelSize(std::max(1, font.pixelHeight));
    // Weight 0 becomes 100, 700 stays as it is and 1000 becomes 900.
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace ui::qt
