// The dimensioned section sketch of the input page: the outline of the
// gross section (the same vertices as the area), its dimensions when the
// dimension switch is on, and the strips of slabs.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/liang_jm_data.h>

#include "sketch_pen_styles.h"

namespace {

// Drawing units, applied after scaling, so the gap between outline and dimensions is the same for
// a small and a large section.
constexpr float kDimOffset = 120.0f;
constexpr float kTextOffset = 360.0f;
// Pen scale of the input-page sketch: texts and arrows about as large as
// the dimension offsets.
constexpr float kSketchPenScale = 30.0f;

// The enumerators index the four tier counters in DrawOutlineSketch through a cast. Their values
// must stay 0 to 3, and a further side needs a larger array and its own case in the placing
// switch.
enum class Side { Below, Above, Left, Right };

// Rounds to a whole number for the label. It returns a temporary string, so its c_str() holds only
// until the end of the drawing call that uses it.
std::string Measure(double value) { return calcframe::FormatTyped("%.0f", value); }

}  // namespace

// A dimension from (x1, y1) to (x2, y2) in section coordinates, on a side
// of the outline, labelled with the measure.
struct CLiangJMData::SketchDim {
    // Unscaled section units with the same origin as the outline. DrawOutlineSketch applies scale
    // and offset, so a shape method must not scale them beforehand.
    double x1, y1, x2, y2;
    Side side;
    // The printed number is kept apart from the end points, so the label shows the real size
    // whatever the sketch scale is.
    double value;
};

// Fits the section to a fixed height and draws it through a temporary pen. Returns 0 only for a
// null canvas; a sketch left empty for want of a usable height or a known shape still gives 1.
int CLiangJMData::DrawJianTu(CBase_SGT* canvas) {
    if (!canvas) return 0;
    const double height = IsComposite() ? m_fh + m_fhf2 : m_fh;
    // The scale passed on is 2s, so a plain section comes out 4000 units high and a composite one
    // 2000. A height of 500 gives s = 4 and scale 8, and 500 * 8 = 4000. A zero height gives
    // infinity and an infinite one gives 0; the test below stops both, as well as negative and NaN
    // values.
    const double s = (IsComposite() ? 1000.0 : 2000.0) / height;
    // No height, no sketch.
    if (!std::isfinite(s) || s <= 0) return 1;
    // Paired with Pop_ENV below. The early returns stand before this line, so a return added
    // between the two would leave the environment pushed.
    canvas->Push_ENV();
    // The pen belongs to this function and is destroyed on return. It must therefore outlive
    // InsertDxf, which takes what was drawn on it.
    auto pen = std::make_unique<CPenSGT>();
    pen->SetCurBiLi(kSketchPenScale, false);
    Draw_JianTu_JH(0, 0, pen.get(), static_cast<float>(2 * s));
    canvas->InsertDxf(pen.get(), 0, 0);
    canvas->Pop_ENV();
    return 1;
}

// Chooses the shape method from m_nShape and hands it the two offsets. A null pen gives 0; a shape
// or kind without a sketch gives 1 and draws nothing, so the result does not tell whether anything
// was drawn.
int CLiangJMData::Draw_JianTu_JH(float x0, float y0, CPenSGT* pen, float scale) {
    if (!pen) return 0;
    const float d = kDimOffset, e = kTextOffset;
    // Composite sections are settled first, and only shapes 0, 1, 2 and 7 have a composite sketch.
    // The m_nKind filter below is therefore never reached for them.
    if (IsComposite()) {
        switch (m_nShape) {
        case 0: return Draw_JianTu_JH_JX_DH(x0, y0, pen, scale, d, e);
        case 1: return Draw_JianTu_JH_GZX_DH(x0, y0, pen, scale, d, e);
        case 2: return Draw_JianTu_JH_TX_DH(x0, y0, pen, scale, d, e);
        case 7: return Draw_JianTu_JH_DLX_DH(x0, y0, pen, scale, d, e);
        default: return 1;
        }
    }
    if (m_nKind != 0 && m_nKind != 2 && m_nKind != 4) return 1;
    switch (m_nShape) {
    case 0: return Draw_JianTu_JH_JX(x0, y0, pen, scale, d, e);
    case 1: return Draw_JianTu_JH_GZX(x0, y0, pen, scale, d, e);
    case 2: return Draw_JianTu_JH_TX(x0, y0, pen, scale, d, e);
    case 3: return Draw_JianTu_JH_DTX(x0, y0, pen, scale, d, e);
    case 4: return Draw_JianTu_JH_HLX1(x0, y0, pen, scale, d, e);
    case 5: return Draw_JianTu_JH_HLX2(x0, y0, pen, scale, d, e);
    case 6: return Draw_JianTu_JH_LX(x0, y0, pen, scale, d, e);
    case 7: return Draw_JianTu_JH_DLX(x0, y0, pen, scale, d, e);
    default: return 1;
    }
}

// Common end of the outlined shapes: takes the vertices from Outline(), scales them about (x0,
// y0), places the dimensions around their bounding box and draws the polyline last. The shape
// methods supply only the dimension list, so that list has to use the same origin as Outline().
int CLiangJMData::DrawOutlineSketch(float x0, float y0, CPenSGT* pen, float scale, float d, float e,
                                    const std::vector<SketchDim>& dims) {
    const std::vector<OutlinePoint> outline = Outline();
    // Must come before the min_element and max_element calls, whose results are dereferenced and
    // would be end iterators for an empty outline.
    if (outline.empty()) return 1;
    std::vector<float> xs, ys;
    for (const OutlinePoint& p : outline) {
        xs.push_back(x0 + static_cast<float>(p.x) * scale);
        ys.push_back(y0 + static_cast<float>(p.y) * scale);
    }
    if (m_nShowDims) {
        // The bounds are those of the whole outline, not of the measured edge. A dimension on a
        // narrow web thus still clears a wider flange.
        const float left = *std::min_element(xs.begin(), xs.end());
        const float right = *std::max_element(xs.begin(), xs.end());
        const float bottom = *std::min_element(ys.begin(), ys.end());
        const float top = *std::max_element(ys.begin(), ys.end());
        // Each side's first dimension at its base offset (2d for widths, d
        // for heights), later ones from e outwards by d.
        int tier[4] = {0, 0, 0, 0};
        // The order of the list sets the distance from the outline: for one side, an earlier entry
        // lies nearer. Reordering the initialisers in the shape methods moves the dimensions.
        for (const SketchDim& dim : dims) {
            const int k = tier[static_cast<int>(dim.side)]++;
            const bool horizontal = dim.side == Side::Below || dim.side == Side::Above;
            const float base = horizontal ? 2 * d : d;
            // With d = 120 and e = 360 the widths on one side lie at 240, 360, 480 and the heights
            // at 120, 360, 480, 600. The k - 1 makes the second dimension start exactly at e.
            const float offset = k == 0 ? base : e + static_cast<float>(k - 1) * d;
            const float X1 = x0 + static_cast<float>(dim.x1) * scale, X2 = x0 + static_cast<float>(dim.x2) * scale;
            const float Y1 = y0 + static_cast<float>(dim.y1) * scale, Y2 = y0 + static_cast<float>(dim.y2) * scale;
            // Begins at the middle of the measured segment; the switch then replaces only the
            // coordinate across the dimension, so the label stays centred along it.
            float px = (X1 + X2) / 2, py = (Y1 + Y2) / 2;
            switch (dim.side) {
            case Side::Below: py = bottom - offset; break;
            case Side::Above: py = top + offset; break;
            case Side::Left: px = left - offset; break;
            case Side::Right: px = right + offset; break;
            }
            pen->Draw_AlignedDim(kDimensionStyle, X1, Y1, X2, Y2, px, py, "TC", Measure(dim.value).c_str());
        }
    }
    pen->Draw_PLine(kCurrentLine, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 1);
    return 1;
}

// Kind 2 is drawn as a slab strip, while the other kinds take the rectangular outline with b and
// h. The strip leaves Outline() and the width b aside.
int CLiangJMData::Draw_JianTu_JH_JX(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh;
    if (m_nKind != 2) return DrawOutlineSketch(x0, y0, pen, scale, d, e, {{0, 0, b, 0, Side::Below, b}, {0, 0, 0, h, Side::Left, h}});
    // A slab: a strip twice its thickness long between two break lines.
    const float halfScale = scale / 2;
    // The pen is the caller's, so its text height is halved for the strip only and put back before
    // the return.
    const float saved = pen->m_fTextHight;
    pen->m_fTextHight = saved / 2;
    const float t = static_cast<float>(h) * halfScale;
    const float length = 2 * t;
    if (m_nShowDims)
        pen->Draw_AlignedDim(kDimensionStyle, x0, y0, x0, y0 + t, x0 - d, y0 + t / 2, "TC", Measure(h).c_str());
    pen->Draw_Line(kCurrentLine, x0, y0, x0 + length, y0);
    pen->Draw_Line(kCurrentLine, x0, y0 + t, x0 + length, y0 + t);
    pen->Draw_BreakLine(x0, y0, x0, y0 + t);
    pen->Draw_BreakLine(x0 + length, y0, x0 + length, y0 + t);
    pen->m_fTextHight = saved;
    return 1;
}

// The origin is the lower left corner of the bottom flange, and web and top flange are centred on
// bf. With bf = 400 and b = 200 the web runs from x = 100 to 300. A top flange wider than bf
// reaches into negative x.
int CLiangJMData::Draw_JianTu_JH_GZX(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf1 = m_fbf1, hf1 = m_fhf1, dh1 = m_fdh1, bf = m_fbf, hf = m_fhf, dh = m_fdh;
    // The right side goes up from the bottom: flange, haunch, upper haunch, top flange. All four
    // are taken at x = bf even if the top flange is wider, because their distance comes from the
    // outline's right bound.
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, bf, 0, Side::Below, bf},
                              {(bf - b) / 2, hf + dh, (bf + b) / 2, hf + dh, Side::Below, b},
                              {(bf - bf1) / 2, h, (bf + bf1) / 2, h, Side::Above, bf1},
                              {0, 0, 0, h, Side::Left, h},
                              {bf, 0, bf, hf, Side::Right, hf},
                              {bf, hf, bf, hf + dh, Side::Right, dh},
                              {bf, h - hf1 - dh1, bf, h - hf1, Side::Right, dh1},
                              {bf, h - hf1, bf, h, Side::Right, hf1}});
}

int CLiangJMData::Draw_JianTu_JH_TX(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf1 = m_fbf1, hf1 = m_fhf1, dh1 = m_fdh1;
    // The origin is the lower left corner of the web, so the flange overhangs on both sides. With
    // b = 200 and bf1 = 600 it runs from x = -200 to 400, and 400 is where the flange heights are
    // measured.
    const double right = (b + bf1) / 2;
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, b, 0, Side::Below, b},
                              {(b - bf1) / 2, h, right, h, Side::Above, bf1},
                              {0, 0, 0, h, Side::Left, h},
                              {right, h - hf1 - dh1, right, h - hf1, Side::Right, dh1},
                              {right, h - hf1, right, h, Side::Right, hf1}});
}

// The bottom flange starts at x = 0 and the web is centred on it. The web width b is measured at
// the top edge, where no flange hides it, and so leaves the lower side to bf alone.
int CLiangJMData::Draw_JianTu_JH_DTX(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf = m_fbf, hf = m_fhf, dh = m_fdh;
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, bf, 0, Side::Below, bf},
                              {(bf - b) / 2, h, (bf + b) / 2, h, Side::Above, b},
                              {0, 0, 0, h, Side::Left, h},
                              {bf, 0, bf, hf, Side::Right, hf},
                              {bf, hf, bf, hf + dh, Side::Right, dh}});
}

// A T section with a block on top. It serves plain shape 4 and, through the forwarding methods,
// composite sections too, so a change here shows in both.
int CLiangJMData::Draw_JianTu_JH_HLX1(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf1 = m_fbf1, hf1 = m_fhf1, dh1 = m_fdh1;
    // The block's width and height come from the first layer for a composite section and from
    // m_fbf2 and m_fhf2 otherwise.
    const double w = IsComposite() ? m_dLayerB[0] : m_fbf2, hb = IsComposite() ? m_dLayerH[0] : m_fhf2;
    // The shift moves the block sideways from the web axis. With b = 200, w = 300 and no shift it
    // runs from x = -50 to 250; a shift of 20 makes that -30 to 270.
    const double shift = TopBlockShift(), right = (b + bf1) / 2;
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, b, 0, Side::Below, b},
                              {(b - bf1) / 2, h, right, h, Side::Above, bf1},
                              {(b - w) / 2 + shift, h + hb, (b + w) / 2 + shift, h + hb, Side::Above, w},
                              {0, 0, 0, h, Side::Left, h},
                              {right, h - hf1 - dh1, right, h - hf1, Side::Right, dh1},
                              {right, h - hf1, right, h, Side::Right, hf1},
                              {right, h, right, h + hb, Side::Right, hb}});
}

// Both flanges plus a block on top, with x = 0 at the left end of the bottom flange. Height h
// stops under the block, whose own height hb is the fifth dimension on the right and lies farthest
// out, at 720 with the usual offsets.
int CLiangJMData::Draw_JianTu_JH_HLX2(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf1 = m_fbf1, hf1 = m_fhf1, dh1 = m_fdh1, bf = m_fbf, hf = m_fhf, dh = m_fdh;
    const double w = IsComposite() ? m_dLayerB[0] : m_fbf2, hb = IsComposite() ? m_dLayerH[0] : m_fhf2;
    const double shift = TopBlockShift();
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, bf, 0, Side::Below, bf},
                              {(bf - b) / 2, hf + dh, (bf + b) / 2, hf + dh, Side::Below, b},
                              {(bf - bf1) / 2, h, (bf + bf1) / 2, h, Side::Above, bf1},
                              {(bf - w) / 2 + shift, h + hb, (bf + w) / 2 + shift, h + hb, Side::Above, w},
                              {0, 0, 0, h, Side::Left, h},
                              {bf, 0, bf, hf, Side::Right, hf},
                              {bf, hf, bf, hf + dh, Side::Right, dh},
                              {bf, h - hf1 - dh1, bf, h - hf1, Side::Right, dh1},
                              {bf, h - hf1, bf, h, Side::Right, hf1},
                              {bf, h, bf, h + hb, Side::Right, hb}});
}

// Web and bottom flange share the left face at x = 0, so nothing is centred: the flange projects
// to the right only, and the right-hand heights are taken at its end x = bf.
int CLiangJMData::Draw_JianTu_JH_LX(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf = m_fbf, hf = m_fhf, dh = m_fdh;
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, bf, 0, Side::Below, bf},
                              {0, h, b, h, Side::Above, b},
                              {0, 0, 0, h, Side::Left, h},
                              {bf, 0, bf, hf, Side::Right, hf},
                              {bf, hf, bf, hf + dh, Side::Right, dh}});
}

// The top flange starts flush with the web at x = 0 and projects to the right, so bf1 itself is
// the x of the flange heights.
int CLiangJMData::Draw_JianTu_JH_DLX(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, bf1 = m_fbf1, hf1 = m_fhf1, dh1 = m_fdh1;
    return DrawOutlineSketch(x0, y0, pen, scale, d, e,
                             {{0, 0, b, 0, Side::Below, b},
                              {0, h, bf1, h, Side::Above, bf1},
                              {0, 0, 0, h, Side::Left, h},
                              {bf1, h - hf1 - dh1, bf1, h - hf1, Side::Right, dh1},
                              {bf1, h - hf1, bf1, h, Side::Right, hf1}});
}

// A rectangle with a second layer on it. Kind 3 is drawn as a strip and returns early; the other
// kinds draw the outline and then add the joint line, which the outline does not give.
int CLiangJMData::Draw_JianTu_JH_JX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    const double b = m_fb, h = m_fh, cb = m_dLayerB[0], ch = m_dLayerH[0];
    if (m_nKind == 3) {
        // A composite slab: three lines (bottom, joint, top) four precast
        // thicknesses long between break lines over the full height.
        const float quarter = scale / 4;
        const float saved = pen->m_fTextHight;
        pen->m_fTextHight = saved / 2;
        // Here h is the lower layer and ch the upper one. With scale 20, h = 60 and ch = 70, t is
        // 300, tc is 350 and the strip is 1200 long.
        const float t = static_cast<float>(h) * quarter, tc = static_cast<float>(ch) * quarter;
        const float length = 4 * t;
        if (m_nShowDims) {
            pen->Draw_AlignedDim(kDimensionStyle, x0, y0, x0, y0 + t, x0 - d, y0 + t / 2, "TC", Measure(h).c_str());
            pen->Draw_AlignedDim(kDimensionStyle, x0, y0 + t, x0, y0 + t + tc, x0 - d, y0 + t + tc / 2, "TC",
                                 Measure(ch).c_str());
        }
        // The upper layer does not affect the length, which follows from h alone.
        for (float y : {y0, y0 + t, y0 + t + tc}) pen->Draw_Line(kCurrentLine, x0, y, x0 + length, y);
        pen->Draw_BreakLine(x0, y0, x0, y0 + t + tc);
        pen->Draw_BreakLine(x0 + length, y0, x0 + length, y0 + t + tc);
        pen->m_fTextHight = saved;
        return 1;
    }
    const double shift = TopBlockShift();
    // Left and right ends of the upper layer: centred on b, then shifted. They serve both the
    // dimensions and the joint line, which therefore spans the upper layer's width and not b.
    const double l = (b - cb) / 2 + shift, r = (b + cb) / 2 + shift;
    // The result is not used, so the joint line is drawn even when the outline is empty. On the
    // left side h comes first and lies nearer than ch.
    DrawOutlineSketch(x0, y0, pen, scale, d, e,
                      {{0, 0, b, 0, Side::Below, b},
                       {l, h + ch, r, h + ch, Side::Above, cb},
                       {0, 0, 0, h, Side::Left, h},
                       {l, h, l, h + ch, Side::Left, ch}});
    // The joint under the cast-in-place layer.
    pen->Draw_Line(kCurrentLine, x0 + static_cast<float>(l) * scale, y0 + static_cast<float>(h) * scale,
                   x0 + static_cast<float>(r) * scale, y0 + static_cast<float>(h) * scale);
    return 1;
}

// Needs no code of its own, because the called method reads the layer sizes itself when
// IsComposite() holds.
int CLiangJMData::Draw_JianTu_JH_GZX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    return Draw_JianTu_JH_HLX2(x0, y0, pen, scale, d, e);
}

int CLiangJMData::Draw_JianTu_JH_TX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    return Draw_JianTu_JH_HLX1(x0, y0, pen, scale, d, e);
}

int CLiangJMData::Draw_JianTu_JH_DLX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e) {
    return Draw_JianTu_JH_HLX1(x0, y0, pen, scale, d, e);
}
