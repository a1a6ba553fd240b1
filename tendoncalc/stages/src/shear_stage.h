#pragma once
// Pieces of the shear and inclined-crack stages both editions share.

class CRTF;
class CWanQuJiSuan;

namespace tendoncalc::detail {

// Np0 of the shear stage with the precompression at the tendons (post-
// tensioned only), limited to 0.3·fc·A0 with the calculation's fc.
double ShearNp0(CWanQuJiSuan& c);

// The principal-stress levels of the inclined-section stage for the
// moment (kN·m) and shear (kN) of the chosen combination. 1
int InclinedCrackStage(CWanQuJiSuan& c, int& section, CRTF* rtf, double m, double v);

// The deflection stage with the long-term stiffness Bl (N·mm²). 1
int DeflectionStage(CWanQuJiSuan& c, int& section, CRTF* rtf, double bl);

}  // namespace tendoncalc::detail
