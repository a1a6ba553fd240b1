// The section outline on a canvas: plain shapes directly, the beam shapes
// through the section design's sketch.

#include <memory>

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/liang_jm_data.h>

#include "piermodel/pdqw_section.h"

namespace {

// The section design's shape of a beam code: 0 rectangle, 1 I, 2 T, 7
// inverted L; −1 for codes it does not draw.
int DesignShape(int code) {
    switch (code) {
    case 8: return 0;
    case 6:
    case 10: return 1;
    case 5:
    case 9: return 2;
    case 11:
    case 12:
    case 14: return 7;
    default: return -1;
    }
}

// Must name the same codes as HasLayer and the layered cases of the area formulas, or the sketch
// and the computed properties would disagree about the layer.
bool Layered(int code) { return code == 8 || code == 9 || code == 10 || code == 12 || code == 14; }

}  // namespace

int CPDQWSection::DrawMe(CBase_SGT* canvas, double x, double y, double c, int colourMode, double scale, int flag) {
    if (!canvas) return 0;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    const auto s = static_cast<float>(scale);
    const auto fc = static_cast<float>(c);
    // Codes 0 to 4 go straight to the canvas and return here; colourMode and flag have no effect
    // on them, and c is used by the rectangles only.
    switch (TYPE) {
    case 0:
        canvas->Draw_Rect_C(s * static_cast<float>(B), s * static_cast<float>(B), fx, fy, 0.0f, fc);
        return 1;
    case 1:
        canvas->Draw_Rect_C(s * static_cast<float>(B), s * static_cast<float>(H), fx, fy, 0.0f, fc);
        return 1;
    case 2:
        canvas->Draw_Circle(fx, fy, s * static_cast<float>(B) / 2);
        return 1;
    case 3:
        canvas->Draw_Rect_C(s * static_cast<float>(B), s * static_cast<float>(B), fx, fy, 0.0f, fc);
        // The hole shares the centre of the outer shape, with H as its diameter.
        canvas->Draw_Circle(fx, fy, s * static_cast<float>(H) / 2);
        return 1;
    case 4:
        canvas->Draw_Circle(fx, fy, s * static_cast<float>(B) / 2);
        canvas->Draw_Circle(fx, fy, s * static_cast<float>(H) / 2);
        return 1;
    default:
        break;
    }
    const int shape = DesignShape(TYPE);
    if (shape < 0) return 1;  // 7, 13 and unknown codes draw nothing
    auto pen = std::make_unique<CPenSGT>();
    auto data = std::make_unique<CLiangJMData>();
    data->m_nShape = shape;
    data->m_nKind = Layered(TYPE) ? 1 : 0;
    // Codes 11, 12 and 14 share design shape 7, so this flag is what sets 14 apart from 12.
    data->m_nMirrorL = TYPE == 14 ? 1 : 0;
    // The scale is applied to each length as it is stored, so the sketch is built at its final
    // size.
    data->m_fb = static_cast<float>(scale * B);
    data->m_fh = static_cast<float>(scale * H);
    if (shape == 1 || shape == 2 || shape == 7) {
        data->m_fbf1 = static_cast<float>(scale * Bt);
        data->m_fhf1 = static_cast<float>(scale * Ht1);
        data->m_fdh1 = static_cast<float>(scale * Ht2);
    }
    if (shape == 1) {
        data->m_fbf = static_cast<float>(scale * Bd);
        data->m_fhf = static_cast<float>(scale * Hd1);
        data->m_fdh = static_cast<float>(scale * Hd2);
    }
    if (Layered(TYPE)) {
        data->m_dLayerB[0] = scale * BXJ;
        data->m_dLayerH[0] = scale * HXJ;
    }
    data->m_nShowDims = flag;
    // Colours must be set before the sketch is drawn with this pen; in any other mode the pen
    // keeps its own.
    if (colourMode == 0) {
        // One colour: the canvas's current one.
        const std::string colour = canvas->GetCurColorName();
        pen->SetCurColor(colour);
        pen->SetDimColor(colour);
        pen->SetAxisColor(colour);
        pen->SetSteelColor(colour);
        pen->SetHatchColor(colour);
    }
    const double left = shape == 1 ? scale * Bd / 2 : scale * B / 2;
    data->Draw_JianTu_JH(static_cast<float>(x - left), fy, pen.get(), 1.0f);
    // The sketch was drawn on a separate pen at its final place, so it joins the canvas with no
    // offset.
    canvas->InsertDxf(pen.get(), 0, 0);
    return 1;
}
