#pragma once
// The anchorage-zone local compression both editions share: they differ in
// the bearing factor, the two capacity forms and their texts.

#include <array>
#include <string_view>

class CRTF;
class CWanQuJiSuan;

namespace tendoncalc::detail {

struct LocalForm {
    std::string_view heading;     // the stage's own heading
    std::string_view sizeLine;    // the section-size capacity line
    std::string_view plainPass;   // plain-concrete capacity lines
    std::string_view plainFail;
    std::string_view indirectLine;
};

// The factors of an edition given βl: the bearing factor (βη or βc·βl),
// the section-size factor and the capacity factor and the α of the steel.
struct LocalFactors {
    double bearing = 0;   // multiplies fc'
    double size = 0;      // Fs = size·bearing·fc'·Aln
    double capacity = 0;  // Fu = capacity·(bearing·fc' + 2·α·ρv·βcor·fy)·Aln
    double alpha = 1;
};

using LocalFactorsOf = LocalFactors (*)(CWanQuJiSuan&, double betaL);

// The stage with the member's row counts (PT, PC, ST, SC); `factors` gives
// an edition's factors from βl. 1 when the indirect steel is counted, else 0.
int LocalStage(CWanQuJiSuan& c, CRTF* rtf, const LocalForm& form, const std::array<int, 4>& counts,
               LocalFactorsOf factors);

}  // namespace tendoncalc::detail
