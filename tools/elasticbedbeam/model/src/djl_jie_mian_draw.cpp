// The section sketch: outline and dimensions in millimetres.

#include <calcframe/base_sgt.h>

#include "elasticbedbeam/djl_jie_mian.h"

namespace {

// Draws the section as a closed outline with its dimensions. The points are worked out relative to
// (0, 0) and shifted by x and y, without scaling. Style, dimension sizes and colour are set
// between Push_ENV and Pop_ENV, so a return added between them would have to pop first.
constexpr float kSectionDimSizes[9] = {300, 225, 225, 150, 15, 150, 150, 75, 0};
constexpr int kSectionColour = 3;

// A dimension between two points of the section; vertical when both share x.
void SectionDim(CBase_SGT& c, float x, float y, float x1, float y1, float x2, float y2) {
    // Exact comparison is enough, as the callers pass the same value for both ends of a vertical
    // dimension.
    const int vertical = x1 == x2 ? 1 : 0;
    c.Draw_Dim_Points(x + x1, y + y1, x + x2, y + y2, vertical, 1.0f);
}

}  // namespace

int CDJLJieMian::DrawJianTu(float x, float y, CBase_SGT* canvas) const {
    if (!canvas) return 0;
    CBase_SGT& c = *canvas;
    c.Push_ENV();
    c.SetCurStyle("HZ");
    for (int i = 0; i < 9; ++i) c.DimSize[i] = kSectionDimSizes[i];
    c.SetCurColor(kSectionColour);
    const float b = B(), bf = Bf(), h = H(), hf = Hf(), dh = Dh();
    if (m_nType == kRectangle) {
        const float xs[5] = {x, x + b, x + b, x, x};
        const float ys[5] = {y, y, y + h, y + h, y};
        c.Draw_Pline(5, xs, ys, nullptr, nullptr, nullptr, 1);
        SectionDim(c, x, y, 0, 0, b, 0);
        SectionDim(c, x, y, 0, h, 0, 0);
    } else if (m_nType == kInvertedT) {
        // The web is centred on the flange: bf = 1000 and b = 400 give right = 700 and left = 300.
        const float right = (bf + b) / 2.0f;
        const float left = (bf - b) / 2.0f;
        const float px[9] = {0, bf, bf, right, right, left, left, 0, 0};
        const float py[9] = {0, 0, hf, hf + dh, h, h, hf + dh, hf, 0};
        float xs[9], ys[9];
        for (int i = 0; i < 9; ++i) {
            xs[i] = x + px[i];
            ys[i] = y + py[i];
        }
        c.Draw_Pline(9, xs, ys, nullptr, nullptr, nullptr, 1);
        SectionDim(c, x, y, 0, 0, bf, 0);
        // A flange or slope without height gets no dimension.
        if (hf > 0.0001f) SectionDim(c, x, y, bf, 0, bf, hf);
        if (dh > 0.0001f) SectionDim(c, x, y, bf, hf, bf, hf + dh);
        SectionDim(c, x, y, right, h, left, h);
        SectionDim(c, x, y, 0, h, 0, 0);
    }
    c.Pop_ENV();
    return 1;
}
