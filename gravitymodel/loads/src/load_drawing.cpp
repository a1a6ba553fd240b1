// Drawing of concentrated and distributed loads: the parameters worked out
// from the load and the canvas, then a pen drawing inserted into the canvas.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_measure.h>
#include <calcframe/numerics/interpolation.h>
#include <drawpens/pen_jt.h>
#include <winport/format.h>

#include "gravitymodel/mt_load.h"
#include "gravitymodel/length_tolerance.h"
#include "load_angles.h"

namespace gravitymodel {

namespace {

// The pen's text height and arrow from the canvas's arrow settings.
void PenSizes(const CMTLoad& load, const CBase_SGT& canvas, double scale, LoadDrawParams& p) {
    // With height 0.25, scale 1 and canvas factors 1.25 and 0.4, s is 0.1, the arrow width 0.1 and
    // its length 2 * 0.1 * 0.4 / 1.25 = 0.064. A first factor of 0 or less gives length 0, which
    // the distributed load replaces when it counts arrows.
    p.textHeight = scale * load.TextHeight;
    const double s = 0.4 * scale * load.TextHeight;
    const double k1 = canvas.m_fArrowK1, k2 = canvas.m_fArrowK2;
    p.arrowLength = k1 > 0 ? 2 * s * k2 / k1 : 0.0;
    p.arrowWidth = s;
}

// The value label: the load's decimals, then its unit.
std::string Label(const CMTLoad& load, double value) {
    // The first call only builds the format: with two decimals it yields "%.2f%s", which the
    // second call fills with the value and the unit.
    const std::string format = winport::Format("%%.%df%%s", load.Decimals);
    return winport::Format(format, value, load.Unit);
}

// Arrow length following the value: 0.4·h at 1, 10·h at 500, kept within.
double AutoLength(const CMTLoad& load, double magnitude) {
    const double h = load.TextHeight;
    const double l = LinearInsert(1.0f, static_cast<float>(0.4 * h), 500.0f, static_cast<float>(10 * h),
                                  static_cast<float>(magnitude), 1);
    // Halfway, at 250.5, the length is 5.2 times the text height; the clamp holds magnitudes below
    // 1 or above 500 at the end lengths.
    return std::clamp(l, 0.4 * h, 10 * h);
}

// True when the arrow would be drawn from below or with text upside down.
bool TurnOver(double degrees) {
    const double r = degrees * kPi / 180;
    // A negative cosine means upside-down text. At 270 degrees the cosine is about 0 and would
    // pass, so the sine test catches that case; of the two vertical positions only 90 degrees is
    // left as it is. The tolerance absorbs rounding.
    return std::fabs(std::sin(r) + 1) < kTol || std::cos(r) < -kTol;
}

CPenJT& SetUpPen(CPenJT& pen, const CBase_SGT& canvas, const LoadDrawParams& p) {
    pen.SetCurColor(canvas.GetCurColorName());
    pen.SetCurStyle(canvas.GetCurStyle());
    pen.SetCurTextHight(static_cast<float>(p.textHeight));
    pen.SetArrow(static_cast<float>(p.arrowLength), static_cast<float>(p.arrowWidth));
    return pen;
}

}  // namespace

LoadDrawParams CMTLoadJiZhong::GetDrawParams(const CBase_SGT& canvas, double scale) const {
    LoadDrawParams p;
    if (std::fabs(Value) < kTol) return p;
    p.draws = true;
    PenSizes(*this, canvas, scale, p);
    p.label1 = Label(*this, Value);
    // An Angle of 270 needs no rotation. An Angle of 90 gives -180, which is turned over: the
    // rotation becomes 0 and value1 negative, so the arrow flips while the text stays upright. The
    // label keeps the load's own sign, and value1 carries only the flip.
    p.rotation = Angle - 270;
    p.value1 = std::fabs(Value);
    if (TurnOver(p.rotation)) {
        p.value1 = -p.value1;
        p.rotation += 180;
    }
    p.length1 = AutoArrowLength ? AutoLength(*this, std::fabs(Value)) : FixedArrowLength;
    return p;
}

int CMTLoadJiZhong::DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) const {
    if (!canvas) return 0;
    const LoadDrawParams p = GetDrawParams(*canvas, scale);
    // A zero load counts as drawn, so the result is 1 although nothing reaches the canvas.
    if (!p.draws) return 1;
    CPenJT pen(true);
    SetUpPen(pen, *canvas, p);
    pen.Draw_LoadFM(static_cast<float>(p.value1), 0, 0, 0, 1, static_cast<float>(scale), p.label1.c_str(),
                    static_cast<float>(p.length1));
    // The pen draws the load about its own origin; the insertion moves it to the scaled position
    // and turns it.
    canvas->InsertDxf(&pen, static_cast<float>(x0 + scale * x), static_cast<float>(y0 + scale * y),
                      static_cast<float>(p.rotation), 1.0f, 1.0f);
    return 1;
}

bool CMTLoadFenBu::IsConcentrated() const { return std::hypot(x2 - x1, y2 - y1) < kTol; }

CMTLoadJiZhong CMTLoadFenBu::AsConcentrated() const {
    CMTLoadJiZhong load;
    load.x = x1;
    load.y = y1;
    load.Value = q1;
    load.Angle = Angle;
    load.FixedArrowLength = FixedArrowLength;
    return load;
}

LoadDrawParams CMTLoadFenBu::GetDrawParams(const CBase_SGT& canvas, double scale) const {
    LoadDrawParams p;
    // A load that is zero at both ends leaves here, so the larger intensity used as a divisor
    // further down is above zero.
    if (std::fabs(q1) < kTol && std::fabs(q2) < kTol) return p;
    if (IsConcentrated()) return AsConcentrated().GetDrawParams(canvas, scale);
    p.draws = true;
    PenSizes(*this, canvas, scale, p);
    const double length = std::hypot(x2 - x1, y2 - y1);
    // Without an arrow length a fallback is taken, since the spacing of 8 arrow lengths is a
    // divisor. A drawn length of 10 and an arrow of 0.064 give 10 / 0.512 - 1 = 18.5, so 18
    // arrows. The limit of 2000 is tested before the cast, so a huge quotient cannot overflow the
    // int.
    const double a = std::fabs(p.arrowLength) < kTol ? scale * 0.06 : std::fabs(p.arrowLength);
    const double n = std::max(1.0, scale * length / (8 * a) - 1);
    p.arrowCount = n >= 2000 ? 2000 : static_cast<int>(n);
    p.label1 = Label(*this, q1);
    p.label2 = Label(*this, q2);

    const double beta = JH_GetAngle(x1, y1, x2, y2) * kDegPerRad;
    double v = -Angle - 90;
    // The first intensity is made positive and the second keeps its sign relative to it: -5 and 3
    // become 5 and -3. Turning over then negates both, so their relation survives. The labels
    // above still show the values as entered.
    double w1 = std::fabs(q1), w2 = q1 >= 0 ? q2 : -q2;
    if (TurnOver(-v)) {
        w1 = -w1;
        w2 = -w2;
        v -= 180;
    }
    p.value1 = w1;
    p.value2 = w2;
    if (AutoArrowLength) {
        // An end of nearly zero intensity gets no arrow, so a triangular load runs out to a point;
        // AutoLength alone would still give it 0.4 of the text height.
        p.length1 = std::fabs(w1) < 0.001 ? 0.0 : AutoLength(*this, std::fabs(w1));
        p.length2 = std::fabs(w2) < 0.001 ? 0.0 : AutoLength(*this, std::fabs(w2));
    } else {
        // The larger intensity gets the full fixed length and the other its share: 20 and 5 with a
        // length of 2 give 2 and 0.5.
        const double big = std::max(std::fabs(w1), std::fabs(w2));
        p.length1 = FixedArrowLength * std::fabs(w1) / big;
        p.length2 = FixedArrowLength * std::fabs(w2) / big;
    }
    p.lineLength = scale * length;
    // The insertion turns the whole pen drawing by -v, so v is added here to cancel that. The
    // loaded line ends up at its true angle beta, while the arrows follow the load's angle.
    p.lineAngle = v + beta;
    p.rotation = -v;
    return p;
}

int CMTLoadFenBu::DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) const {
    if (!canvas) return 0;
    // Has to come before GetDrawParams, which would return point-load parameters for such a load,
    // while the code below draws with Draw_LoadSingle. A zero load passes on and ends at the draws
    // test.
    if (IsConcentrated() && !(std::fabs(q1) < kTol && std::fabs(q2) < kTol))
        return AsConcentrated().DrawMe(canvas, x0, y0, scale);
    const LoadDrawParams p = GetDrawParams(*canvas, scale);
    if (!p.draws) return 1;
    CPenJT pen(true);
    SetUpPen(pen, *canvas, p);
    pen.Draw_LoadSingle(static_cast<float>(p.value1), static_cast<float>(p.value2), static_cast<float>(p.lineLength),
                        static_cast<float>(scale), 50, 0, 0, 0, p.arrowCount, 0, 0, static_cast<float>(p.lineAngle),
                        static_cast<float>(p.length1), static_cast<float>(p.length2), p.label1.c_str(),
                        p.label2.c_str());
    canvas->InsertDxf(&pen, static_cast<float>(x0 + scale * x1), static_cast<float>(y0 + scale * y1),
                      static_cast<float>(p.rotation), 1.0f, 1.0f);
    return 1;
}

// Lays the strip on the local x axis from StartX, acting straight down at 270 degrees. With StartX
// 2 and Length 3 it runs from 2 to 5. Unit, decimals and text height are passed on so that the
// labels follow this load's settings.
CMTLoadFenBu CMTLoadFenBuShuXiang::AsFenBu() const {
    CMTLoadFenBu load;
    load.x1 = StartX;
    load.y1 = 0;
    load.x2 = StartX + Length;
    load.y2 = 0;
    load.Angle = 270;
    load.q1 = q1;
    load.q2 = q2;
    load.FixedArrowLength = FixedArrowLength;
    load.Unit = Unit;
    load.Decimals = Decimals;
    load.TextHeight = TextHeight;
    return load;
}

int CMTLoadFenBuShuXiang::DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) {
    return AsFenBu().DrawMe(canvas, x0, y0, scale);
}

}  // namespace gravitymodel
