/*
 * Draws a concrete section on a canvas in three steps: outline, dimensions, steel groups.
 * Draw_JieMian scales the object's own lengths in place and positions everything from them, while
 * copies taken beforehand supply the dimension texts; a second call on the same object would start
 * from lengths already scaled. The Sketch helper carries the canvas and its scale through these
 * steps and restores DimSize after each dimension. The mode decides which entries of aSteel are
 * read, and the caller's settings come back with a smaller inset once ordinary bars have been
 * drawn.
 */
#include "tendoncalc/jm_cross.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include <winport/format.h>

namespace {

// DimSize places of the dimension-style values the sketch changes (the
// table in the header).
enum DimPlace : int {
    // A plain enum is used so that the places index DimSize without a cast.
    kFirstOffset = 0,
    kSecondOffset = 6,
    kSize1 = 3,
    kSize2 = 1,
    kSize4 = 2,
    kStyleFlag = 7,
    kSize3 = 5,
    kSize5 = 4,
};

// Taken from the array itself, so the copy saved in Dim covers all of DimSize even if its length
// changes.
constexpr std::size_t kDimValues = sizeof(CBase_SGT::DimSize) / sizeof(float);
constexpr float kSteelShown = 0.1f;  // a steel group is drawn above this value
// This width and the two distances below are fixed drawing units and do not grow with the canvas
// scale.
constexpr float kSteelWidth = 30.0f;
constexpr float kP = 50.0f;
constexpr float kG = 200.0f;

std::string Text(float v) { return winport::Format("%.0f", v); }

// Reads the scale once, when constructed, and keeps a reference to the canvas. The canvas must
// outlive it, and a scale changed later would not be noticed.
class Sketch {
public:
    explicit Sketch(CBase_SGT& canvas) : c_(canvas), s_(canvas.GetBiLiChi()) {}

    float Scale() const { return s_; }

    // The canvas's value of a drawing length given as an offset.
    float OffsetValue(float length) const { return s_ != 0 ? length / s_ : length; }

    // A dimension with its text; `outside` puts its line on the far side.
    // `adjust` changes the style for this call only.
    template <class Adjust>
    void Dim(float x1, float y1, float x2, float y2, float text, bool outside, Adjust adjust) {
        // The whole style is saved because adjust may change any value in it, and the next
        // dimension has to start from the common style.
        float saved[kDimValues];
        std::copy(std::begin(c_.DimSize), std::end(c_.DimSize), saved);
        adjust(c_.DimSize);
        // Negating after adjust means that an offset set by the caller is turned to the far side
        // too.
        if (outside) c_.DimSize[kFirstOffset] = -c_.DimSize[kFirstOffset];
        // The exact comparison of floats works because callers pass the same variable for both x
        // values of a vertical dimension.
        c_.Draw_Dim_Points(x1, y1, x2, y2, Text(text), x1 == x2 ? 1 : 0, 1.0f);
        std::copy(std::begin(saved), std::end(saved), c_.DimSize);
    }
    void Dim(float x1, float y1, float x2, float y2, float text, bool outside) {
        Dim(x1, y1, x2, y2, text, outside, [](float*) {});
    }

    void Group(float x1, float y1, float x2, float y2) { c_.Draw_Pline(x1, y1, x2, y2, kSteelWidth, kSteelWidth); }

    // A label of a steel group at (x, y) with the sketch's values (u, v, w).
    void Label(float x, float y, float u, float v, float w, int kind, float value) {
        // Offsets are multiplied by the scale here, so a caller that wants a plain drawing length
        // divides by s first: 0.6 * bf / s ends up as 0.6 * bf. The sign of w has no effect on the
        // height.
        c_.Draw_GangJin_BiaoZhu(x, y, x + u * s_, y + v * s_, Text(value), kind, std::fabs(w) * s_);
    }

private:
    CBase_SGT& c_;
    float s_;
};

bool Shown(float v) { return v > kSteelShown; }

}  // namespace

void tendoncalc::SetDimStyle(CBase_SGT& canvas, const float (&style)[kDimStyleValues]) {
    const float s = canvas.GetBiLiChi();
    // Only the two offsets are divided by the scale: at scale 25 a length of 175 is stored as 7.
    auto offset = [s](float length) { return s != 0 ? length / s : length; };
    float* dim = canvas.DimSize;
    dim[kStyleFlag] = style[0];
    dim[kFirstOffset] = offset(style[1]);
    dim[kSecondOffset] = offset(style[2]);
    dim[kSize1] = style[3];
    dim[kSize2] = style[4];
    dim[kSize3] = style[5];
    dim[kSize4] = style[6];
    dim[kSize5] = style[7];
}

CJmCross::CJmCross()
    : nType(0), fH(0), fB(0), fBotFlangeH(0), fBotFlangeB(0), fTopFlangeH(0), fTopFlangeB(0), fD(0) {
    // These three are the groups that mode 0 reads; the other modes read from index 3 upwards.
    aSteel[0] = aSteel[1] = aSteel[2] = 0;
}

int CJmCross::Draw_JieMian(CBase_SGT* canvas, float x0, float y0, int mode) {
    // The settings live for this call only, so the lowered inset is dropped and repeated calls
    // draw the bars at the same place.
    tendoncalc::SketchSteelSettings settings;
    return Draw_JieMian(canvas, x0, y0, mode, settings);
}

int CJmCross::Draw_JieMian(CBase_SGT* canvas, float x0, float y0, int mode, tendoncalc::SketchSteelSettings& settings) {
    if (!canvas) return 0;
    if (mode == 1) {
        // The swap comes before the widths are filled in and scaled, so outline, texts and steel
        // all follow the exchanged flanges. It stays in the object after the call.
        std::swap(fBotFlangeB, fTopFlangeB);
        std::swap(fBotFlangeH, fTopFlangeH);
    }
    canvas->SetOrigin(x0, y0);
    canvas->Push_ENV();
    Sketch sk(*canvas);
    CBase_SGT& c = *canvas;
    const float s = sk.Scale();
    // At scale 25 one millimetre is one drawing unit; at scale 50 a height of 500 is drawn as
    // 1000.
    const float k = s / 25;
    c.SetCurColor(std::string("3"));
    c.DimSize[kSize1] *= 0.8f;
    c.DimSize[kSize2] *= 0.8f;

    // The unscaled lengths, for the dimension texts.
    if (nType == 0) fBotFlangeB = fTopFlangeB = fB;
    if (nType == 1) fBotFlangeB = fB;
    // These copies must be taken before the scaling below, or the texts would show drawing
    // lengths.
    const float B = fB, H = fH, Bf = fBotFlangeB, Hf = fBotFlangeH, Btf = fTopFlangeB, Htf = fTopFlangeH, D0 = fD;
    if (nType >= 0 && nType <= 2) {
        for (float* v : {&fB, &fH, &fBotFlangeB, &fTopFlangeB, &fBotFlangeH, &fTopFlangeH}) *v *= k;
        const float b = fB, h = fH, bf = fBotFlangeB, hf = fBotFlangeH, btf = fTopFlangeB, htf = fTopFlangeH;
        c.Draw_Line(-bf / 2, 0, bf / 2, 0);
        c.Draw_Line(-bf / 2, 0, -bf / 2, hf);
        c.Draw_Line(bf / 2, 0, bf / 2, hf);
        c.Draw_Line(-bf / 2, hf, -b / 2, hf);
        c.Draw_Line(bf / 2, hf, b / 2, hf);
        c.Draw_Line(-b / 2, hf, -b / 2, h - htf);
        c.Draw_Line(b / 2, hf, b / 2, h - htf);
        c.Draw_Line(-b / 2, h - htf, -btf / 2, h - htf);
        c.Draw_Line(b / 2, h - htf, btf / 2, h - htf);
        c.Draw_Line(-btf / 2, h - htf, -btf / 2, h);
        c.Draw_Line(btf / 2, h - htf, btf / 2, h);
        c.Draw_Line(-btf / 2, h, btf / 2, h);
    } else if (nType == 4) {
        fD *= k;
        c.Draw_Circle(x0, fD / 2, fD / 2);
    }

    const float d = 7 * s;
    c.DimSize[kFirstOffset] = c.DimSize[kSecondOffset] = sk.OffsetValue(d);
    c.DimSize[kSize4] *= 0.35f;
    const float b = fB, h = fH, bf = fBotFlangeB, hf = fBotFlangeH, btf = fTopFlangeB, htf = fTopFlangeH;
    auto webAtMidHeight = [&] {
        // Zero offsets put the dimension line on the measured points, inside the web, where there
        // is no need for extension lines.
        sk.Dim(-b / 2, h / 2, b / 2, h / 2, B, false, [](float* dim) {
            dim[kFirstOffset] = dim[kSecondOffset] = 0;
            dim[kSize2] = 0;
        });
    };
    switch (nType) {
    case 0: {
        const float x = -b / 2 - d - kG;
        sk.Dim(x, 0, x, h, H, false);
        sk.Dim(-b / 2, -d, b / 2, -d, B, true);
        break;
    }
    case 1: {
        sk.Dim(-btf / 2, h + d + kG, btf / 2, h + d + kG, Btf, false);
        webAtMidHeight();
        const float xt = -btf / 2 - d - kG;
        sk.Dim(xt, h - htf, xt, h, Htf, false);
        const float xh = -btf / 2 - 2 * d - kG;
        // The height is measured at the left of the flange, but its lower end belongs to the
        // narrower web, so half the width difference is added. At scale 25 with btf 600 and b 200
        // this is 350 + 200 = 550, stored as 22.
        const float offset = sk.OffsetValue(2 * d + (btf - b) / 2);
        sk.Dim(xh, 0, xh, h, H, false, [offset](float* dim) { dim[kFirstOffset] = offset; });
        break;
    }
    case 2: {
        const float xb = -bf / 2 - d - kG;
        sk.Dim(xb, 0, xb, hf, Hf, false);
        sk.Dim(-bf / 2, -d, bf / 2, -d, Bf, true);
        sk.Dim(-btf / 2, h + d + kG, btf / 2, h + d + kG, Btf, false);
        webAtMidHeight();
        const bool bottomWider = bf >= btf;
        const float w = bottomWider ? bf : btf;
        const float xh = -w / 2 - 2 * d - kG;
        // The offset that is lengthened depends on which flange is wider, as the narrower one lies
        // further from the dimension line. At scale 25 with bf 600 and btf 400, the second offset
        // goes from 7 to 2 * 7 + 4 = 18.
        const int side = bottomWider ? kSecondOffset : kFirstOffset;
        const float extra = sk.OffsetValue(std::fabs(bf - btf) / 2);
        sk.Dim(xh, 0, xh, h, H, false, [side, extra](float* dim) { dim[side] = 2 * dim[side] + extra; });
        const float xt = -btf / 2 - d - kG;
        sk.Dim(xt, h - htf, xt, h, Htf, false);
        break;
    }
    case 4:
        sk.Dim(-fD / 2, -500, fD / 2, -500, D0, true);
        break;
    // Type 3 gets no dimensions, but its steel groups are still drawn below.
    default:
        break;
    }

    const float cc = settings.c;
    // The ordinary bars' rectangle inside the outline; t is its inset.
    auto barRectangle = [&] {
        // The inset is read before it is lowered, so the returned t matches the bars just drawn:
        // 25 gives 12.5 now and leaves 17.5 for the next sketch. The rectangle is 3t smaller than
        // the section, so its sides lie 1.5t inside the faces, which is where the labels start.
        const float t = settings.t0 / 2;
        settings.t0 *= 0.7f;
        c.Draw_RectGangJin_C(b - 3 * t, h - 3 * t, 0, h / 2, 0, 0);
        return t;
    };
    if (mode == 0) {
        if (Shown(aSteel[0])) {
            // The line stops short of both sides by the cover distance plus 50: a width of 600 and
            // c of 25 give -225 to 225, at height 75.
            const float x1 = -bf / 2 + cc + kP, x2 = bf / 2 - cc - kP, y = cc + kP;
            sk.Group(x1, y, x2, y);
            sk.Label((x1 + x2) / 2, y, 0.6f * bf / s, 0.2f * h / s, 2.5f / s, 1, aSteel[0]);
        }
        if (Shown(aSteel[1])) {
            const float x1 = -btf / 2 + cc + kP, x2 = btf / 2 - cc - kP, y = h - cc - kP;
            sk.Group(x1, y, x2, y);
            sk.Label((x1 + x2) / 2, y, 0.6f * bf / s, 0.2f * h / s, 2.5f / s, 2, aSteel[1]);
        }
        if (Shown(aSteel[2])) {
            const float t = barRectangle();
            sk.Label(b / 2 - 1.5f * t, h / 2, 0, 0, 2.0f, 3, aSteel[2]);
        }
    } else if (nType != 4) {
        if (Shown(aSteel[4])) {
            // The ends stay further from the corners than in mode 0, leaving room for bars along
            // the sides: a width of 600 now gives -100 to 100.
            const float x1 = -bf / 2 + cc + 3.5f * kP, x2 = bf / 2 - cc - 3.5f * kP, y = cc + kP;
            sk.Group(x1, y, x2, y);
            sk.Label((x1 + x2) / 2, y, 0.6f * bf / s, -0.3f * h / s, 2.5f / s, 1, aSteel[4]);
        }
        if (Shown(aSteel[3])) {
            const float x1 = -btf / 2 + cc + 3.5f * kP, x2 = btf / 2 - cc - 3.5f * kP, y = h - cc - kP;
            sk.Group(x1, y, x2, y);
            sk.Label((x1 + x2) / 2, y, 0.3f * bf / s, 0.4f * h / s, 2.5f / s, 2, aSteel[3]);
        }
        if (nType == 0) {
            const float y1 = cc + 3.5f * kP, y2 = h - cc - 3.5f * kP;
            if (Shown(aSteel[5])) {
                const float xL = b / 2 + cc + kP;
                sk.Group(xL, y1, xL, y2);
                sk.Label(xL, 0.8f * y1 + 0.2f * y2, -0.5f * bf / s, -0.1f * bf / s, -2.5f / s, 3, aSteel[5]);
            }
            if (Shown(aSteel[6])) {
                const float xR = b / 2 - cc - kP;
                sk.Group(xR, y1, xR, y2);
                sk.Label(xR, (y1 + y2) / 2, 0.2f * bf / s, 0.2f * h / s, 2.5f / s, 4, aSteel[6]);
            }
        }
        if (Shown(aSteel[7]) || Shown(aSteel[8])) {
            // One rectangle serves both groups, so the inset is lowered once even when both are
            // shown.
            const float t = barRectangle();
            if (nType == 0 && Shown(aSteel[7])) sk.Label(-0.2f * b, h - 1.5f * t, 0, 0.4f * h / s, -2.0f, 5, aSteel[7]);
            // Without side groups the label numbers run on from the bottom and top steel, so this
            // group is 3 there and 6 in a rectangle.
            if (Shown(aSteel[8])) sk.Label(b / 2 - 1.5f * t, h / 3, 0.5f, 0, 2.0f, nType == 0 ? 6 : 3, aSteel[8]);
        }
    } else {
        const float c2 = settings.c2;
        const float r = fD / 2;
        const float cx = fD, cy = fD / 2;
        // With a radius of 250 and c2 of 16 the ring runs from 218 to 234, and the dots below are
        // centred at 206, inside it.
        const float mean = r - 1.5f * c2;
        c.Draw_DoNut(cx, cy, mean - c2 / 2, mean + c2 / 2);
        const float rd = r - 2.75f * c2;
        auto dot = [&](int i, float& x, float& y) {
            const double a = 36.0 * i * std::numbers::pi / 180;
            x = static_cast<float>(cx + rd * std::cos(a));
            y = static_cast<float>(cy + rd * std::sin(a));
        };
        int upper[10];
        int nUpper = 0;
        for (int i = 0; i < 10; ++i) {
            float x, y;
            dot(i, x, y);
            c.Draw_DoNutGangJin(x, y, c2);
            // Of the ten dots, 36 degrees apart, only those at 72 and 108 degrees fall in this
            // range.
            if (36 * i > 45 && 36 * i < 135) upper[nUpper++] = i;
        }
        if (Shown(aSteel[3]) && nUpper > 0) {
            // Three marks spread over the upper dots, from the first to the last.
            float fx, fy, lx, ly;
            dot(upper[0], fx, fy);
            dot(upper[nUpper - 1], lx, ly);
            c.Draw_GangJin_BiaoZhu(fx, fy, 1.2f * r + 5 * s, 2 * r + 5 * s, Text(aSteel[3]), 2, c.m_fTextH * s, lx, ly,
                                   3);
        }
        if (Shown(aSteel[7])) {
            // 198 degrees lies midway between the dots at 180 and 216, so the leader to the ring
            // passes between them.
            const double a = 198.0 * std::numbers::pi / 180;
            sk.Label(static_cast<float>(cx + mean * std::cos(a)), static_cast<float>(cy + mean * std::sin(a)), -4.0f, 0,
                     -1.0f, 2, aSteel[7]);
        }
    }
    // Pairs with Push_ENV above; the only earlier return comes before the push.
    c.Pop_ENV();
    return 0;
}
