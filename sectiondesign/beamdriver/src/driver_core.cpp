// The design driver: input checks, the design pass with its second-moment
// envelope, the verdicts and the gathering of the section records.

#include <cmath>
#include <iterator>
#include <numbers>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <drawpens/pen_sgt.h>
#include <materials/material_lookup.h>
#include <winport/crt.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

namespace {

// Section code of the kind routines by section shape (shape 6, the L form
// with its flange at the bottom, goes as an inverted T).
int SectionCodeOfShape(int shape) {
    // The map exchanges 4 with 6 and 5 with 7 and leaves other values alone, so a shape number and
    // a section code look alike but must not be mixed. Shape 7, for example, becomes code 5 and is
    // designed as a T section.
    switch (shape) {
        case 4: return 6;
        case 5: return 7;
        case 6: return 4;
        case 7: return 5;
        default: return shape;
    }
}

// This takes a shape number, not a section code; the same two shapes are 6 and 7 after
// SectionCodeOfShape.
bool IsLedgerShape(int shape) { return shape == 4 || shape == 5; }

// Both passes of the second-moment design must succeed; a failure keeps
// its code, −1 before −2 before 0 before −10.
int CombinePassStatus(int first, int second) {
    // Passes of -10 and -2 give -2, since the listed codes win. Passes of 1 and -10 match nothing
    // in the list and fall through to the last line, which returns -10.
    if (first == 1 && second == 1) return 1;
    for (int code : {-1, -2, 0})
        if (first == code || second == code) return code;
    return first != 1 ? first : second;
}

// "PJManZu": 0 when the provided quantity is strictly greater.
void SetVerdict(CVarStore& store, const char* key, double provided, double required) {
    // Equal areas count as not met: 1140 mm² provided for 1140 required stores 1.
    store.SetVar(key, beamkeys::kPJManZuTitle, "%d", provided > required ? 0 : 1);
}

}  // namespace

CLiangJMJiSuan::CLiangJMJiSuan() : m_Clock(winport::LocalTimeNow) {}

CLiangJMJiSuan::~CLiangJMJiSuan() = default;

// The cast is unchecked, so m_pData must point to a CLiangJMData. A null pointer stays null, and
// the entry points test for it.
CLiangJMData* CLiangJMJiSuan::Data() const { return static_cast<CLiangJMData*>(m_pData); }

CLiangJMResult* CLiangJMJiSuan::Result() const { return static_cast<CLiangJMResult*>(m_pResult); }

// Two layers mean a composite beam (kind 1) with the cross beam flag set. The answer moves the
// precast top bars from side 2 to side 3.
bool CLiangJMJiSuan::IsTwoLayer() const {
    const CLiangJMData* d = Data();
    return d && d->m_nKind == 1 && d->m_bCrossBeam;
}

// One stage for a plain section, two for a composite one and three with two layers. GatherRecord
// and Get_PJManZu use this as their loop limit.
int CLiangJMJiSuan::StageCount() const {
    const CLiangJMData* d = Data();
    if (!d || !d->IsComposite()) return 1;
    return IsTwoLayer() ? 3 : 2;
}

int CLiangJMJiSuan::IsBotTen(int stage) const {
    const CLiangJMData* d = Data();
    return d ? d->IsBotTen(stage) : 1;
}

// Only the stages the member has are written; the others keep the value 1 from ResetWorkingState.
void CLiangJMJiSuan::StoreStageTension() {
    m_nBotTen[0] = IsBotTen(0);
    if (Data()->IsComposite()) m_nBotTen[1] = IsBotTen(1);
    if (IsTwoLayer()) m_nBotTen[2] = IsBotTen(2);
}

// Returns the driver to step 0, the design step, with no custom materials. JiSuan calls it before
// each design, so one run leaves nothing for the next.
void CLiangJMJiSuan::ResetWorkingState() {
    m_nBotTen[0] = m_nBotTen[1] = m_nBotTen[2] = 1;
    m_nZJGrade[0] = m_nZJGrade[1] = 2;
    m_bCustom[0] = m_bCustom[1] = m_bCustom[2] = 0;
    m_CustomCon = Con_Prop();
    m_CustomZJ[0] = m_CustomZJ[1] = Rein_Prop();
    m_dVsb = 0;
    m_nCalStep = 0;
    m_bPreCastStage = 0;
    m_dRhoMinC[0] = m_dRhoMinC[1] = m_dRhoMinC[2] = 0.002;
    m_bMinPass = 0;
    m_bAssumedAs = 0;
}

// The plain record and the stage records are all cleared, whichever the member uses.
void CLiangJMJiSuan::ResetCrackRaised(CLiangJMResult& result) const {
    beamres::CrackRaised(beamres::Section(result)) = 0;
    for (int i = 0; i < CLiangJMResult::kStages; ++i) beamres::CrackRaised(beamres::Stage(result, i)) = 0;
}

// Returns 0 after reporting the first value that cannot be calculated, else 1. The narrow flange
// notice and the message for kind 4 are shown without changing the return value.
int CLiangJMJiSuan::CheckData() {
    const CLiangJMData* d = Data();
    if (!d) return 1;
    // Sizes in mm: a file may carry any real, the formulas take a section.
    constexpr double kLargestSize = 1e6;
    const struct {
        const char* label;
        double value;
    } sizes[] = {{"b", d->m_fb},     {"h", d->m_fh},       {"bf''", d->m_fbf2}, {"hf''", d->m_fhf2},
                 {"bf'", d->m_fbf1}, {"hf'", d->m_fhf1},   {"dh'", d->m_fdh1},  {"bf", d->m_fbf},
                 {"hf", d->m_fhf},   {"dh", d->m_fdh},     {"as", d->m_dAs[0]}, {"as'", d->m_dAs[1]}};
    for (const auto& size : sizes) {
        // The finiteness test catches NaN and infinity, and the later sign tests rely on that: NaN
        // compared with zero would be false and pass.
        if (std::isfinite(size.value) && std::fabs(size.value) <= kLargestSize) continue;
        tell_error1(0, "截面尺寸%s的值无效（超出±1000000mm），不计算!", size.label);
        return 0;
    }
    // Every section has a web of some width and depth; no size or distance
    // is less than zero.
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        // The first two entries of the table are b and h, so their order matters. These must be
        // above zero, while a flange size or bar distance may be zero.
        const bool web = i < 2;  // b and h
        if (sizes[i].value < 0 || (web && sizes[i].value == 0)) {
            tell_error1(0, web ? "截面尺寸%s必须大于零，不计算!" : "截面尺寸%s不能小于零，不计算!", sizes[i].label);
            return 0;
        }
    }
    // The strengths come from the code tables: a grade they do not hold has
    // none.
    const int parts = d->IsComposite() ? 2 : 1;
    // Part 0 is the precast concrete and part 1 the cast-in-place concrete; a plain section has
    // only part 0.
    for (int part = 0; part < parts; ++part) {
        Con_Prop concrete;
        if (d->Get_ConProp(part, concrete)) continue;
        const char* caption = !d->IsComposite() ? "混凝土" : part == 0 ? "预制砼" : "现浇砼";
        tell_error1(0, "%s等级%d的值无效，不计算!", caption, d->Get_CGrade(part));
        return 0;
    }
    const bool narrowLedge = d->m_nKind == 0 && IsLedgerShape(d->m_nShape) && d->m_fbf2 < d->m_fb;
    const bool narrowLayer =
        d->m_nKind == 1 && (d->m_nShape == 1 || d->m_nShape == 2) && d->m_fb > d->m_dLayerB[0];
    if (narrowLedge || narrowLayer) tell_error(0, "注意：此时bf''<b!");
    if (d->m_nKind == 4) tell_error1(1, "%s", "此版本不支持桩帽计算!");
    return 1;
}

// Checks how the sizes fit together, after which the section formulas may run. It stops at the
// first fault with a message and returns 0.
int CLiangJMJiSuan::CheckDataBase() {
    const CLiangJMData& d = *Data();
    for (float size : {d.m_fh, d.m_fb, d.m_fbf, d.m_fbf1, d.m_fhf, d.m_fhf1, d.m_fdh, d.m_fdh1}) {
        if (size < 0) {
            tell_error(0, "截面尺寸<0错误!");
            return 0;
        }
    }
    // A flange must be wider than the web, not just as wide, and flange plus haunch must fit in
    // the depth. With h = 500, flanges of 150 and haunches of 100 add up to exactly 500 and still
    // pass.
    bool wrong = false;
    if (d.m_nShape == 1)
        wrong = d.m_fhf + d.m_fdh + d.m_fhf1 + d.m_fdh1 > d.m_fh || d.m_fb >= d.m_fbf || d.m_fb >= d.m_fbf1;
    else if (d.m_nShape == 2 || d.m_nShape == 7)
        wrong = d.m_fhf1 + d.m_fdh1 > d.m_fh || d.m_fb >= d.m_fbf1;
    else if (d.m_nShape == 6)
        wrong = d.m_fhf + d.m_fdh > d.m_fh || d.m_fb >= d.m_fbf;
    if (wrong) {
        tell_error(0, "截面尺寸错误!");
        return 0;
    }
    const double asBottom = d.m_dAs[0];
    const double asTop = d.m_dAs[1];
    // The depth must hold both bar distances and the width twice the smaller one: distances of 40
    // and 60 need h of at least 100 and b of at least 80.
    if (d.m_fh < asBottom + asTop || d.m_fb < 2 * std::min(asBottom, asTop)) {
        tell_error(0, "截面尺寸太小错误!");
        return 0;
    }
    // The span is in metres and the depth in millimetres. A span of 4 m over 800 mm gives exactly
    // 5 and is refused, while over 1000 mm it gives 4 and passes.
    if (d.m_nKind == 0 && d.m_nBeamType == 1 && 1000 * d.m_fSpan / d.m_fh >= 5) {
        tell_error(0, "深梁尺寸错误!跨高比必须小于5");
        return 0;
    }
    return 1;
}

int CLiangJMJiSuan::JiSuan() {
    CLiangJMData* d = Data();
    CLiangJMResult* r = Result();
    if (!d || !r) return 0;
    // Both links are saved because the result is replaced by a fresh one below, and they have to
    // survive that.
    CLiangJMData* const dataLink = r->m_pData;
    CLiangJMData* const selectionLink = r->m_XuanJin.m_pJMData;
    *r = CLiangJMResult();
    r->m_nKangLieNum = 0;
    // The placement is set by hand because the assignment of a result does not carry it over.
    beamres::TendonPlacement(*r) = 0;
    for (int i = 0; i <= beamres::kGouZaoStirrups; ++i) beamres::SetGouZao(*r, i, 0);
    r->m_pData = dataLink;
    r->m_XuanJin.m_pJMData = selectionLink;
    // A prestressed member is not designed here: it leaves with an emptied result and status 1,
    // and JiSuan_AfterModify checks the given bars.
    if (d->m_bYYL) return 1;

    ResetWorkingState();
    beamres::OrdinaryBeam(*r) = d->m_nKind == 0 && d->m_nBeamType == 0 ? 1 : 0;
    // The bending stores are emptied before the design so that GatherRecord cannot read a flag
    // from an earlier run.
    beamres::Bending(beamres::Section(*r)).Clear();
    for (int i = 0; i < CLiangJMResult::kStages; ++i) beamres::Bending(beamres::Stage(*r, i)).Clear();
    // Any status other than 1, including -10 for too much steel, becomes 0, and the records are
    // then not gathered.
    if (Cal_LiangJM() != 1) return 0;
    GatherRecord(*r);
    return 1;
}

// Turns the text the design steps left in the stores into numbers and flags of the section
// records. It depends on those stores having been copied into the result first.
void CLiangJMJiSuan::GatherRecord(CLiangJMResult& result) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    auto flagIs1 = [](const CVarStore& s, const char* key) { return winport::Atoi(s[key]) == 1; };
    auto fillCommon = [&](CBeamSectionResult& rec, const char* rouKey) {
        const CVarStore& wan = beamres::Bending(rec);
        beamres::RhoMin(rec) = winport::Atof(wan[rouKey]);
        // The store's flag is 1 for a fault, while the record's field is true when the section is
        // in order, so the test is for zero.
        beamres::SectionOk(rec) = winport::Atoi(wan[kChaoJM]) == 0;
        beamres::BottomChaoJin(rec) = flagIs1(wan, kChaoJinXia);
        beamres::TopChaoJin(rec) = flagIs1(wan, kChaoJinShang);
        beamres::BottomAreaText(rec) = wan[kAsXiaText];
        beamres::TopAreaText(rec) = wan[kAsShangText];
        beamres::ShearOk(rec) = winport::Atoi(beamres::Shear(rec)[kJNChaoJM]) == 0;
    };
    if (!d.IsComposite()) {
        CBeamSectionResult& rec = beamres::Section(result);
        const bool deep = d.m_nKind == 0 && d.m_nBeamType == 1;
        fillCommon(rec, deep ? kRouMinLa : kRouMin);
        Rein_Prop bottom;
        d.Get_ZJProp(0, bottom);
        beamres::StressOk(rec) = bottom.fyk >= beamres::SigmaS(rec);
        beamres::SetGouZao(result, 0, flagIs1(beamres::Bending(rec), kGouZaoXia));
        beamres::SetGouZao(result, 1, flagIs1(beamres::Bending(rec), kGouZaoShang));
        // For kind 4 the shear store is not consulted: shear is marked as met and no stirrup flag
        // is set.
        if (d.m_nKind != 4)
            beamres::SetGouZao(result, beamres::kGouZaoStirrups, flagIs1(beamres::Shear(rec), kJNGouZao));
        else
            beamres::ShearOk(rec) = 1;
        return;
    }
    for (int stage = 0; stage < StageCount(); ++stage) {
        CBeamSectionResult& rec = beamres::Stage(result, stage);
        fillCommon(rec, kRouMin);
        Rein_Prop bars;
        d.Get_ZJProp(stage, bars);
        // Stage 1 may go up to the characteristic strength, the other stages up to 0.8 of the
        // design strength: bars with fy = 360 are limited to 288 N/mm².
        const double limit = stage == 1 ? bars.fyk : 0.8 * bars.fy;
        beamres::StressOk(rec) = limit >= beamres::SigmaS(rec);
        const CVarStore& wan = beamres::Bending(rec);
        if (stage == 0) {
            beamres::SetGouZao(result, 0, flagIs1(wan, kGouZaoXia));
            // Stage 0 writes its top flag to side 2, or side 3 with two layers. The later stages
            // write to sides 1 and 2, so no two stages share an index.
            beamres::SetGouZao(result, IsTwoLayer() ? 3 : 2, flagIs1(wan, kGouZaoShang));
            beamres::SetGouZao(result, beamres::kGouZaoStirrups, flagIs1(beamres::Shear(rec), kJNGouZao));
        } else {
            beamres::SetGouZao(result, stage, flagIs1(wan, kGouZaoShang));
        }
    }
}

int CLiangJMJiSuan::Cal_LiangJM() {
    CLiangJMResult& r = *Result();
    r.m_pData = Data();
    // The selection reads the section through its own link, so both links are set before the
    // design starts.
    r.m_XuanJin.m_pJMData = Data();
    beamres::DesignMode(r) = 1;
    return JiSuan_MianJi_XuanJin();
}

// Without m_bCrackBack it designs and selects once. With it, the area step also works back from
// the crack width, and if that fails for an ordinary member the function calls itself once with
// the switch off.
int CLiangJMJiSuan::JiSuan_MianJi_XuanJin() {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    beamres::SideBars(r) = 0;
    StoreStageTension();
    if (!d.m_bCrackBack) {
        if (d.m_bYYL) {
            const bool crackAllowed = d.m_pYYLData && d.m_pYYLData->m_bCrackAllowed;
            // The result is 2 for both faces when no cracks are allowed, otherwise the tension
            // face of stage 0: 1 for the bottom, 0 for the top.
            beamres::TendonPlacement(r) = !crackAllowed ? 2 : (IsBotTen(0) ? 1 : 0);
        } else {
            // The copy of the design result leaves the placement behind, so
            // the result says here that no face has tendons.
            beamres::TendonPlacement(r) = -1;
        }
        // The input is saved because the design steps work on it directly; it is put back below,
        // after the bars are selected and the messages rewritten.
        m_SavedData = d;
        if (!CheckDataBase()) return 0;
        const int status = BeamJMPeiJin();
        ResetPeiJinMsg();
        if (status == 1) {
            r.m_XuanJin.m_pJMData = &d;
            // The outer status is also 1 for selection codes other than 1, so the selection's own
            // status is tested before Get_vs runs.
            if (beamres::SelectStatus(r) == 1) r.m_XuanJin.Get_vs(beamres::TendonPlacement(r));
        }
        d = m_SavedData;
        ResetCrackRaised(r);
        return status;
    }
    int status = JiSuan_MianJi();
    beamres::DesignStatus(r) = status;
    if (status > 0) {
        status = JMXuanJin(r);
        beamres::SelectStatus(r) = status;
        // Both values mean that no bars were found. Other statuses go on to the verdicts, but only
        // status 1 reaches Get_vs.
        if (status == 0 || status == -100) {
            tell_error(0, "选筋失败");
        } else {
            Get_PJManZu(r);
            ResetPeiJinMsg();
            if (status == 1) {
                r.m_XuanJin.m_pJMData = &d;
                if (beamres::SelectStatus(r) == 1) r.m_XuanJin.Get_vs(beamres::TendonPlacement(r));
            }
        }
    } else if (!d.m_bYYL) {
        // Clearing the switch sends the nested call down the first branch, so it cannot recurse
        // again. The switch is set back to 1 before returning, so the input keeps its choice.
        d.m_bCrackBack = 0;
        const int again = JiSuan_MianJi_XuanJin();
        d.m_bCrackBack = 1;
        return again;
    }
    return status;
}

int CLiangJMJiSuan::JiSuan_MianJi() {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    ResetCrackRaised(r);
    StoreStageTension();
    if (!CheckDataBase()) return 0;
    if (!d.m_bCrackBack) return BeamJMJiSuan(r);
    if (d.m_bYYL) {
        const bool gradeKnown =
            d.m_pYYLData && (d.m_pYYLData->m_nCrackGrade == 0 || d.m_pYYLData->m_nCrackGrade == 1);
        // Without a crack grade of 0 or 1 there is nothing to design backwards from, and 1 is
        // returned without running the design.
        return gradeKnown ? BeamJMJiSuan(r) : 1;
    }
    if (!d.m_bCrack) return 1;
    // The crack width step needs selected bars, so design, selection and crack step form a chain
    // in which each runs only while the status is above zero.
    int status = BeamJMJiSuan(r);
    if (status > 0) status = JMXuanJin(r);
    if (status > 0) status = CalAsByWmax();
    return status;
}

int CLiangJMJiSuan::BeamJMPeiJin() { return BeamJMPeiJinVirtual_as(); }

// Designs into a temporary result and selects bars from it, then copies it to the member's result.
// The selection decides the outcome: the design status is recorded but does not stop the
// selection.
int CLiangJMJiSuan::BeamJMPeiJinVirtual_as() {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    m_bAssumedAs = 1;
    CLiangJMResult temp;
    temp.AttachData(&d);
    beamres::DesignMode(temp) = beamres::DesignMode(r);
    const int design = BeamJMJiSuan(temp);
    beamres::DesignStatus(r) = beamres::DesignStatus(temp) = design;
    const int select = JMXuanJin(temp);
    beamres::SelectStatus(r) = beamres::SelectStatus(temp) = select;
    // The selection does not place its bars, so its sides keep the input
    // bar-centroid distances (the capacity check reads them).
    auto inputDistances = [&](CLiangXuanJinRes& sel) {
        sel.m_OneEdge[0].m_fas = static_cast<float>(d.m_dAs[0]);
        sel.m_OneEdge[1].m_fas = static_cast<float>(d.m_dAs[1]);
        if (d.IsComposite()) sel.m_OneEdge[2].m_fas = static_cast<float>(d.m_dAs[2]);
        if (IsTwoLayer()) sel.m_OneEdge[3].m_fas = static_cast<float>(d.m_dAs[3]);
    };
    // A usable selection returns 1 whatever its exact code, so callers who need the code read
    // SelectStatus. The verdicts are formed after the copy because they go into the final result.
    if (select != -100 && select != 0) {
        r = temp;
        inputDistances(r.m_XuanJin);
        Get_PJManZu(r);
        return 1;
    }
    m_bAssumedAs = 0;
    // The link to the input is kept across the copy, and the two statuses are written again after
    // it.
    CLiangJMData* const link = r.m_pData;
    r = temp;
    r.m_pData = link;
    beamres::DesignStatus(r) = design;
    beamres::SelectStatus(r) = select;
    inputDistances(r.m_XuanJin);
    tell_error(0, "选筋失败");
    return select;
}

// Calls the routine for the member kind and beam type and returns its status; a combination
// without a routine gives 0. The routines read the moment from the input data, which BeamJMJiSuan
// uses for its second pass.
int CLiangJMJiSuan::DispatchKind(int jmType, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    if (d.m_nKind == 0 && d.m_nBeamType == 0) return CallPuTongBeam(BEAM_ORDINARY, jmType, result);
    if (d.m_nKind == 0 && d.m_nBeamType == 1) return CallShenBeam(jmType, result);
    if (d.m_nKind == 1) return CalCompositeBeam(BEAM_COMPOSITE, jmType, result);
    if (d.m_nKind == 2) return CallPuTongBoard(BEAM_SLAB, jmType, result);
    if (d.m_nKind == 3) return CalCompositeBoard(jmType, result);
    if (d.m_nKind == 4) return CallZhuangMao(result);
    return 0;
}

// Runs the design for the member's moment and, unless a single moment is chosen, again for m_fM1.
// The larger need of the two ends up in the result.
int CLiangJMJiSuan::BeamJMJiSuan(CLiangJMResult& result) {
    CLiangJMData& d = *Data();
    if (!d.m_bYYL)
        beamres::TendonPlacement(result) = -1;
    else
        beamres::TendonPlacement(result) = d.m_pYYLData && d.m_pYYLData->m_bCrackAllowed ? 1 : 2;

    // Vsb is worked out only in the design step, and later steps reuse the stored value.
    if (m_nCalStep == 0) {
        m_dVsb = 0;
        if (d.m_bAsb) {
            Rein_Prop steel;
            get_rein_property(d.m_Asb.m_nGrade, &steel);
            const double psi = d.m_nKind == 1 ? d.m_Asb.m_dFactor : 0.8;
            const double area = d.m_Asb.m_nNum * std::numbers::pi * d.m_Asb.m_nD * d.m_Asb.m_nD / 4;
            // This is the vertical part of the bars' force in N. Two bars of 20 mm with fy = 360,
            // a factor of 0.8 and 45° give 0.8·360·628.3·0.707, about 128000 N or 128 kN.
            m_dVsb = psi * steel.fy * area * std::sin(d.m_Asb.m_dAngle * std::numbers::pi / 180);
        }
    }
    const int jmType = SectionCodeOfShape(d.m_nShape);
    const int first = DispatchKind(jmType, result);
    if (d.m_bSingleM != 0) return first;

    // The section routines take their moment from the data, so the second pass changes the input
    // itself. Both values must be put back before anything else reads them.
    const float keptM = d.m_fM;
    const double keptM2Q = d.m_dM2Q;
    d.m_fM = d.m_fM1;
    d.m_dM2Q = d.m_fM1c;
    CLiangJMResult temp;
    temp.AttachData(&d);
    const int second = DispatchKind(jmType, temp);
    d.m_fM = keptM;
    d.m_dM2Q = keptM2Q;

    if (m_nCalStep == 0) {
        CVarStore& totals = beamres::BendingTotals(result);
        // The two faces are compared separately. A first pass with 400 at the top and 900 at the
        // bottom and a second with 1100 and 300 give 1100 and 900. The text is rewritten only
        // where the second pass governs.
        if (beamres::TopTotal(result) < beamres::TopTotal(temp)) {
            beamres::TopTotal(result) = beamres::TopTotal(temp);
            if (IsLedgerShape(d.m_nShape))
                totals.SetVar(beamkeys::kAsHuaLanZong, "花篮顶部配筋mm2", "%s=%.0fmm^2~", "AsHL",
                              beamres::TopTotal(result));
            else
                totals.SetVar(beamkeys::kAsShangZong, "上翼缘配筋mm2", "%s=%.0fmm^2~", "As",
                              beamres::TopTotal(result));
        }
        if (beamres::BottomTotal(result) < beamres::BottomTotal(temp)) {
            beamres::BottomTotal(result) = beamres::BottomTotal(temp);
            totals.SetVar(beamkeys::kAsXiaZong, "下翼缘配筋mm2", "As1=%.0fmm^2~", beamres::BottomTotal(result));
        }
        for (float& (*field)(CLiangJMResult&) :
             {&beamres::TotalStirrups, &beamres::TopFlangeStirrups, &beamres::BottomFlangeStirrups})
            field(result) = std::max(field(result), field(temp));
        // The verdicts of the second pass are kept beside those of the first, because temp ends
        // with this function.
        beamres::SecondVerdicts(result) = beamres::Verdicts(temp);
        beamres::SecondVerdicts2(result) = beamres::Verdicts2(temp);
    }
    return CombinePassStatus(first, second);
}

// Compares the selected areas with the required totals and writes one verdict per face, for the
// stirrups and for any side bars. Unless the selection status is 1 it writes nothing and still
// returns 1.
int CLiangJMJiSuan::Get_PJManZu(CLiangJMResult& result) {
    if (beamres::SelectStatus(result) != 1) return 1;
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    const CLiangXuanJinRes& sel = result.m_XuanJin;
    CVarStore& store = beamres::Verdicts(result);
    if (d.m_bYYL) {
        SetVerdict(store, kYYLTopPJManZu, sel.m_TopYYL.m_dArea, beamres::TendonTotal(result, 1));
        SetVerdict(store, kYYLBotPJManZu, sel.m_BotYYL.m_dArea, beamres::TendonTotal(result, 0));
    }
    if (d.IsComposite()) {
        const char* keys[] = {kShang1PJManZu, kShang2PJManZu, kShang3PJManZu};
        // The counter here stands for the top sides rather than the design stages: entry 0 is side
        // 1, so a composite section covers sides 1 and 2, and two layers add side 3.
        for (int stage = 0; stage < StageCount(); ++stage)
            SetVerdict(store, keys[stage], sel.m_OneEdge[stage + 1].m_dArea, beamres::SideTotal(result, stage + 1));
    } else {
        // A ledger section reports its top verdict under its own key, but its required area is in
        // TopTotal like that of the other shapes.
        SetVerdict(store, IsLedgerShape(d.m_nShape) ? kHuaLanPJManZu : kShangPJManZu, sel.m_OneEdge[1].m_dArea,
                   beamres::TopTotal(result));
    }
    SetVerdict(store, kXiaPJManZu, sel.m_OneEdge[0].m_dArea, beamres::BottomTotal(result));

    CVarStore& store2 = beamres::Verdicts2(result);
    store2.SetVar(kGuJinPJManZu, kPJManZuTitle, "%d", beamres::TotalStirrups(result) < sel.m_GuJin.m_dArea ? 0 : 1);
    // The selection gives the area of one side face, while the need covers both. A need of 400 mm²
    // is met by 226 per side, since 452 is larger.
    if (!sel.m_YaoJin.m_szPJ.empty())
        store2.SetVar(kYaoPJManZu, kPJManZuTitle, "%d", beamres::SideBars(result) < 2 * sel.m_YaoJin.m_dArea ? 0 : 1);
    return 1;
}

// Brings the derived values up to date after the bars have been changed, without designing again.
// The return value is 1 in each case.
int CLiangJMJiSuan::JiSuan_AfterModify() {
    CLiangJMData* d = Data();
    CLiangJMResult* r = Result();
    if (!d || !r) return 1;
    r->m_XuanJin.m_pJMData = d;
    // Get_vs runs before the crack calculation further down, and only for an ordinary member with
    // a valid selection.
    if (!d->m_bYYL && beamres::SelectStatus(*r) == 1) r->m_XuanJin.Get_vs(beamres::TendonPlacement(*r));
    // A given prestressed design is checked as the engineer left it.
    if (d->m_bYYL) CheckResult();
    const bool selected = !d->m_bYYL && beamres::SelectStatus(*r) == 1;
    const bool prestressedTopTension = d->m_bYYL && d->IsComposite() && !IsBotTen(0);
    // A prestressed member gets the crack calculation only if it is composite with the top in
    // tension at stage 0; an ordinary member needs a valid selection.
    if (d->m_bCrack && (selected || prestressedTopTension)) JiSuan_LieFeng();
    return 1;
}

int CLiangJMJiSuan::ResetPeiJinMsg() {
    if (Data()->IsComposite()) return ResetPeiJinMsg_DH();
    return ResetPeiJinMsg_FDH();
}

// Draws the reinforcement sketch for 0 and the second sketch for 1. Any other number, a missing
// result or a missing canvas draws nothing and still returns 1.
int CLiangJMJiSuan::CreateJt(int which, CBase_SGT* canvas, CChang*) {
    CLiangJMResult* r = Result();
    if (!r || !canvas) return 1;
    // The link to the input is set again before drawing, so the sketch works with the driver's
    // current data.
    r->m_XuanJin.m_pJMData = Data();
    if (which != 0 && which != 1) return 1;
    auto pen = std::make_unique<CPenSGT>();
    if (which == 0) {
        pen->SetCurBiLi(20);
        r->Draw_JianTu_PJ(pen.get(), beamres::TendonPlacement(*r));
    } else {
        r->Draw_JianTu_SY(pen.get());
    }
    canvas->InsertDxf(pen.get(), 0, 0);
    return 1;
}

int CLiangJMJiSuan::DrawSGT(DXF*, int, int) { return 1; }
