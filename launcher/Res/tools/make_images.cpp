// Draws the launcher's images into the folder given as the argument: the
// tool icons, page dots, tile and caption-button images and the program
// icon. Run by hand (target launcher_make_images) when the look changes;
// the PNG files are committed beside the skins.

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <string>

#include <launcher/tool_registry.h>

namespace {

// main sets both before the first drawing: Save builds its paths from the folder, and ToolIcon
// takes its font from the family.
QString g_folder;
QString g_family;

bool Save(const QImage& image, const QString& name) {
    const bool ok = image.save(g_folder + "/" + name, "PNG");
    if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return ok;
}

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    // QImage leaves its pixels uninitialised, so without the fill the areas a drawing leaves out
    // would hold garbage.
    image.fill(Qt::transparent);
    return image;
}

// Group colours: reinforced members, piles and hoisting, loads, gravity
// wharf checks.
QColor ToolColour(int index) {
    static const QColor colours[] = {QColor("#2f6fb5"), QColor("#2e8b7a"), QColor("#c0703a"), QColor("#7a5cb8")};
    // Indexed by the row number in kToolTable, so a row added there needs an entry here. Index 9
    // gives group 2, which is colour #c0703a.
    static const int groups[] = {0, 0, 0, 0, 1, 1, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 2, 2, 2};
    return colours[groups[index]];
}

void ToolIcon(int index) {
    const ToolTableRow& row = kToolTable[static_cast<size_t>(index)];
    QImage image = Blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 32);
    const QColor colour = ToolColour(index);
    fill.setColorAt(0, colour.lighter(125));
    fill.setColorAt(1, colour);
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    QFont font(g_family);
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const QString name = QString::fromUtf8(row.displayName);
    // The icon's sign is the first character of the tool's name. The box is 31 high instead of 32,
    // which lifts the text by half a pixel. left(1) takes one UTF-16 unit, enough for characters
    // of the basic plane.
    p.drawText(QRect(0, 0, 32, 31), Qt::AlignCenter, name.left(1));
    // Ends the painting before the image is saved, as the painter would otherwise still be active
    // on it.
    p.end();
    Save(image, QString::fromUtf8(row.iconStem) + ".png");
}

// Selected, hot and normal dots side by side.
void PageDots() {
    QImage image = Blank(48, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2d6ab4"));
    // Each dot has a 16-pixel cell: this one spans 3 to 13, the next starts at 16 + 3 = 19.
    p.drawEllipse(QRectF(3, 3, 10, 10));
    p.setBrush(QColor("#8fb3dd"));
    p.drawEllipse(QRectF(19, 3, 10, 10));
    p.setBrush(QColor("#c4ccd6"));
    // Smaller than the other two, 8 against 10, and one pixel lower, so its centre stays at height
    // 8.
    p.drawEllipse(QRectF(35, 4, 8, 8));
    p.end();
    Save(image, "CircleList.png");
}

void NewFile() {
    QImage image = Blank(30, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(19, 2);
    // The outline cuts the top right corner from (19, 2) to (25, 8); the two lines drawn later
    // complete the fold.
    page.lineTo(25, 8);
    page.lineTo(25, 28);
    page.lineTo(6, 28);
    page.closeSubpath();
    p.setPen(QPen(QColor("#5b7fa6"), 1.2));
    p.setBrush(QColor("#f3f7fc"));
    p.drawPath(page);
    p.drawLine(QPointF(19, 2), QPointF(19, 8));
    p.drawLine(QPointF(19, 8), QPointF(25, 8));
    p.setPen(QPen(QColor("#9bb3cf"), 1.2));
    // Gives three lines, at 13, 18 and 23.
    for (int y = 13; y <= 23; y += 5) p.drawLine(QPointF(9, y), QPointF(22, y));
    p.end();
    Save(image, "newfile.png");
}

enum class Glyph { Menu, Minimise, Close };

// Normal, hot and pushed states of a 40 × 40 caption button.
void CaptionButton(Glyph glyph, const QString& name) {
    QImage image = Blank(120, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor hot[] = {Qt::transparent, QColor(255, 255, 255, 50), QColor(0, 0, 0, 50)};
    for (int state = 0; state < 3; ++state) {
        const int x = state * 40;
        QColor back = hot[state];
        // Close has its own red shades for hot and pushed; state 0 keeps the transparent
        // background of the others.
        if (glyph == Glyph::Close && state > 0) back = state == 1 ? QColor("#e04343") : QColor("#b52d2d");
        p.fillRect(QRect(x, 0, 40, 40), back);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        // The strokes are placed around the cell's centre: state 1 starts at 40, so cx is 60.
        const double cx = x + 20;
        switch (glyph) {
            case Glyph::Menu:
                for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(cx - 7, 20 + 5 * i), QPointF(cx + 7, 20 + 5 * i));
                break;
            case Glyph::Minimise: p.drawLine(QPointF(cx - 7, 21), QPointF(cx + 7, 21)); break;
            case Glyph::Close:
                p.drawLine(QPointF(cx - 6, 14), QPointF(cx + 6, 26));
                p.drawLine(QPointF(cx + 6, 14), QPointF(cx - 6, 26));
                break;
        }
    }
    p.end();
    Save(image, name);
}

// Unchecked and checked boxes.
void CheckBox() {
    QImage image = Blank(32, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int state = 0; state < 2; ++state) {
        const double x = state * 16;
        p.setPen(QPen(QColor("#5b7fa6"), 1.2));
        p.setBrush(state ? QColor("#2d6ab4") : QColor(Qt::white));
        // In the second cell x is 16 and the box spans 17.5 to 30.5. The 1.2 pen adds 0.6 on each
        // side, so the outline stays inside 16 to 32.
        p.drawRoundedRect(QRectF(x + 1.5, 1.5, 13, 13), 2.5, 2.5);
        if (state) {
            p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(x + 4, 8), QPointF(x + 7, 11), QPointF(x + 12, 5)}));
        }
    }
    p.end();
    Save(image, "check.png");
}

// A quay wall in section with the sea beside it.
void ProgramIcon() {
    QImage image = Blank(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor("#4f8fd6"));
    sky.setColorAt(1, QColor("#1f4f8f"));
    p.setBrush(sky);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(QColor("#e8edf2"));
    p.drawPolygon(QPolygonF({QPointF(12, 18), QPointF(34, 18), QPointF(34, 50), QPointF(12, 50)}));
    p.setBrush(QColor("#9fc6ee"));
    // Starts at the wall's right edge, 34, and shares its foot at 50; its top at 30 is 12 below
    // the wall's top.
    p.drawRect(QRectF(34, 30, 22, 20));
    p.setPen(QPen(QColor("#1f4f8f"), 2));
    p.drawLine(QPointF(16, 26), QPointF(30, 26));
    p.drawLine(QPointF(16, 34), QPointF(30, 34));
    p.drawLine(QPointF(16, 42), QPointF(30, 42));
    p.end();
    Save(image, "QuayBench.png");
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before QApplication is built, which may take arguments of its own out of argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images <Res folder>\n");
        return 2;
    }
    QApplication app(argc, argv);
    g_folder = QString::fromLocal8Bit(argv[1]);
    // Qt substitutes another font when this family is not installed, which would change the signs
    // on the tool icons.
    g_family = QStringLiteral("WenQuanYi Micro Hei");
    for (int i = 0; i < static_cast<int>(kToolTable.size()); ++i) ToolIcon(i);
    PageDots();
    NewFile();
    CaptionButton(Glyph::Menu, "btn_menu.png");
    CaptionButton(Glyph::Minimise, "btn_min.png");
    CaptionButton(Glyph::Close, "btn_close.png");
    CheckBox();
    ProgramIcon();
    return 0;
}
