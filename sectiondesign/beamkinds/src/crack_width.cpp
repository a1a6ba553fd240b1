// Crack width of the selected tension bars per calculation stage, the
// result texts, and the raise of the tension steel until the width meets
// its limit. The calculator takes the section turned so that the tension
// face is at the bottom.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

namespace {

// Member moments are held in kN·m while the crack calculator works in N·mm, so each moment is
// multiplied once on its way in: 120 kN·m becomes 1.2e8 N·mm.
constexpr float kNmmPerKNm = 1e6f;
// Upper bound in mm on the cover handed to the calculator; a cover of 65 goes in as 50, one of 35
// unchanged.
constexpr float kCoverCap = 50;

// Crack section type by section shape; shape 6 (bottom flange only) goes
// as the inverted T.
int CrackSectionType(int shape) {
    // Only sections without cast-in-place layers come through here. SetCrackParam picks type 5 or
    // 6 itself once a layer takes part, so a change in this mapping does not reach composite
    // sections. Shapes not listed fall back to type 1, the plain rectangle without flanges.
    switch (shape) {
        case 1: return 4;
        case 2:
        case 7: return 2;
        case 3:
        case 6: return 3;
        case 4: return 5;
        case 5: return 6;
        default: return 1;
    }
}

bool CrackLedgerShape(int shape) { return shape == 4 || shape == 5; }

// Width and height of one flange pair of the crack record.
struct CrackFlange {
    float w = 0;
    float h = 0;
};

// The stage's characteristic moment of a composite member (kN·m): stage 1
// the precast loads, stage 2 those of the second row, stage 0 the second
// stage's.
double CompositeStageMoment(const CLiangJMData& d, int stage) {
    // Stage 0 leaves out the first-row moments on purpose: for bottom tension Cal_LieFeng adds
    // their stress separately, as stress already locked into the bars before the topping worked.
    switch (stage) {
        case 1: return d.m_dM1Gk[0] + d.m_dM1Qk[0];
        case 2: return d.m_dM1Gk[1] + d.m_dM1Qk[1];
        default: return d.m_dM2Gk + d.m_dM2Qq;
    }
}

// The crack state of a record, kept over a second pass.
struct CrackState {
    double ate = 0, rhote = 0, sigma = 0, wmax = 0;
    int widthOk = 1, stressOk = 1, uncomputed = 0;
    // The braces fill the members by position, so the order of this list and of the declarations
    // above must change together. The values are copied, which lets the record be overwritten by
    // the next pass without touching the kept state.
    static CrackState Of(CBeamSectionResult& rec) {
        return {beamres::Ate(rec),     beamres::RhoTe(rec),    beamres::SigmaS(rec),         beamres::Wmax(rec),
                beamres::WidthOk(rec), beamres::StressOk(rec), beamres::CrackUncomputed(rec)};
    }
    void Into(CBeamSectionResult& rec) const {
        beamres::Ate(rec) = ate;
        beamres::RhoTe(rec) = rhote;
        beamres::SigmaS(rec) = sigma;
        beamres::Wmax(rec) = wmax;
        beamres::WidthOk(rec) = widthOk;
        beamres::StressOk(rec) = stressOk;
        beamres::CrackUncomputed(rec) = uncomputed;
    }
};

}  // namespace

// Finds the grade of the bars in tension at a stage. Side 0 is the bottom; the top sides count
// upwards with the layers, so top tension at stage 0 reads side 1 for a plain member, 2 with one
// layer and 3 with two. Returns what the data lookup returns, and the caller must handle 0.
int CLiangJMJiSuan::GetTenZJ(int stage, Rein_Prop& prop) const {
    const CLiangJMData& d = *Data();
    int side = 0;
    if (!IsBotTen(stage)) {
        if (stage == 0 && d.IsComposite())
            side = IsTwoLayer() ? 3 : 2;
        else if (stage == 0 || stage == 1)
            side = 1;
        else if (stage == 2 && IsTwoLayer())
            side = 2;
    }
    return d.Get_ZJProp(side, prop);
}

// Builds the calculator's record for one stage in three steps: material, then geometry by section
// type, then bars and cover. The record is reset first, so nothing survives from an earlier stage.
// Cal_LieFeng and GetCrackAs both start from it, which keeps the checked section and the section
// being reinforced the same.
void CLiangJMJiSuan::SetCrackParam(int stage, int fromSelection, cross_liefeng& rec) const {
    const CLiangJMData& d = *Data();
    const CLiangXuanJinRes& sel = Result()->m_XuanJin;
    const bool composite = d.IsComposite();
    const bool twoLayer = IsTwoLayer();
    const bool bottom = IsBotTen(stage) != 0;
    rec = cross_liefeng();
    rec.alfa1 = d.m_fAlpha1;
    rec.alfa2 = d.m_fAlpha2;
    rec.alfa3 = static_cast<float>(composite && stage != 0 ? d.m_dAlpha3C : d.m_dAlpha3);
    Rein_Prop bars;
    // An unknown grade is reported but does not stop the run; the fallback modulus and strength
    // keep the record usable for the calls that follow.
    if (!GetTenZJ(stage, bars)) {
        tell_error(0, "钢筋标号错误");
        bars.Es = 200000;
        bars.fyk = 235;
    }
    rec.Es = bars.Es;
    rec.fyk = bars.fyk;

    // The composite section takes its cast-in-place layers where a ledger
    // section has its ledge.
    const bool compositeSection = composite && (stage == 0 || (stage == 2 && twoLayer));
    float bLedge = d.m_fbf2;
    float hLedge = d.m_fhf2;
    if (compositeSection) {
        bLedge = static_cast<float>(d.m_dLayerB[0]);
        hLedge = static_cast<float>(d.m_dLayerH[0] + (twoLayer ? d.m_dLayerH[1] : 0.0));
    }
    const int type = compositeSection ? (d.m_nShape == 1 ? 6 : 5) : CrackSectionType(d.m_nShape);
    const float b = d.m_fb, h = d.m_fh;
    const CrackFlange top{d.m_fbf1, d.m_fhf1};
    const CrackFlange bottomFlange{d.m_fbf, d.m_fhf};
    // An absent flange is written as web width with zero height, so it adds no area while its
    // width stays meaningful.
    const CrackFlange none{b, 0};
    float H = h, B = b;
    CrackFlange tension = none, compression = none, ledge{};
    switch (type) {
        case 1: ledge = none; break;
        case 2:
            (bottom ? compression : tension) = top;
            break;
        case 3:
            if (bottom)
                tension = bottomFlange;
            else
                compression = top;
            break;
        case 4:
            // Under top tension the section is turned over, so the two flanges swap roles.
            tension = bottom ? bottomFlange : top;
            compression = bottom ? top : bottomFlange;
            break;
        case 5:
            H = h + hLedge;
            if (bottom) {
                compression = {bLedge, top.h};
                ledge = {bLedge, hLedge};
            } else {
                // Turned over, the layer lies at the bottom: its width becomes the web B, and the
                // precast web above it becomes the ledge, with the top flange height taken off.
                // Without a layer width the top flange width stands in.
                B = bLedge > 0 ? bLedge : top.w;
                tension = {bLedge, 0};
                compression = {b, top.h};
                ledge = {b, h - top.h};
            }
            break;
        default:  // 6
            H = h + hLedge;
            if (bottom) {
                tension = bottomFlange;
                compression = {bLedge, top.h};
                ledge = {bLedge, hLedge};
            } else {
                tension = {bLedge, 0};
                compression = bottomFlange;
            }
            break;
    }
    const int offset = compositeSection ? (stage == 0 && twoLayer ? 2 : 1) : 0;
    // The switch added the height of both layers for every composite stage of a two-layer member;
    // here the height is cut back to the layers present at this stage. With h = 500 and layers of
    // 100 and 80, stage 2 gets H = 600 and stage 0 gets 680. This must stay after the switch,
    // since it overwrites H, B and the ledge or tension width set there.
    if (compositeSection) {
        const bool bothLayers = stage == 0 && twoLayer;
        const double layers = d.m_dLayerH[0] + (bothLayers ? d.m_dLayerH[1] : 0.0);
        H = static_cast<float>(h + layers);
        if (type == 5 && !bottom && d.m_dLayerB[0] > 0) B = static_cast<float>(d.m_dLayerB[0]);
        if (bottom)
            ledge.h = static_cast<float>(layers);
        else
            tension.w = static_cast<float>(bothLayers ? d.m_dLayerB[1] : d.m_dLayerB[0]);
    }
    rec.type = type;
    rec.h = H;
    rec.b = B;
    rec.bf = tension.w;
    rec.hf = tension.h;
    rec.bf1 = compression.w;
    rec.hf1 = compression.h;
    rec.b3 = ledge.w;
    rec.h3 = ledge.h;

    // Index of the top side at this stage: 1 without layers, 2 at stage 0 with one layer or at
    // stage 2, and 3 at stage 0 with two layers.
    const int topSide = offset + 1;
    const int tensionSide = bottom ? 0 : topSide;
    const int areaSide = bottom ? 0 : (composite && !CrackLedgerShape(d.m_nShape) ? topSide : 1);
    rec.as = static_cast<float>(d.m_dAs[tensionSide]);
    rec.as1 = static_cast<float>(d.m_dAs[bottom ? topSide : 0]);
    rec.c = std::min(static_cast<float>(d.m_dCover[tensionSide]), kCoverCap);
    // A check uses the selected bars with the diameter derived from them; otherwise the required
    // total and the input diameter stand in, as no selection is needed then.
    if (fromSelection) {
        rec.As = static_cast<float>(sel.m_OneEdge[areaSide].m_dArea);
        rec.d = sel.GetDengXiaD(tensionSide);
    } else {
        rec.As = static_cast<float>(beamres::SideTotal(*Result(), areaSide));
        rec.d = static_cast<float>(d.m_nZJD[tensionSide]);
    }
    rec.ea = 0;
}

// Checks one stage and writes its stress, width and flags into the stage's record, or the single
// section record of a plain member. Top tension and stage 1 use plain bending; bottom tension at
// stages 2 and 0 sums the stresses from successive castings and takes the width from that sum.
// Returns 1 even when the check fails, so callers must read the flags.
int CLiangJMJiSuan::Cal_LieFeng(int stage) {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const bool composite = d.IsComposite();
    CBeamSectionResult& rec = composite ? beamres::Stage(r, stage) : beamres::Section(r);
    cross_liefeng p;
    SetCrackParam(stage, 1, p);
    CJsLieFen2011 calc;
    const bool bottom = IsBotTen(stage) != 0;
    // The calculator answers 0 for a section it cannot form and for missing
    // bars; such a width is a failed check, never a pass.
    auto formsWidth = [&](double M) {
        const double n = 0, m = M;
        return p.As > 1e-6f && calc.GetAte(2, &p, &n, &m) >= 0;
    };
    bool uncomputed = false;
    double w = 0, sigma = 0;
    auto bending = [&](double M) {
        // The section is probed only when there is a moment to carry. A negligible moment
        // therefore does not turn missing bars into a failed check.
        if (std::fabs(M) >= m_fZero && !formsWidth(M * kNmmPerKNm)) {
            uncomputed = true;
            return;
        }
        // The stress is read from the calculator after Cal, which has to run first.
        w = std::max(0.0f, calc.Cal(0, static_cast<float>(M) * kNmmPerKNm, 2, &p));
        sigma = calc.sigmas;
    };
    if (!composite) {
        bending(d.m_fMq);
    } else if (!bottom) {
        const double M = CompositeStageMoment(d, stage);
        // A moment whose sign does not match the tension face leaves the record as it was, and the
        // stage counts as done.
        if (!(M <= m_fTenLimit)) return 1;
        bending(M);
    } else if (stage == 1) {
        const double M = d.m_dM1Gk[0] + d.m_dM1Qk[0];
        if (!(M > m_fTenLimit)) return 1;
        bending(M);
    } else {
        const double M1Gk = d.m_dM1Gk[0] * kNmmPerKNm;
        // Checked before any stress is formed, because the steel area is the divisor in all of
        // these stresses.
        if (p.As <= 1e-6f) {
            uncomputed = true;
        } else if (stage == 2) {
            // Stage 2 carries the first row's permanent moment as stress from the precast section
            // and adds the second row's moment on the section with the first layer. Slots 1 and 4
            // belong to this stage and slots 0, 2 and 3 to stage 0, so the two stages do not
            // overwrite each other.
            const double s1 = calc.GetSigmal1s(M1Gk, &p);
            const double s2 = calc.GetSigmal2s((d.m_dM1Gk[1] + d.m_dM1Qk[1]) * kNmmPerKNm, &p);
            r.m_dCrackSigma[1] = s1;
            r.m_dCrackSigma[4] = s2;
            sigma = s1 + s2;
        } else {
            const double s2 = calc.GetSigmal2s((d.m_dM2Gk + d.m_dM2Qq) * kNmmPerKNm, &p);
            double s1 = 0, s1second = 0;
            if (IsTwoLayer()) {
                // Each earlier moment acted before some of the concrete was cast, and h3 is set to
                // the height added after it. With layers of 100 and 80, the second-row moment uses
                // 80 and the first-row moment 180. A copy is used because the width below still
                // needs the unchanged record.
                cross_liefeng layer = p;
                layer.h3 = static_cast<float>(d.m_dLayerH[1]);
                s1second = calc.GetSigmal1s(d.m_dM1Gk[1] * kNmmPerKNm, &layer);
                layer.h3 = static_cast<float>(d.m_dLayerH[0] + d.m_dLayerH[1]);
                s1 = calc.GetSigmal1s(M1Gk, &layer);
            } else {
                s1 = calc.GetSigmal1s(M1Gk, &p);
            }
            r.m_dCrackSigma[0] = s1;
            r.m_dCrackSigma[2] = s1second;
            r.m_dCrackSigma[3] = s2;
            sigma = s1 + s1second + s2;
        }
        if (!uncomputed) {
            w = calc.GetWmax(2, sigma, &p);
            if (w < 0) uncomputed = true;
        }
    }
    // The width and stress are cleared so that no half-formed number is shown; the failure lives
    // in the uncomputed flag and the width flag, not in the value 0.
    if (uncomputed) {
        w = 0;
        sigma = 0;
    }
    beamres::Ate(rec) = calc.Ate;
    beamres::RhoTe(rec) = calc.rhote;
    beamres::SigmaS(rec) = sigma;
    beamres::Wmax(rec) = w;
    beamres::CrackUncomputed(rec) = uncomputed ? 1 : 0;
    // A width equal to the limit passes.
    beamres::WidthOk(rec) = !uncomputed && d.m_fWlim >= w ? 1 : 0;
    Rein_Prop bars;
    if (composite) {
        const int side = bottom ? 0 : (stage == 0 ? (IsTwoLayer() ? 3 : 2) : stage);
        d.Get_ZJProp(side, bars);
        // Composite members are held to 0.8 of the design strength, others to the characteristic
        // strength. SetVar_LieFeng prints the same limits, so both places must change together.
        beamres::StressOk(rec) = 0.8 * bars.fy >= sigma ? 1 : 0;
    } else {
        d.Get_ZJProp(bottom ? 0 : 1, bars);
        beamres::StressOk(rec) = bars.fyk >= sigma ? 1 : 0;
    }
    return 1;
}

// Runs the stages in casting order with stage 0 last. A prestressed member with bottom tension at
// stage 0 gets no check there and the result is 0, though the earlier stages have already been
// stored.
int CLiangJMJiSuan::Cal_LieFeng() {
    CLiangJMData& d = *Data();
    int result = 1;
    if (d.IsComposite()) {
        Result()->m_XuanJin.m_pJMData = &d;
        result *= Cal_LieFeng(1);
        if (IsTwoLayer()) result *= Cal_LieFeng(2);
    }
    if (d.m_bYYL && IsBotTen(0)) return 0;
    return result * Cal_LieFeng(0);
}

int CLiangJMJiSuan::JiSuan_LieFeng() {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    Cal_LieFeng();
    if (d.m_bSingleM == 0) {
        // The second load set is swapped into the shared member data because the stage routines
        // read their moments from there. The originals are kept so that they can be put back
        // before the texts are written.
        const float keptM = d.m_fM;
        const double keptM2Q = d.m_dM2Q;
        const float keptMq = d.m_fMq;
        d.m_fM = d.m_fM1;
        d.m_dM2Q = d.m_fM1c;
        d.m_fMq = d.m_fMq2;
        CBeamSectionResult& one = beamres::Section(r);
        const CrackState first = CrackState::Of(one);
        Cal_LieFeng();
        // The larger width governs; a width that could not be formed fails.
        const bool firstGoverns =
            !beamres::CrackUncomputed(one) && (first.uncomputed || first.wmax > beamres::Wmax(one));
        if (firstGoverns) first.Into(one);
        d.m_fM = keptM;
        d.m_dM2Q = keptM2Q;
        d.m_fMq = keptMq;
    }
    Rein_Prop bars;
    if (d.IsComposite()) {
        for (int stage = 1; stage < StageCount(); ++stage) {
            d.Get_ZJProp(IsBotTen(stage) ? 0 : stage, bars);
            SetVar_LieFeng(stage, bars);
        }
    }
    const int topSide = d.IsComposite() ? (IsTwoLayer() ? 3 : 2) : 1;
    // Stage 0 is written on its own because its top side index depends on the number of layers,
    // whereas in the loop above it equals the stage.
    d.Get_ZJProp(IsBotTen(0) ? 0 : topSide, bars);
    SetVar_LieFeng(0, bars);
    return 1;
}

// Turns a stage's record into the stress and width texts of the bending store. It relies on
// Cal_LieFeng having filled the record, and itself clears the stress when the moment is
// negligible.
void CLiangJMJiSuan::SetVar_LieFeng(int stage, const Rein_Prop& prop) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const bool composite = d.IsComposite();
    CBeamSectionResult& rec = composite ? beamres::Stage(r, stage) : beamres::Section(r);
    CVarStore& store = beamres::Bending(rec);
    const double M = composite ? CompositeStageMoment(d, stage) : d.m_fMq;
    if (std::fabs(M) < m_fZero) beamres::SigmaS(rec) = 0;
    const double sigma = beamres::SigmaS(rec);

    std::string formula = "Mk/(0.87h`0~A`s~)";
    if (composite) {
        const bool twoLayer = IsTwoLayer();
        const char* layerSuffix = twoLayer ? "1" : "";
        std::vector<std::string> parts;
        const double m1gk = d.m_dM1Gk[0];
        // The carried-over term appears only when the stage moment gives bottom tension and the
        // earlier moment has the same sign. A one-layer member at stage 0 with M1Gk = 30 and a
        // second-stage moment of 50 prints this term, a plus and the second-stage term.
        if ((stage == 0 || stage == 2) && M > m_fTenLimit && M * m1gk > 0) {
            const char* section = stage == 2 ? "2" : "";
            parts.push_back(calcframe::FormatTyped("(1-1.5(1-(h`01~/h`0%s~)^2~)M`1Gk%s~)/(0.87h`0%s~A`s~)", section,
                                                   layerSuffix, section));
        }
        if (stage == 0 && twoLayer && M * d.m_dM1Gk[1] > 0)
            parts.emplace_back("(1-1.5(1-(h`02~/h`0~)^2~)M`1Gk2~)/(0.87h`0~A`s~)");
        if (stage == 0) parts.emplace_back("(M`2Gk~+M`2Qq~)/(0.87h`0~A`s~)");
        if (stage == 1) parts.push_back(calcframe::FormatTyped("(M`1Gk%s~+M`1Qk~)/(0.87h`01~A`s~)", layerSuffix));
        if (stage == 2) parts.emplace_back("(M`1Gk2~+M`1Qk~)/(0.87h`02~A`s~)");
        formula.clear();
        // The plus goes in front of every part but the first, so the formula reads correctly
        // whichever terms were left out.
        for (const std::string& part : parts) formula += (formula.empty() ? "" : "+") + part;
    }
    const double limit = composite ? 0.8 * prop.fy : prop.fyk;
    const bool stressOk = sigma <= limit;
    store.SetVar(kStressText, "裂缝计算时钢筋应力", "%sσ`%s~=%s=%.2fN/mm^2~ %s %s=%.0fN/mm^2~%s\n",
                 stressOk ? "" : beamdoc::kFail, composite ? "ls" : "sk", formula, sigma, stressOk ? "≤" : ">",
                 composite ? "0.8f`y~" : "f`yk~", limit, stressOk ? "。" : "，不满足!");
    store.SetVar(kChaoStress, "是否超钢筋应力", "%d", stressOk ? 0 : 1);
    const double wlim = d.m_fWlim;
    // Without a width there is no number to compare, so the text states the failure and the normal
    // sentence is skipped; the stress text above has already been stored.
    if (beamres::CrackUncomputed(rec)) {
        store.SetVar(kLieFengText, "裂缝宽度是否满足要求", "%sW`max~无法计算，不满足!", beamdoc::kFail);
        return;
    }
    const double w = beamres::Wmax(rec);
    const bool within = w <= wlim;
    store.SetVar(kLieFengText, "裂缝宽度是否满足要求", "%sW`max~=%.3fmm %s W`lim~=%.3fmm，%s",
                 within ? "" : beamdoc::kFail, w, within ? "≤" : ">", wlim, within ? "满足。" : "不满足!");
}

// Finds the steel area at which the stage just meets the width limit, in mm², or -1 when there is
// nothing to solve: the section cannot be formed, the moment does not pull on the assumed face, or
// the stress is not positive. The branches follow those of Cal_LieFeng so that the area answers
// the same check.
double CLiangJMJiSuan::GetCrackAs(int stage) {
    const CLiangJMData& d = *Data();
    const bool composite = d.IsComposite();
    const bool twoLayer = IsTwoLayer();
    const bool bottom = IsBotTen(stage) != 0;
    cross_liefeng p;
    SetCrackParam(stage, 1, p);
    int n = 100;
    if (d.m_nKind == 2 || d.m_nKind == 3) {
        const int side = bottom ? 0 : (composite ? (stage == 0 ? (twoLayer ? 3 : 2) : stage) : 1);
        // Integer result: a diameter of 16 gives 62. Without a diameter n stays 100, which also
        // avoids dividing by zero.
        if (d.m_nZJD[side] > 0) n = 1000 / d.m_nZJD[side];
    }
    const double wlim = d.m_fWlim;
    CJsLieFen2011 calc;
    // A section the calculator cannot form has no area that satisfies.
    auto formsSection = [&](double M) {
        const double n0 = 0, m = M;
        return calc.GetAte(2, &p, &n0, &m) >= 0;
    };
    auto plain = [&](double M) {
        const double m = M * kNmmPerKNm;
        return formsSection(m) ? calc.GetAsByWmax(0, m, 2, wlim, n, &p) : -1.0;
    };
    if (!composite) return plain(d.m_fMq);
    if (!bottom) {
        const double M = CompositeStageMoment(d, stage);
        return M <= m_fTenLimit ? plain(M) : -1.0;
    }
    if (stage == 1) {
        const double M = d.m_dM1Gk[0] + d.m_dM1Qk[0];
        return M > m_fTenLimit ? plain(M) : -1.0;
    }
    // Called with a zero moment, so only the geometry is probed here; the moments are tested
    // through the stress below.
    if (!formsSection(0) || p.As <= 1e-6f) return -1;
    const double m1[2] = {d.m_dM1Gk[0] * kNmmPerKNm, d.m_dM1Gk[1] * kNmmPerKNm};
    if (stage == 2) {
        const double M2 = (d.m_dM1Gk[1] + d.m_dM1Qk[1]) * kNmmPerKNm;
        if (!(calc.GetSigmal2s(M2, &p) > 0)) return -1;
        return calc.GetAsByWmax(1, m1, M2, wlim, n, &p);
    }
    const double M2 = (d.m_dM2Gk + d.m_dM2Qq) * kNmmPerKNm;
    if (!twoLayer) {
        if (!(calc.GetSigmals(1, m1, M2, &p) > 0)) return -1;
        return calc.GetAsByWmax(1, m1, M2, wlim, n, &p);
    }
    // One record for each earlier moment. The first keeps the height of both layers and goes with
    // m1[0]; the second carries only the last layer and goes with m1[1], the same pairing as in
    // Cal_LieFeng.
    cross_liefeng parts[2] = {p, p};
    parts[1].h3 = static_cast<float>(d.m_dLayerH[1]);
    if (!(calc.GetSigmals(2, m1, M2, parts) > 0)) return -1;
    return calc.GetAsByWmax(2, m1, M2, wlim, n, parts);
}

// Returns 0 only when no area was found; 1 also covers the case where the present steel is enough
// and nothing changes.
int CLiangJMJiSuan::CalAsByWmax(int stage) {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    const double A = GetCrackAs(stage);
    if (A <= 0) return 0;
    if (IsBotTen(stage)) {
        // The bottom total is raised only if the need exceeds both the selected bars and the
        // present demand. With 1017 selected, 980 demanded and 1100 needed it becomes 1100 less
        // 1e-6; with 1256 selected it stays at 980.
        if (A > sel.m_OneEdge[0].m_dArea && A > beamres::SideTotal(r, 0)) beamres::SideTotal(r, 0) = A - 1e-6;
    } else if (d.IsComposite()) {
        const int k = stage == 0 ? (IsTwoLayer() ? 3 : 2) : stage;
        if (A > sel.m_OneEdge[k].m_dArea) beamres::SideTotal(r, k) = A - 1e-6;
    } else if (A > sel.m_OneEdge[1].m_dArea && A > beamres::SideTotal(r, 1)) {
        beamres::SideTotal(r, 1) = A - 1e-6;
    }
    return 1;
}

int CLiangJMJiSuan::CalAsByWmax() {
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const bool composite = d.IsComposite();
    double before[4];
    // The totals at entry are the reference for the raised marks. Stages with bottom tension share
    // side 0, so a later stage is also marked if an earlier one raised that side.
    for (int k = 0; k < 4; ++k) before[k] = beamres::SideTotal(r, k);
    std::vector<int> stages;
    if (composite) {
        stages.push_back(1);
        if (IsTwoLayer()) stages.push_back(2);
    }
    stages.push_back(0);
    int result = 1;
    for (int stage : stages) {
        // A stage without a solution makes the product 0 but does not stop the remaining stages
        // from raising their own steel.
        result *= CalAsByWmax(stage);
        int slot = 0;
        if (!IsBotTen(stage)) slot = stage != 0 ? stage : (composite ? (IsTwoLayer() ? 3 : 2) : 1);
        if (beamres::SideTotal(r, slot) > before[slot])
            beamres::CrackRaised(composite ? beamres::Stage(r, stage) : beamres::Section(r)) = 1;
    }
    return result;
}
