#pragma once
// Reads the lines and texts a canvas holds, in drawing order.

#include <string>
#include <vector>

#include <calcframe/base_sgt.h>

namespace quaydraw_test {

struct Seg {
    double x1, y1, x2, y2;
};
struct Label {
    double x, y, h;
    std::string text;
    int color;
};

inline std::vector<Seg> Lines(const DXF& d) {
    std::vector<Seg> out;
    for (const auto& e : d.m_aEntity)
        if (e->GetType() == DXF_LINE) {
            const auto& l = static_cast<const ACAD_LINE&>(*e);
            out.push_back({l.p1.x, l.p1.y, l.p2.x, l.p2.y});
        }
    return out;
}

inline std::vector<Label> Texts(const DXF& d) {
    std::vector<Label> out;
    for (const auto& e : d.m_aEntity)
        if (e->GetType() == DXF_TEXT) {
            const auto& t = static_cast<const ACAD_TEXT&>(*e);
            out.push_back({t.pt.x, t.pt.y, t.height, t.text, t.m_nColor});
        }
    return out;
}

// Float precision of the canvas.
inline constexpr double kEps = 1e-5;

}  // namespace quaydraw_test
