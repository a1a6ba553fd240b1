// A result diagram: curves with their jumps, the value labels, the beam
// and the title.

#include "djl_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "elasticbedbeam/djl_data.h"

namespace elasticbedbeam {

namespace {

// Draws result curves over the beam line and labels their telling values. DrawDiagram builds a
// short-lived DiagramPainter, whose Draw traces each curve, labels it by kind, then draws the beam
// and the title. Moments and shears go through LabelForces, which minds the two values on either
// side of a section; the other kinds go through LabelValues, which reads the left value alone.
// Both look back at earlier points, because a turning point shows only once the next point is
// known.
constexpr float kJump = 0.01f;

// Writes one label: `offset` label heights below its point, its start
// (characters / 2 − 1) heights left of it.
void Label(CBase_SGT& canvas, float x, float y, float h, const std::string& text, float offset) {
    // "12.50" has 5 characters and so starts 1.5 heights left of its point.
    const float c = static_cast<float>(text.size());
    canvas.Draw_Text(x - (c / 2 - 1) * h, y - offset * h, h, 0.0f, text);
}

// Keeps references to the data, canvas and diagram, so it must not outlive them.
class DiagramPainter {
public:
    DiagramPainter(CDJLData& data, CBase_SGT& canvas, const Diagram& diagram)
        : d_(data), c_(canvas), g_(diagram), s_(data.m_fScale),
          k_(DiagramScale(data.m_fTotalLen, diagram.V)), h_(0.02f * data.m_fTotalLen * data.m_fZiGao) {}

    void Draw() {
        c_.SetCurColor(2);
        for (const DiagramCurve& curve : g_.curves) {
            DrawCurve(curve);
            if (g_.kind == DiagramKind::Moment || g_.kind == DiagramKind::Shear)
                LabelForces(curve);
            else
                LabelValues(curve);
        }
        if (g_.kind == DiagramKind::Moment || g_.kind == DiagramKind::Shear) c_.SetCurColor(3);
        d_.DrawBeam(0.0f, 0.0f, &c_, 3);
        c_.SetCurColor(7);
        const float H = 0.05f * d_.m_fTotalLen;
        // Saves the text height and gap, which are changed for the title alone.
        c_.Push_ENV();
        // Draw_TuMing writes 1.5 text heights.
        c_.m_fTextH = H * d_.m_fZiGao / 1.5f;
        c_.m_fTextGap = 0.1f * c_.m_fTextH;
        c_.Draw_TuMing(d_.m_fTotalLen / 2, -3.6f * H, g_.title, 1, 1);
        c_.Pop_ENV();
    }

private:
    // Shear is plotted with positive values towards +y, the other kinds with positive values
    // towards -y.
    float Y(float v) const { return g_.kind == DiagramKind::Shear ? k_ * v : -k_ * v; }

    // Adds up the scaled lengths of the spans before this one: lengths 6 and 8 at scale 1 put the
    // third span at 14.
    float SpanStart(std::size_t span) const {
        float x = 0.0f;
        for (std::size_t i = 0; i < span && i < d_.m_aKua.size(); ++i) x += s_ * d_.m_aKua[i]->m_fLen;
        return x;
    }

    void DrawCurve(const DiagramCurve& curve) {
        // The line starts at (0, 0) and ends at (m_fTotalLen, 0), so the curve closes onto the
        // beam at both ends.
        std::vector<float> xs{0.0f}, ys{0.0f};
        for (std::size_t j = 0; j < curve.size(); ++j) {
            const float start = SpanStart(j);
            for (const DiagramPoint& p : curve[j]) {
                xs.push_back(start + s_ * p.x);
                ys.push_back(Y(p.left));
                // A jump adds a second point at the same x, which draws it as a vertical step: 50
                // on the left and 20 on the right give two points.
                if (std::fabs(p.left - p.right) > kJump) {
                    xs.push_back(start + s_ * p.x);
                    ys.push_back(Y(p.right));
                }
            }
        }
        xs.push_back(d_.m_fTotalLen);
        ys.push_back(0.0f);
        c_.Draw_Lines(static_cast<int>(xs.size()), xs.data(), ys.data());
    }

    void ForceLabel(float x, float v, float offset) {
        // Such a value would be rounded to zero, and -0.003 would print as "-0.00"; the fixed text
        // avoids the sign.
        if (std::fabs(v) < 0.005f)
            Label(c_, x, Y(v), h_, "0.00", 0.0f);
        else
            Label(c_, x, Y(v), h_, calcframe::FormatTyped("%.2f", v), offset);
    }

    // Moments and shears: the span ends, both sides of a jump and the
    // turning points.
    void LabelForces(const DiagramCurve& curve) {
        const bool env = g_.envelope;
        for (std::size_t j = 0; j < curve.size(); ++j) {
            const float start = SpanStart(j);
            const auto& sec = curve[j];
            // L1 and R1 hold the previous point's left and right values, L2 and R2 those of the
            // point before, and X1 the previous position, where a late label is placed.
            float L1 = 0, L2 = 0, R1 = 0, R2 = 0, X1 = start;
            bool labelledBefore = true, jumpBefore = false;
            for (std::size_t i = 0; i < sec.size(); ++i) {
                const DiagramPoint& p = sec[i];
                const float X = start + s_ * p.x;
                const float yL = Y(p.left), yR = Y(p.right);
                const bool last = i + 1 == sec.size();
                const bool beamEnd = last && j + 1 == curve.size();
                const bool jump = DiffersRelatively(p.left, p.right, 1.0f);
                bool labelled = false;
                if (i >= 1 && !labelledBefore) {
                    // The product of two successive differences is negative where the curve turns:
                    // 3, 5, 4 gives 2 * -1 = -2, so the 5 is labelled.
                    if (env && (L1 - L2) * (p.left - L1) < -1e-5f)
                        ForceLabel(X1, L1, Y(L1) < 0 ? 1.2f : -0.2f);
                    else if (!env && !jumpBefore && (R1 - R2) * (p.right - R1) < -1e-6f)
                        ForceLabel(X1, R1, 1.2f);
                }
                if (i == 0 || (jump && !last)) {
                    // At a jump outside an envelope, the left and right labels get opposite
                    // offsets, -0.2 and 1.2, so that they do not cover each other.
                    ForceLabel(X, p.left, env || yL > yR ? -0.2f : 1.2f);
                    labelled = true;
                }
                // An envelope gets a label at the end of each span, a single curve only at the end
                // of the beam; a jump is labelled in both.
                if ((env ? last : beamEnd) || jump) {
                    ForceLabel(X, p.right, yL > yR ? 1.2f : -0.2f);
                    labelled = true;
                }
                // The older value has to be saved before the newer one overwrites it.
                L2 = L1, L1 = p.left, R2 = R1, R1 = p.right, X1 = X;
                labelledBefore = labelled;
                jumpBefore = jump;
            }
        }
    }

    void ValueLabel(float x, float v, bool end) {
        float offset = 2.0f;
        if (g_.envelope) offset = v > 1e-5f ? (end ? 2.0f : 1.5f) : -0.5f;
        Label(c_, x, Y(v), h_, calcframe::FormatTyped("%.1f", v), offset);
    }

    // Deflections and reactions: the beam's ends, each span's extreme and
    // the turning points.
    void LabelValues(const DiagramCurve& curve) {
        const float tol = g_.envelope ? 1e-5f : 1e-6f;
        for (std::size_t j = 0; j < curve.size(); ++j) {
            const float start = SpanStart(j);
            const auto& sec = curve[j];
            float v1 = 0, v2 = 0, X1 = start;
            bool labelledBefore = true, extremeShown = false;
            for (std::size_t i = 0; i < sec.size(); ++i) {
                const float v = sec[i].left;
                const float X = start + s_ * sec[i].x;
                const bool end = (j == 0 && i == 0) || (j + 1 == curve.size() && i + 1 == sec.size());
                bool labelled = false;
                // The tolerance lets flat stretches through as well, so the previous value must
                // also differ noticeably from at least one neighbour.
                if (i >= 1 && !labelledBefore && (v - v1) * (v1 - v2) * s_ < tol &&
                    (DiffersRelatively(v1 * s_, v2 * s_, 0.01f) || DiffersRelatively(v * s_, v1 * s_, 0.01f)))
                    ValueLabel(X1, v1, false);
                if (end) {
                    ValueLabel(X, v, true);
                    labelled = true;
                } else if (i >= 1 && !extremeShown && !labelledBefore && std::fabs(std::fabs(v) - g_.V) <= tol) {
                    ValueLabel(X, v, false);
                    labelled = extremeShown = true;
                }
                v2 = v1, v1 = v, X1 = X;
                labelledBefore = labelled;
            }
        }
    }

    CDJLData& d_;
    CBase_SGT& c_;
    const Diagram& g_;
    float s_;
    float k_;
    float h_;
};

}  // namespace

// Brings a peak of 1 or more to a tenth of the beam length: length 20 and V = 50 give 0.04, so the
// peak is 2 high. Smaller peaks keep the factor for 1, which keeps them small and avoids dividing
// by zero.
float DiagramScale(float totalLen, float V) { return 0.1f * totalLen * (V >= 1.0f ? 1.0f / V : 1.0f); }

// Compares the difference with the larger magnitude. With f = 1, 100 and 85 differ (0.15 > 0.1)
// but 100 and 95 do not; two values below 0.005f count as equal, which also rules out a zero
// divisor.
bool DiffersRelatively(float a, float b, float f) {
    const float big = std::max(std::fabs(a), std::fabs(b));
    if (big < 0.005f * f) return false;
    return std::fabs(a - b) / big > 0.1f * f;
}

// Takes both sides of each point into account, and gives 0 when there are no points.
float LargestMagnitude(const std::vector<DiagramCurve>& curves) {
    float V = 0.0f;
    for (const DiagramCurve& curve : curves)
        for (const auto& span : curve)
            for (const DiagramPoint& p : span) V = std::max({V, std::fabs(p.left), std::fabs(p.right)});
    return V;
}

int DrawDiagram(CDJLData& data, CBase_SGT& canvas, const Diagram& diagram) {
    DiagramPainter(data, canvas, diagram).Draw();
    return 1;
}

}  // namespace elasticbedbeam
