#pragma once
// Helpers of the floating-stability tool's tests: the box caisson (no
// toes, corbels, chambers, fillets or haunches), the metacentric height of
// a floating box in closed form, and the paragraphs of a document.

#include <cmath>
#include <string>
#include <variant>

#include <calcframe/rtf.h>
#include <gravitychecks/fuyou_param.h>
#include <gravitymodel/chenxiang_juxing.h>

namespace fywd_test {

inline void MakeBox(gravitymodel::CGRQWChenXiang_JuXing& c) {
    for (gravitymodel::CGRQWToe* toe : {&c.m_ToeQ, &c.m_ToeH}) toe->m_Len = toe->m_HRoot = toe->m_HEnd = 0.0;
    c.m_JQJ_SX = c.m_JQJ_DBB = c.m_JQJ_DBH = 0.0;
    c.m_bNT_QB = c.m_bNT_HB = c.m_bNT_HGQ = c.m_bNT_ZGQ = 0;
    c.m_bDLQLeft = c.m_bDLQRight = 0;
    c.m_bZGBVary = 0;
    c.CalHQB();
    c.CalZQB();
}

// Bouguer's metacentric height of a floating box with open cells and
// ballast: GM = KB + BM − KG with KB = T/2, BM = (L·B³/12 − Σi)/∇,
// Σi = Σ l·b³/12 over the cells of liquid ballast and KG = ΣM/ΣG, from the
// caisson's own sizes and the parameters' unit weights and ballast.
inline double BoxMetacentricHeight(const gravitymodel::CGRQWChenXiang_JuXing& c, const CGRQWFuYouWenDingParam& p) {
    const double B = c.m_B, L = c.m_L, H = c.m_H, slab = c.m_tDB, l = c.m_ZQB;
    const double cellHeight = H - slab;
    double V0 = B * L * H, M0 = V0 * H / 2;
    double Gb = 0, Mb = 0, sumI = 0;
    for (int i = 0; i < c.m_nHQ; ++i) {
        const double b = c.m_HQB[static_cast<std::size_t>(i)];
        const double cells = c.m_nZQ * b * l;
        V0 -= cells * cellHeight;
        M0 -= cells * cellHeight * (slab + cellHeight / 2);
        const double h = p.m_dYaZaiH[static_cast<std::size_t>(i)];
        Gb += p.m_dGamaYaZai * cells * h;
        Mb += p.m_dGamaYaZai * cells * h * (slab + h / 2);
        if (p.m_bYeTi && h > 0) sumI += c.m_nZQ * l * b * b * b / 12;
    }
    const double G = p.m_dGama1 * V0 + Gb;
    const double KG = (p.m_dGama1 * M0 + Mb) / G;
    const double displaced = G / p.m_dGamaW;
    const double T = displaced / (B * L);
    const double BM = (L * B * B * B / 12 - sumI) / displaced;
    return T / 2 + BM - KG;
}

// The paragraphs of a document (tables left out), one line each.
inline std::string ParagraphText(const CRTF& writer) {
    std::string text;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const auto& run : p->runs) text += run.text;
            text += "\n";
        }
    return text;
}

}  // namespace fywd_test
