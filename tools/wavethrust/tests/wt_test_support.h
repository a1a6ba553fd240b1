#pragma once
// Helpers of the wave-force tool's tests: the dispersion relation solved
// independently, and the texts of a drawing and of a document.

#include <cmath>
#include <string>
#include <variant>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>

namespace wt_test {

// The root of L = gT²/2π·tanh(2πd/L) by Newton's method in L (g = 9.8).
inline double DispersionRoot(double T, double d) {
    const double pi = std::acos(-1.0);
    const double l0 = 9.8 * T * T / (2 * pi);
    double l = l0;
    for (int k = 0; k < 100; ++k) {
        const double a = 2 * pi * d / l;
        const double t = std::tanh(a);
        l -= (l - l0 * t) / (1 + l0 * (1 - t * t) * a / l);
    }
    return l;
}

// The texts of a drawing, each followed by '|'.
inline std::string CanvasTexts(const CBase_SGT& canvas) {
    std::string texts;
    for (const auto& e : canvas.m_aEntity)
        if (e->GetType() == DXF_TEXT) texts += static_cast<const ACAD_TEXT&>(*e).text + "|";
    return texts;
}

// The paragraphs of a document (tables left out), one line each.
inline std::string DocumentText(const CRTF& writer) {
    std::string text;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& run : p->runs) text += run.text;
            text += "\n";
        }
    return text;
}

}  // namespace wt_test
