#pragma once
// Shared pieces of the check stages of both editions: the warning lines and
// the design actions the member data holds in single precision.

#include <string>
#include <string_view>

#include <calcframe/rtf.h>

#include "../../flexure/src/flexure_detail.h"
#include "tendoncalc/wanqu_data.h"

namespace tendoncalc::detail {

// A report line in the writer's warning colour, after `spaces` blanks.
template <class... Args>
void Warn(CRTF* rtf, int spaces, std::string_view text, const Args&... args) {
    if (!rtf) return;
    std::string line(static_cast<std::size_t>(spaces), ' ');
    line += "\x01" "06";
    line += text;
    rtf->InsertText(line, args...);
}

// Plain text lines; nothing without a writer.
template <class... Args>
void Put(CRTF* rtf, std::string_view format, const Args&... args) {
    if (rtf) rtf->InsertText(format, args...);
}

// num / den, or 0 when |den| is below the tolerance.
inline double Ratio(double num, double den) { return den > kFlexEps || den < -kFlexEps ? num / den : 0.0; }

// The design moment (γG·Mg + γQ·Mq)·γ0·bending factor, kN·m.
inline float DesignMoment(const CWanQuData& d) {
    return (d.fGammaG * d.fMg + d.fGammaQ * d.fMq) * static_cast<float>(d.dGamma0) *
           static_cast<float>(d.SeismicBendingFactor());
}

// The design shear (γQ·Vq + γG·Vg)·γ0·shear factor, N.
inline float DesignShear(const CWanQuData& d) {
    return (d.fGammaQ * d.fVq + d.fGammaG * d.fVg) * static_cast<float>(d.dGamma0) *
           static_cast<float>(d.SeismicShearFactor()) * 1000.0f;
}

}  // namespace tendoncalc::detail
