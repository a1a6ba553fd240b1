/*
 * Draws the borehole geology on a canvas as lines joining the hole tops and the layer bottoms of
 * neighbouring holes, with layer names and, on request, the borehole columns. A second form draws
 * the same picture and then carries the outermost holes' levels out to given left and right
 * limits. Coordinates are mapped as origin plus scale times value. The layer count comes from the
 * first borehole, so the other holes need at least as many layers.
 */
#include <algorithm>

#include <calcframe/base_sgt.h>

#include "gravitymodel/geology.h"

namespace gravitymodel {

namespace {
constexpr double kNameHeight = 0.8;  // × scale
}

int CMTDiZhi::DrawMe(CBase_SGT* canvas, double x0, double y0, double scale, int withColumns) const {
    if (!canvas) return 1;
    const int holes = std::clamp(HoleCount, 0, kMaxHoles);
    const float d = static_cast<float>(kNameHeight * scale);
    auto dx = [&](double x) { return static_cast<float>(x0 + scale * x); };
    auto dy = [&](double y) { return static_cast<float>(y0 + scale * y); };
    // Each layer's name beside borehole h, offset right by `gap` (× scale),
    // halfway down the layer.
    auto names = [&](const CMTBZZK& hole, double gap) {
        // Names come from the first borehole but heights from the hole passed in, so index k must
        // mean the same layer in both.
        const CMTBZZK& first = Holes[0];
        for (int k = 0; k < first.UsedLayers(); ++k) {
            const double mid = (hole.LayerTop(k) + hole.Layers[static_cast<std::size_t>(k)].BottomElev) / 2;
            canvas->Draw_Text(dx(hole.Position + gap), dy(mid) - d / 2, d, 0.0f,
                              first.Layers[static_cast<std::size_t>(k)].Name);
        }
    };
    if (withColumns)
        for (int h = 0; h < holes; ++h) Holes[static_cast<std::size_t>(h)].DrawMe(canvas, x0, y0, scale);
    // A single hole has no neighbour to be joined to, so it gets names only.
    if (holes == 1) {
        names(Holes[0], 0.75);
        return 1;
    }
    // Neighbours are taken by index, not by position.
    for (int h = 1; h < holes; ++h) {
        const CMTBZZK& a = Holes[static_cast<std::size_t>(h - 1)];
        const CMTBZZK& b = Holes[static_cast<std::size_t>(h)];
        canvas->Draw_Line(dx(a.Position), dy(a.TopElev), dx(b.Position), dy(b.TopElev));
        for (int k = 0; k < Holes[0].UsedLayers(); ++k)
            canvas->Draw_Line(dx(a.Position), dy(a.Layers[static_cast<std::size_t>(k)].BottomElev), dx(b.Position),
                              dy(b.Layers[static_cast<std::size_t>(k)].BottomElev));
    }
    if (holes > 1) names(Holes[static_cast<std::size_t>(holes - 1)], 0.5);
    return 1;
}

int CMTDiZhi::DrawMe(CBase_SGT* canvas, int withColumns, double left, double right, double x0, double y0,
                     double scale) const {
    DrawMe(canvas, x0, y0, scale, withColumns);
    const int holes = std::clamp(HoleCount, 0, kMaxHoles);
    // Without holes, min_element would return the end iterator, which must not be dereferenced.
    if (!canvas || holes == 0) return 1;
    // The outermost holes are found by position, since the numbering need not run left to right.
    auto byPosition = [](const CMTBZZK& a, const CMTBZZK& b) { return a.Position < b.Position; };
    const auto first = Holes.begin(), end = Holes.begin() + holes;
    const CMTBZZK& leftmost = *std::min_element(first, end, byPosition);
    const CMTBZZK& rightmost = *std::max_element(first, end, byPosition);
    // The hole's top and layer bottoms drawn level from its position to x.
    auto outTo = [&](const CMTBZZK& hole, double x) {
        const float xa = static_cast<float>(x0 + scale * hole.Position), xb = static_cast<float>(x0 + scale * x);
        auto dy = [&](double y) { return static_cast<float>(y0 + scale * y); };
        canvas->Draw_Line(xa, dy(hole.TopElev), xb, dy(hole.TopElev));
        for (int k = 0; k < Holes[0].UsedLayers(); ++k) {
            const float y = dy(hole.Layers[static_cast<std::size_t>(k)].BottomElev);
            canvas->Draw_Line(xa, y, xb, y);
        }
    };
    // A limit between the outermost holes adds nothing. With the leftmost hole at 2 and left at
    // −5, the levels run from 2 to −5.
    if (left < leftmost.Position) outTo(leftmost, left);
    if (right > rightmost.Position) outTo(rightmost, right);
    return 1;
}

}  // namespace gravitymodel
