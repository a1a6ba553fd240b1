#pragma once
// The colour legend of a contour plot: twenty cells from the top value down
// to the bottom value, coloured by AutoCAD colour indices 10, 20, … 200,
// each with its value beside it; and the screen label drawn over a view.

#include <optional>
#include <string>

#include <ui/painter.h>

#include "spacekernel/view_font.h"

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CYqYuTuTuLi {
public:
    static constexpr int kCells = 20;

    CYqYuTuTuLi() = default;
    CYqYuTuTuLi(const CYqYuTuTuLi&) = default;
    CYqYuTuTuLi& operator=(const CYqYuTuTuLi&) = default;
    virtual ~CYqYuTuTuLi() = default;

    // Cell k's value: top − (top − bottom)·k/19 (the step 0.05263158).
    double CellValue(int k) const;
    // Cell k's colour, AutoCAD index 10·(k + 1).
    static ui::Colour CellColour(int k);

    // On a painter (window pixels, y downward): the cells with the painter's
    // current pen and brush, filled inside, the values as "%.3G".
    void DrawMe(ui::Painter& painter, int x, int y) const;

    // The font of the GL form: the face at 16 pixels (italic and underline
    // are not drawn by the bitmap text).
    void SetGLFont(const char* face, int weight, int italic, int underline);
    // In GL over a window of width × height pixels, the upper-left corner x
    // pixels from the left and y from the top: cells at alpha 0.9 over what
    // is drawn, the values as "%.4G" and the title under the last cell in
    // the text colour.
    void DrawMe(int x, int y, int width, int height) const;

    float m_fTop = 100.0f;
    float m_fBottom = 10.0f;
    int m_nCellHeight = 20;
    int m_nCellWidth = 25;
    ui::Colour m_TextColour = 0xFFFFFF;
    std::string m_strTitle;
    std::optional<ViewFont> m_GLFont;
};

// A text drawn at a window position over a view.
struct SPACEKERNEL_EXPORT CYqScreenLabel {
    static constexpr int kTransparent = 1;
    static constexpr int kOpaque = 2;

    // In its font, or 16-pixel extra-bold "Verdana" when it has none, in
    // the text colour on the background colour (opaque mode) at (x, y),
    // the text's top left.
    void Draw(ui::Painter& painter, int x, int y) const;

    std::string m_strText;
    double m_x = 0, m_y = 0, m_z = 0;
    ui::Colour m_TextColour = 0;
    ui::Colour m_BkColour = 0xFFFFFF;
    std::optional<ui::Font> m_Font;
    int m_nBkMode = kOpaque;
};
