#pragma once
// The normal-section bending stage shared by both editions: the editions
// differ in the stress-block factor α1, in whether the capacity is divided
// by γd, and in their texts.

#include <string_view>

class CRTF;
class CWanQuJiSuan;

namespace tendoncalc::detail {

struct BendingTexts {
    std::string_view xRect;       // x of a rectangle of width b
    std::string_view xFlangeFit;  // x of a flanged section taken at width b'f
    std::string_view xWeb;        // x in the web of a flanged section
    std::string_view mRect;       // M of the rectangle form
    std::string_view mWeb;        // M of the web form
    std::string_view mTwoAsC;     // M about a's when x < 2a' (compression tendons)
    std::string_view mTwoA;       // M about a' when x < 2a'
    std::string_view overLine;    // x > ξb·h0
    std::string_view twoALine;    // x < 2a'
};

// α1 multiplies fc in the stress block; with `byGammaD` the capacity is
// divided by γd (single precision). 1.
int BendingStage(CWanQuJiSuan& c, int& section, CRTF* rtf, const BendingTexts& texts, double alpha1,
                 bool byGammaD);

}  // namespace tendoncalc::detail
