#pragma once
// The three members of the stage tests (a post-tensioned rectangle, a
// pretensioned T, an I with compression tendons and bars) and the document
// the tools compose from the stages.

#include <cstdlib>
#include <string>

#include <calcframe/rtf.h>

#include "tendoncalc/wanqu_data.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace tendoncalc::testing {

// Post-tensioned rectangle 300 × 800, C40, one row of two bundles, no bars.
inline void PostTensionedRectangle(CWanQuData& d) {
    d.nSectionType = 0;
    d.dB = 300;
    d.dH = 800;
    d.nTensionMethod = 1;
    d.nConcreteGrade = 40;
    d.nRowCount[0] = 1;
    d.nRowCount[1] = 0;
    d.nRowCount[2] = 0;
    d.nRowCount[3] = 0;
    d.rows[0].nPTBundles = 2;
    d.rows[0].fPTDist = 100;
    d.fMg = 250;
    d.fMq = 120;
    d.fVg = 150;
    d.fVq = 80;
    d.bLocalCompression = 1;
    d.nIndirectForm = 2;
    d.spiral.nDiameter = 10;
    d.spiral.fCoreDiameter = 200;
    d.spiral.fPitch = 40;
}

// Pretensioned T 250 × 900 with a flange 700 × 120, C50, one row of tendons
// and one of bars.
inline void PretensionedT(CWanQuData& d) {
    d.nSectionType = 1;
    d.dB = 250;
    d.dH = 900;
    d.dCompFlangeB = 700;
    d.dCompFlangeH = 120;
    d.nTensionMethod = 0;
    d.nConcreteGrade = 50;
    d.nRowCount[0] = 1;
    d.nRowCount[1] = 0;
    d.nRowCount[2] = 1;
    d.nRowCount[3] = 0;
    d.nPTPerBundle = 1;
    d.fPTDia = 12.7f;
    d.rows[0].nPTBundles = 8;
    d.rows[0].fPTDist = 60;
    d.rows[1].nSTBars = 2;
    d.rows[1].fSTDist = 40;
    d.fMg = 180;
    d.fMq = 90;
    d.fVg = 120;
    d.fVq = 60;
    d.bLocalCompression = 0;
}

// I 300 × 1200 (flanges 500 × 150 below, 800 × 150 above), C60, post-
// tensioned with tension and compression tendons and bars in both zones.
inline void IWithCompressionSteel(CWanQuData& d) {
    d.nSectionType = 2;
    d.nTensionMethod = 1;
    d.nConcreteGrade = 60;
    d.nRowCount[0] = 1;
    d.nRowCount[1] = 1;
    d.nRowCount[2] = 1;
    d.nRowCount[3] = 1;
    d.rows[0].nPTBundles = 3;
    d.rows[0].nPCBundles = 1;
    d.fMg = 900;
    d.fMq = 500;
    d.fVg = 350;
    d.fVq = 200;
    d.bLocalCompression = 1;
    d.nIndirectForm = 1;
}

// Ini_Data, the section properties and the losses, as every check needs.
template <class Calc>
void PrepareThroughLosses(Calc& c) {
    c.Ini_Data();
    int section = 0;
    CRTF rtf;
    c.JiBenCanShu(section, &rtf);
    c.PreLoss(section, &rtf);
}

// The document of a tool: the service stages in order, shear and the
// construction stage by the member's switches, local compression last.
inline void ComposeToolOrder(CWanQuJiSuan& c, CRTF* rtf) {
    CWanQuData* d = c.WanQuData();
    int section = 0;
    if (!c.JiBenCanShu(section, rtf)) return;
    c.PreLoss(section, rtf);
    c.Load_Capability(section, rtf);
    c.Zjm_KangLie(section, rtf);
    if (d->bCheckShear) c.Sheer_Capability(section, rtf);
    c.Xjm_KangLie(section, rtf);
    c.BianXingNaoDu(section, rtf);
    if (d->bCheckConstruction) c.ConstructionPhase(rtf);
    c.Localcompress(rtf);
}

// The dump of a document (doc_dump.h) with its colour marks taken out, so
// that a warning reads as one text; the warning colour stays visible as
// "{#" in the dump itself.
inline std::string PlainText(const std::string& dump) {
    std::string out;
    for (std::size_t i = 0; i < dump.size(); ++i) {
        if (dump.compare(i, 2, "{#") == 0 && i + 9 <= dump.size()) {
            i += 8;  // "{#rrggbb "
            continue;
        }
        if (dump[i] == '}') continue;
        out += dump[i];
    }
    return out;
}

// The number after the last '=' of a named result's text.
inline double ValueOf(const std::string& text) {
    const auto at = text.rfind('=');
    return at == std::string::npos ? 0.0 : std::strtod(text.c_str() + at + 1, nullptr);
}

}  // namespace tendoncalc::testing
