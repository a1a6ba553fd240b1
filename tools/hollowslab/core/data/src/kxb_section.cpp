// The hollow-core slab's equivalent I-section, lifting moment and section
// drawing.

#include <cstdint>
#include <vector>

#include <prestresskit/section_pen.h>
#include <winport/format.h>

#include "hollowslab/kxb_data.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoRootThree = 3.4641016151377544;
constexpr double kRootThree = 1.7320508075688772;
constexpr double kQuarterPi = 0.7853981633974483;

using prestresskit::kOutlineKind;
using prestresskit::SizeLine;

// n·D·D and b·h of a file's integers, without overflow.
std::int64_t HoleSquares(const CKXBData& d) {
    return static_cast<std::int64_t>(d.n) * d.D * d.D;
}
std::int64_t GrossArea(const CKXBData& d) { return static_cast<std::int64_t>(d.b) * d.h; }

std::string Whole(int v) { return winport::Format("%d", v); }
std::string Hundredths(double v) { return winport::Format("%.2f", v); }

// Dots of `count` bars from x = cs + d/2 across the slab at height y; one
// bar sits at (b/2, single).
void DrawBarRow(CPenSGT& pen, const CKXBData& s, int count, float d, float y, float single) {
    if (count <= 0) return;
    if (count == 1) {
        pen.Draw_DotSteel(static_cast<float>(s.b) / 2, single, 0, 0, nullptr);
        return;
    }
    const float step = (static_cast<float>(s.b - 2 * s.cs) - d) / static_cast<float>(count - 1);
    std::vector<float> dists(static_cast<std::size_t>(count), step);
    dists.front() = 0;
    pen.Draw_DotSteel(static_cast<float>(s.cs) + d / 2, y, 0, count - 1, dists.data());
}

}  // namespace

double CKXBData::HollowRatio() const {
    const std::int64_t area = GrossArea(*this);
    if (area == 0) return 0;
    return static_cast<double>(HoleSquares(*this)) * kQuarterPi / static_cast<double>(area);
}

void CKXBData::FormISection() {
    const double hk = D * kRootThree * 0.5;
    nSectionType = 2;
    dB = b - n * (D * kPi / kTwoRootThree);
    dH = h;
    dTensionFlangeB = b;
    dCompFlangeB = b;
    dTensionFlangeH = (D - hk) * 0.5 + h1;
    dCompFlangeH = h - dTensionFlangeH - hk;
}

double CKXBData::DiaoYunM_W() const {
    const double span = fSpan;
    return (1 - HollowRatio()) * static_cast<double>(fUnitWeight) * static_cast<double>(fLiftFactor) * h * span * span *
           125;
}

void CKXBData::DrawSection(CBase_SGT* canvas) {
    // Only data the check takes: a count of a damaged file would draw a
    // dot or a circle each.
    if (!canvas || FirstInvalidField()) return;
    canvas->Push_ENV();
    const float fb = static_cast<float>(b), fh = static_cast<float>(h), fd = static_cast<float>(D);
    const float fh1 = static_cast<float>(h1), fb1 = static_cast<float>(b1);
    // 1. The slab as entered.
    prestresskit::DrawWithPen(*canvas, [&](CPenSGT& pen) {
        const float xs[] = {0, fb, fb, 0}, ys[] = {0, 0, fh, fh};
        pen.Draw_PLine(kOutlineKind, 4, xs, ys, nullptr, 1);
        SizeLine(pen, 0, 0, fb, 0, fb / 2, -160, Whole(b).c_str());
        SizeLine(pen, 0, 0, 0, fh, -160, fh / 2, Whole(h).c_str());
    });
    // 2. The holes (n = 0: their sizes only).
    prestresskit::DrawWithPen(*canvas, [&](CPenSGT& pen) {
        if (n == 1) {
            pen.Draw_Circle(kOutlineKind, fb / 2, fh / 2, fd / 2);
            SizeLine(pen, fb / 2 - fd / 2, fh / 2, fb / 2 + fd / 2, fh / 2, fb / 2, -40, Whole(D).c_str());
            return;
        }
        const float cy = fh1 + fd / 2, first = fb1 + fd / 2;
        if (n > 1) {
            const float step = fd + (fb - static_cast<float>(n) * fd - 2 * fb1) / static_cast<float>(n - 1);
            for (int i = 0; i < n; ++i) pen.Draw_Circle(kOutlineKind, first + step * static_cast<float>(i), cy, fd / 2);
        }
        const float dimensionScale = pen.DimensionScale;
        pen.DimensionScale = dimensionScale / 2;
        SizeLine(pen, 0, 0, fb1, 0, fb1 / 2, -80, Whole(b1).c_str());
        SizeLine(pen, fb - fb1, 0, fb, 0, fb - fb1 / 2, -80, Whole(b1).c_str());
        SizeLine(pen, 0, 0, 0, fh1, -80, fh1 / 2, Whole(h1).c_str());
        pen.DimensionScale = dimensionScale;
        SizeLine(pen, fb1, 0, fb1 + fd, 0, first, -80, Whole(D).c_str());
    });
    // 3 and 4. Tension tendons and compression bars of row 1.
    const CGJRow& row = rows.front();
    prestresskit::DrawWithPen(*canvas, [&](CPenSGT& pen) {
        DrawBarRow(pen, *this, row.nPTBundles, fPTDia, row.fPTDist, static_cast<float>(cs + 15));
    });
    prestresskit::DrawWithPen(*canvas, [&](CPenSGT& pen) {
        DrawBarRow(pen, *this, row.nSCBars, static_cast<float>(nSCDia), fh - row.fSCDist, fh - static_cast<float>(cs + 15));
    });
    // 5. The equivalent I-section, a third of the drawing's height lower.
    FormISection();
    const CFRect frame = canvas->GetFRect();
    const float shift = (frame.y2 - frame.y1) / 3;
    prestresskit::DrawWithPen(*canvas, [&](CPenSGT& pen) {
        const float hf = static_cast<float>(dTensionFlangeH), ht = static_cast<float>(dCompFlangeH);
        const float web = static_cast<float>(dB), side = (fb - web) / 2, top = -shift, base = top - fh;
        const float xs[] = {0, fb, fb, fb - side, fb - side, fb, fb, 0, 0, side, side, 0, 0};
        const float ys[] = {base, base, base + hf, base + hf, top - ht, top - ht, top,
                            top, top - ht, top - ht, base + hf, base + hf, base};
        pen.Draw_PLine(kOutlineKind, 13, xs, ys, nullptr, 1);
        // Sizes in hundredths at half the size: at full size the flanges'
        // texts run past their lines into each other and the outline.
        pen.DimensionScale /= 2;
        SizeLine(pen, 0, base, fb, base, fb / 2, base - 80, Hundredths(dTensionFlangeB).c_str());
        SizeLine(pen, fb, base, fb, base + hf, fb + 80, base + hf / 2, Hundredths(dTensionFlangeH).c_str());
        SizeLine(pen, fb, top - ht, fb, top, fb + 80, top - ht / 2, Hundredths(dCompFlangeH).c_str());
        SizeLine(pen, 0, base, 0, top, -80, base + fh / 2, Hundredths(dH).c_str());
        SizeLine(pen, side, base + fh / 2, fb - side, base + fh / 2, fb / 2, base + fh / 2, Hundredths(dB).c_str());
    });
    canvas->Pop_ENV();
}
