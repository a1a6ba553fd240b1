/*
 * Looks things up in a finished drawing for tests: entities by kind, a text by its exact content,
 * and the point a text was aligned on. The pointers are borrowed from the drawing's entity list,
 * so they last only as long as those entities.
 */
#pragma once
// Reads back what a work drawing's pen holds.

#include <calcframe/dxf.h>

#include <cmath>
#include <string>
#include <vector>

namespace quaydraw_test {

template <class T>
std::vector<const T*> All(const DXF& d, int kind) {
    std::vector<const T*> out;
    // The cast is unchecked, so kind must be the type code that belongs to T.
    for (const auto& e : d.m_aEntity)
        if (e->GetType() == kind) out.push_back(static_cast<const T*>(e.get()));
    return out;
}

inline const ACAD_TEXT* FindText(const DXF& d, const std::string& text) {
    for (const ACAD_TEXT* t : All<ACAD_TEXT>(d, DXF_TEXT))
        if (t->text == text) return t;
    return nullptr;
}

struct Anchor {
    double x, y;
};

// The point a text was placed by with the two-letter alignment.
inline Anchor AnchorOf(const DXF& d, const ACAD_TEXT& t, const char* align) {
    const double w = d.GetTextWidth(t.text, t.height, t.widthFactor, t.style.c_str());
    const double dy = align[0] == 'T' ? -t.height : align[0] == 'M' ? -t.height / 2 : 0.0;
    const double dx = align[1] == 'R' ? -w : align[1] == 'C' ? -w / 2 : 0.0;
    const double a = t.angle * std::acos(-1.0) / 180, c = std::cos(a), s = std::sin(a);
    // Undoes the rotated alignment shift: a "BR" text 100 wide at angle 0 has dx = -100, so its
    // anchor is pt.x + 100.
    return {t.pt.x - (dx * c - dy * s), t.pt.y - (dx * s + dy * c)};
}

}  // namespace quaydraw_test
