// Multi-line marked-up text on a painter.
#include <algorithm>

#include "calcframe/dxf_wnd.h"

namespace {

struct Run {
    std::string text;
    int level = 0;  // -1 subscript, 0 normal, 1 superscript
};

std::vector<std::vector<Run>> Parse(std::string_view text) {
    std::vector<std::vector<Run>> lines(1);
    int level = 0;
    auto push = [&](char c) {
        auto& line = lines.back();
        if (line.empty() || line.back().level != level) line.push_back({"", level});
        line.back().text += c;
    };
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
            level = 0;
        } else if (c == '`') {
            level = -1;
        } else if (c == '^') {
            level = 1;
        } else if (c == '~') {
            level = 0;
        } else if (c != '\r') {
            push(c);
        }
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // a final line break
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
    for (const auto& line : Parse(text)) {
        int cx = x;
        for (const Run& run : line) {
            painter.SetFont(run.level == 0 ? normal : small);
            const ui::Size size = painter.TextExtent(run.text);
            if (draw == 1) {
                // Superscripts sit at the top of the line, subscripts at its foot.
                const int dy = run.level == 0 ? 0 : run.level > 0 ? -font.pixelHeight / 6 : font.pixelHeight / 2;
                painter.Text({double(cx), double(top + dy), double(cx + size.cx), double(top + dy + size.cy)}, run.text,
                             ui::align::Left | ui::align::Top);
            }
            cx += size.cx;
        }
        width = std::max(width, cx - x);
        top += lineHeight;
    }
    return {width, top - y};
}
