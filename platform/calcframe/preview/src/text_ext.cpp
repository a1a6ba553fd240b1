// Multi-line marked-up text on a painter.
#include <algorithm>

#include "calcframe/dxf_wnd.h"
#include "calcframe/markup.h"

namespace {

// The marked-up lines of an overlay text; a final line break adds no line.
std::vector<std::vector<calcframe::markup::Run>> OverlayLines(std::string_view text) {
    auto lines = calcframe::markup::Lines(text);
    // A lone empty line stays, so it still counts as one line of height.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

ui::Size Draw_Text_Ext(ui::Painter& painter, std::string_view text, const ui::Font& font, ui::Colour colour, int x,
                       int y, int draw) {
    ui::Font normal = font;
    normal.colour = colour;
    ui::Font small = normal;
    small.pixelHeight = std::max(1, font.pixelHeight * 2 / 3);
    const int lineHeight = font.pixelHeight + font.pixelHeight / 4;
    int width = 0, top = y;
    using calcframe::markup::Script;
    for (const auto& line : OverlayLines(text)) {
        int cx = x;
        for (const calcframe::markup::Run& run : line) {
            std::string shown = run.text;
            // Text with \r\n breaks would otherwise measure and draw the \r.
            std::erase(shown, '\r');
            const Script script = run.state.script;
            // Set before TextExtent, which measures in the painter's current font, and therefore
            // also when nothing is drawn.
            painter.SetFont(script == Script::Normal ? normal : small);
            const ui::Size size = painter.TextExtent(shown);
            if (draw == 1) {
                // Superscripts sit at the top of the line, subscripts at its foot.
                const int dy = script == Script::Normal  ? 0
                               : script == Script::Super ? -font.pixelHeight / 6
                                                         : font.pixelHeight / 2;
                painter.Text({double(cx), double(top + dy), double(cx + size.cx), double(top + dy + size.cy)}, shown,
                             ui::align::Left | ui::align::Top);
            }
            cx += size.cx;
        }
        width = std::max(width, cx - x);
        top += lineHeight;
    }
    // The height is lines times lineHeight; script shifts do not add to it.
    return {width, top - y};
}
