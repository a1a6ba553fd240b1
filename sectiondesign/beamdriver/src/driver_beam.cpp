// Ordinary beams of rectangular, T, inverted T, I and ledger shape: the code
// objects are filled with the section, materials and forces, their flexure,
// shear and torsion steps run, and the combinations form the totals the
// bar selection covers face by face.

#include <cmath>
#include <numbers>
#include <utility>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

namespace {

// Flexure in design steps 0 and 2. The shape classes hide the single
// reinforcement design, so it is called on the object's own type.
template <class Code>
void DesignFlexure(Code& code, int singleMode, int calStep, int& bChaoJin) {
    // Step 3 designs nothing here; CheckGivenBars later loads the selected bars into the code
    // object instead.
    if (calStep != 0 && calStep != 2) return;
    if (singleMode != 0) {
        code.Bent_DJ();
        // The flag is raised here but not cleared, so each caller starts it at 0. CalBeam,
        // CalBeamI and CalBeamHuaLan still form their totals when it is set and only then return
        // -10.
        if (code.bChaoXian1) {
            bChaoJin = 1;
            tell_error(0, "单筋不够,超筋!");
        }
    } else {
        // The double design leaves bChaoJin as it was, so on this path the beam functions do not
        // turn the result into -10.
        code.Bent_SJ();
    }
}

// The torsion quantities a shape leaves: the web's torsion bars and
// single-leg stirrups and the stirrups of its shear part (mm², mm²/mm).
struct TorsionPart {
    float astl = 0;
    float avt = 0;
    float shear = 0;
};

// A rectangle has a single part, so its whole Ast, Avt and Asv stand for the web.
TorsionPart RectTorsion(const PJ_BEAM_GangGong2011& c) { return {c.Ast, c.Avt, c.Asv}; }
// Index 2 is the web. The members with index 1 and 3 belong to the flanges and reach the result
// through JsToResultBeam.
TorsionPart WebTorsion(const FlangedSection& f) { return {f.Ast2, f.Avt2, f.AsvWeb}; }

// Shear, or shear with torsion when |T| > 0.00001 kN·m; a shear part below
// the pure-shear stirrups is raised to them and the two keys say so.
template <class Code, class Part>
void DesignShearTorsion(Code& code, float torque, const char* avtKey, const char* sumFormat, Part part,
                        CLiangJMResult& result) {
    using namespace beamkeys;
    // The sign of the torque does not matter, and a value at or below the limit takes the pure
    // shear branch, which sets the torsion results to zero.
    if (std::fabs(torque) > 0.00001f) {
        // The pure shear step runs first because its area and its two texts are the lower bound
        // for the combined step. They are copied before Sheer_Twist runs on the same object and
        // the same store.
        code.Sheer();
        const std::string avText = code.varJianNiu[kJNAvText];
        const std::string rouText = code.varJianNiu[kJNRouMin];
        const float pureShear = code.Av;
        code.Sheer_Twist();
        TorsionPart t = part(code);
        // For example, a pure shear area of 0.85 mm²/mm against a shear part of 0.60 raises the
        // part to 0.85, which is stored below as 850 mm²/m.
        if (t.shear < pureShear) {
            t.shear = pureShear;
            CVarStore& store = code.varJianNiu;
            // The store holds text, so both numbers are parsed back from it. The torsion key
            // differs by shape: the rectangle passes kJNAvt, the flanged and ledger shapes
            // kJNAvt2.
            const double sum = 2 * winport::Atof(store[avtKey]) + winport::Atof(store[kJNAv]);
            // The old text is copied before SetVar writes the same key, because the new text
            // contains it.
            const std::string previous = store[kJNAsvText];
            const std::string pureText = avText + calcframe::FormatTyped(sumFormat, sum);
            store.SetVar(kJNAsvText, "腹板抗剪扭箍筋", "%s ；按纯剪计算的箍筋 %s。", previous, pureText);
            // The minimum ratio goes back to the text of the pure shear step, since that step now
            // governs the stirrups.
            store.SetVar(kJNRouMin, "抗剪箍筋最小配筋率", "%s", rouText);
        }
        // The bars are an area in mm² and stay unscaled; the stirrups go from mm²/mm to mm²/m.
        beamres::WebTorsionBars(result) = t.astl;
        beamres::TorsionStirrups(result) = t.avt * 1000;
        beamres::ShearStirrups(result) = t.shear * 1000;
    } else {
        code.Sheer();
        beamres::ShearStirrups(result) = code.Av * 1000;
        // The zeros are needed because the Combine and ZuHe steps read both fields whether or not
        // there is torsion.
        beamres::WebTorsionBars(result) = 0;
        beamres::TorsionStirrups(result) = 0;
    }
}

// Share of the web's torsion bars on each face and on the side faces: by
// perimeter when the clear web height exceeds 300 mm, else half on each face.
struct TorsionShare {
    double face = 0;
    double sides = 0;
};

TorsionShare ShareTorsionBars(double astl, double webHeight, double b, double h) {
    // With 600 mm² of torsion bars, b = 250, h = 500 and a clear web of 420, each face gets
    // 600·250/750/2 = 100 and the sides get 400, so 100 + 100 + 400 = 600. A clear web of exactly
    // 300 gives 300 to each face and nothing to the sides.
    if (webHeight > 300) return {astl * b / (b + h) / 2, astl * h / (b + h)};
    return {astl / 2, 0};
}

// GatherRecord reads its flags and area texts from these copies, not from the code objects, so
// they have to be taken after the design steps have run.
void CopyStores(const PJ_GouJian& code, CBeamSectionResult& record) {
    beamres::Bending(record) = code.varWan;
    beamres::Shear(record) = code.varJianNiu;
}

// The totals of a flanged section: each face takes its area, the web's
// torsion share and half its flange's torsion bars; the tendon totals take
// the same shares (a face with tendons selects no ordinary bars, so each
// share is counted once).
void CombineFlangedTotals(const CLiangJMData& d, const TorsionShare& share, double topArea,
                          CLiangJMResult& result) {
    using namespace beamres;
    // One half of a flange's torsion bars joins the total of its face, the other half is reported
    // as the flange's own bars. With 400 mm² in the bottom flange, BottomTotal gains 200 and
    // BottomFlangeBars holds 200.
    const double bottomFlangeHalf = BottomFlangeTorsionBars(result) / 2.0;
    const double topFlangeHalf = TopFlangeTorsionBars(result) / 2.0;
    BottomTotal(result) = BottomArea(result) + share.face + bottomFlangeHalf;
    TopTotal(result) = topArea + share.face + topFlangeHalf;
    // TendonArea is zero on a face without tendons, because JsToResultBeam clears it there; the
    // torsion shares are added all the same.
    TendonTotal(result, 0) = TendonArea(result, 0) + share.face + bottomFlangeHalf;
    TendonTotal(result, 1) = TendonArea(result, 1) + share.face + topFlangeHalf;
    SideBars(result) = static_cast<float>(share.sides);
    // The torsion stirrups are counted for one leg and taken twice: 200 mm²/m of torsion and 500
    // mm²/m of shear give 900 mm²/m.
    TotalStirrups(result) = 2 * TorsionStirrups(result) + ShearStirrups(result);
    BottomFlangeBars(result) = static_cast<float>(bottomFlangeHalf);
    TopFlangeBars(result) = static_cast<float>(topFlangeHalf);
    SideAs(result, 0) = d.m_dAs[0];
    SideAs(result, 1) = d.m_dAs[1];
}

}  // namespace

void CLiangJMJiSuan::SwapDouble(double& a, double& b) { std::swap(a, b); }

// Turns the input order, bottom then top, into the order the code objects expect, tension then
// compression. It has to run before Ini, which takes its bar grades from m_nZJGrade.
void CLiangJMJiSuan::TakeMaterials(bool bottomTension) {
    const CLiangJMData& d = *Data();
    const CCustomJMData& c = d.m_CustomRC;
    m_bCustom[0] = c.m_bCustomCon[0];
    m_CustomCon = c.m_ConProp[0];
    // Side 0 of the data is the bottom. For a negative moment tension is 1 and compression 0, so
    // the top bars become the tension bars.
    const int tension = bottomTension ? 0 : 1;
    const int compression = 1 - tension;
    m_nZJGrade[0] = d.m_nZJGrade[tension];
    m_nZJGrade[1] = d.m_nZJGrade[compression];
    // The flags are one place ahead of the properties: flag 0 is the concrete, 1 the tension bars
    // and 2 the compression bars, while m_CustomZJ starts with the tension bars at 0.
    m_bCustom[1] = c.m_bCustomZJ[tension];
    m_CustomZJ[0] = c.m_ZJProp[tension];
    m_bCustom[2] = c.m_bCustomZJ[compression];
    m_CustomZJ[1] = c.m_ZJProp[compression];
}

int CLiangJMJiSuan::CallPuTongBeam(int beamType, int jmType, CLiangJMResult& result) {
    // A moment equal to the limit counts as tension at the top. The comparison is repeated in the
    // same form throughout the beam code, and the copies must agree or materials, distances and
    // areas end up on different faces.
    TakeMaterials(Data()->m_fM > m_fTenLimit);
    // jmType is the section code from SectionCodeOfShape, not m_nShape: 0 is the rectangle, 6 and
    // 7 are the ledger sections, and the rest go to the flanged routine.
    if (jmType == 0) return CalBeam(beamType, jmType, result);
    if (jmType == 6 || jmType == 7) return CalBeamHuaLan(beamType, jmType, result);
    return CalBeamI(beamType, jmType, result);
}

int CLiangJMJiSuan::CalBeam(int beamType, int jmType, CLiangJMResult& result) {
    int bChaoJin = 0;
    const int status = CalBeamJS(bChaoJin, beamType, jmType, result);
    // Step 3 checks given bars and forms no totals, so its status is returned as it is. In a
    // design step the totals are stored even when -10 is returned.
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        CalBeamZuHe(result);
        if (bChaoJin) return -10;
    }
    return status;
}

int CLiangJMJiSuan::CalBeamI(int beamType, int jmType, CLiangJMResult& result) {
    int bChaoJin = 0;
    float webHeight = 0;
    // webHeight is filled by the calculation step and handed to the totals, where it decides
    // whether the sides take part of the torsion bars.
    const int status = CalBeamIJS(bChaoJin, webHeight, beamType, jmType, result);
    if (m_nCalStep == 0 || m_nCalStep == 2) {
        CalBeamIZuHe(webHeight, result);
        if (bChaoJin) return -10;
    }
    return status;
}

int CLiangJMJiSuan::CalBeamHuaLan(int beamType, int jmType, CLiangJMResult& result) {
    int bChaoJin = 0;
    float webHeight = 0;
    const int status = CalBeamHuaLanJS(bChaoJin, webHeight, beamType, jmType, result);
    // The stores of the ledger beam were already copied in CalBeamHuaLanJS, so this block deals
    // with the totals alone.
    if (m_nCalStep == 0) {
        CalBeamHuaLanZuHe(webHeight, result);
        if (bChaoJin) return -10;
    }
    return status;
}

namespace {

// Concrete grade of the design: the input grade, for a prestressed member
// times the strength ratio of the stage at which the prestress is applied.
double DesignGrade(const CLiangJMData& d, int stage) {
    // The ratio is applied only when both the switch and the data are there. For example, grade 40
    // with a stage ratio of 0.75 is designed as 30.
    double grade = d.Get_CGrade(0);
    if (d.m_bYYL && d.m_pYYLData) grade *= d.m_pYYLData->m_dStageRatio[stage];
    return grade;
}

}  // namespace

int CLiangJMJiSuan::CalBeamJS(int& bChaoJin, int beamType, int jmType, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    // as is the bar distance at the tension face and as1 the one at the compression face, so a
    // negative moment exchanges them.
    const float as = static_cast<float>(bottomTension ? d.m_dAs[0] : d.m_dAs[1]);
    const float as1 = static_cast<float>(bottomTension ? d.m_dAs[1] : d.m_dAs[0]);
    const bool composite = d.IsComposite();
    // All three shapes keep this order: Ini sets up the object, then come the custom materials,
    // the tendons and set_value with the section and forces, and only then the design steps that
    // use them.
    m_Beam.Ini(DesignGrade(d, composite ? 1 : 0), m_nZJGrade[0], m_nZJGrade[1], d.m_nGJGrade, d.m_nOptionA,
               d.m_fRhoMinC, d.m_nLoadForm, d.m_fLambda, as, as1, static_cast<BEAM_TYPE>(beamType),
               static_cast<GouJianJM_TYPE>(jmType));
    SetCustomTemp(m_Beam);
    IniYYL(d.m_fM, m_Beam);
    // The forces go in as magnitudes, in N·mm and N: a moment of -120 kN·m becomes 1.2e8. The
    // direction survives only in the exchanged distances, materials and tendon sides.
    m_Beam.set_value(std::fabs(d.m_fM) * 1e6f, std::fabs(d.m_fV) * 1e3f, std::fabs(d.m_fT) * 1e6f, d.m_fb, d.m_fh,
                     d.m_nPosition, d.m_fZeta, d.m_nOptionB);
    DesignFlexure(m_Beam, d.m_nPJMode, m_nCalStep, bChaoJin);
    // Kinds 2 and 3 get no shear step here, and CalBeamZuHe accordingly sets their side bars and
    // stirrups to zero without reading the torsion fields.
    if (d.m_nKind == 0 || d.m_nKind == 1) {
        m_Beam.bAsb = d.m_bAsb;
        // The shear force Vsb was worked out in BeamJMJiSuan and must be on the object before
        // Sheer runs.
        m_Beam.Vsb = m_dVsb;
        DesignShearTorsion(m_Beam, d.m_fT, beamkeys::kJNAvt, " 2*Avt+Av=%.2fmm^2~/m", RectTorsion, result);
    }
    // The first argument names the shape for the transfer: 0 rectangle, 1 flanged, 2 ledger.
    JsToResultBeam(0, m_Beam, result);
    if (m_nCalStep != 3) return 1;
    return CheckGivenBars(m_Beam, composite ? 1 : 0, 1, result);
}

int CLiangJMJiSuan::CalBeamIJS(int& bChaoJin, float& webHeight, int beamType, int jmType, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    const float as = static_cast<float>(bottomTension ? d.m_dAs[0] : d.m_dAs[1]);
    const float as1 = static_cast<float>(bottomTension ? d.m_dAs[1] : d.m_dAs[0]);
    // Half the haunch counts towards the flange depth: a flange of 100 with a haunch of 60 is
    // taken as 130.
    const float bottomFlangeH = d.m_fhf + d.m_fdh / 2;
    const float topFlangeH = d.m_fhf1 + d.m_fdh1 / 2;
    // Tension (bottom) and compression (top) flange of a positive moment.
    float tension[2] = {0, 0};
    float compression[2] = {0, 0};
    // A missing flange is given the web width and a depth of zero, so T and inverted T sections
    // pass through the same I-section object.
    if (jmType == 1) {
        tension[0] = d.m_fbf, tension[1] = bottomFlangeH;
        compression[0] = d.m_fbf1, compression[1] = topFlangeH;
    } else if (jmType == 2 || jmType == 5) {
        tension[0] = d.m_fb, tension[1] = 0;
        compression[0] = d.m_fbf1, compression[1] = topFlangeH;
    } else if (jmType == 3 || jmType == 4) {
        tension[0] = d.m_fbf, tension[1] = bottomFlangeH;
        compression[0] = d.m_fb, compression[1] = 0;
    }
    // For a negative moment the top flange is the one in tension, so both its width and its depth
    // change places with the bottom flange. JsToResultBeam reverses this for the flange results.
    if (!bottomTension) {
        std::swap(tension[0], compression[0]);
        std::swap(tension[1], compression[1]);
    }
    const bool composite = d.IsComposite();
    m_BeamI.Ini(DesignGrade(d, composite ? 1 : 0), m_nZJGrade[0], m_nZJGrade[1], d.m_nGJGrade, d.m_nOptionA,
                d.m_fRhoMinC, d.m_nLoadForm, d.m_fLambda, as, as1, static_cast<BEAM_TYPE>(beamType),
                static_cast<GouJianJM_TYPE>(jmType));
    SetCustomTemp(m_BeamI);
    IniYYL(d.m_fM, m_BeamI);
    m_BeamI.set_value(std::fabs(d.m_fM) * 1e6f, std::fabs(d.m_fV) * 1e3f, std::fabs(d.m_fT) * 1e6f, d.m_fb, d.m_fh,
                      tension[0], tension[1], compression[0], compression[1], d.m_nPosition, d.m_fZeta, d.m_nOptionB);
    DesignFlexure(m_BeamI, d.m_nPJMode, m_nCalStep, bChaoJin);
    m_BeamI.bAsb = d.m_bAsb;
    m_BeamI.Vsb = m_dVsb;
    DesignShearTorsion(m_BeamI, d.m_fT, beamkeys::kJNAvt2, " 2*Avt2+Av=%.2fmm^2~/m",
                       [](const PJ_BEAM_I_GangGong2011& c) { return WebTorsion(c); }, result);
    JsToResultBeam(1, m_BeamI, result);

    // This switch goes by m_nShape, not by jmType, so the T sections are 2 and 7 here but 2 and 5
    // above. A face with a flange loses the flange depth, a face without one the bar distance: h =
    // 600, a top flange of 130 and as = 40 leave 430.
    switch (d.m_nShape) {
        case 1: webHeight = d.m_fh - bottomFlangeH - topFlangeH; break;
        case 2:
        case 7: webHeight = static_cast<float>(d.m_fh - topFlangeH - d.m_dAs[0]); break;
        case 3:
        case 6: webHeight = static_cast<float>(d.m_fh - bottomFlangeH - d.m_dAs[1]); break;
        default: webHeight = static_cast<float>(d.m_fh - d.m_dAs[0] - d.m_dAs[1]); break;
    }
    if (m_nCalStep != 3) return 1;
    return CheckGivenBars(m_BeamI, composite ? 1 : 0, 1, result);
}

int CLiangJMJiSuan::CalBeamHuaLanJS(int& bChaoJin, float& webHeight, int beamType, int jmType,
                                    CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    // The materials are matched to the moment again, so this step does not depend on having been
    // entered through CallPuTongBeam.
    TakeMaterials(bottomTension);
    float b = 0, H = 0, bf = 0, hf = 0, bf1 = 0, hf1 = 0, bHuaLan = 0, hHuaLan = 0;
    if (jmType == 6 || jmType == 7) {
        b = d.m_fb;
        // The ledger stands on top of h: h = 500 with hf'' = 150 makes a total depth of 650.
        // CalBeamHuaLanZuHe uses the same sum for the perimeter.
        H = d.m_fh + d.m_fhf2;
        bf = jmType == 6 ? d.m_fb : d.m_fbf;
        hf = jmType == 6 ? 0.0f : d.m_fhf + d.m_fdh / 2;
        bf1 = d.m_fbf1;
        hf1 = d.m_fhf1 + d.m_fdh1 / 2;
        bHuaLan = d.m_fbf2;
        hHuaLan = d.m_fhf2;
    }
    const float as = static_cast<float>(bottomTension ? d.m_dAs[0] : d.m_dAs[1]);
    const float as1 = static_cast<float>(bottomTension ? d.m_dAs[1] : d.m_dAs[0]);
    // Only the flange depths are taken off here, not the bar distances: 650 with no bottom flange
    // and a top flange of 130 leaves 520.
    webHeight = H - hf - hf1;
    CalBeamHLJS(bChaoJin, 0, b, H, bf, hf, bf1, hf1, bHuaLan, hHuaLan, as, as1, beamType, jmType, result);
    if (m_nCalStep == 0 || m_nCalStep == 2) CopyStores(m_BeamHL, beamres::Section(result));
    return 1;
}

int CLiangJMJiSuan::CalBeamHLJS(int& bChaoJin, int stage, float b, float H, float bf, float hf, float bf1,
                                float hf1, float bHuaLan, float hHuaLan, float asArg, float as1Arg, int beamType,
                                int jmType, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const bool bottomTension = d.m_fM > m_fTenLimit;
    // The stage picks the strength ratio of a prestressed member and, in step 3, the record and
    // the top side to check.
    m_BeamHL.Ini(DesignGrade(d, stage), m_nZJGrade[0], m_nZJGrade[1], d.m_nGJGrade, d.m_nOptionA, d.m_fRhoMinC,
                 d.m_nLoadForm, d.m_fLambda, asArg, as1Arg, static_cast<BEAM_TYPE>(beamType),
                 static_cast<GouJianJM_TYPE>(jmType));
    SetCustomTemp(m_BeamHL);
    IniYYL(d.m_fM, m_BeamHL);
    m_BeamHL.set_value(std::fabs(d.m_fM) * 1e6f, std::fabs(d.m_fV) * 1e3f, std::fabs(d.m_fT) * 1e6f, b, H, bf, hf,
                       bf1, hf1, bHuaLan, hHuaLan, d.m_nPosition, d.m_fZeta, d.m_nOptionB);
    m_BeamHL.bZhengWan = bottomTension ? 1 : 0;
    DesignFlexure(m_BeamHL, d.m_nPJMode, m_nCalStep, bChaoJin);
    m_BeamHL.bAsb = d.m_bAsb;
    m_BeamHL.Vsb = m_dVsb;
    DesignShearTorsion(m_BeamHL, d.m_fT, beamkeys::kJNAvt2, " 2*Avt2+Av=%.2fmm^2~/m",
                       [](const PJ_BEAM_HuaLan_GangGong2011& c) { return WebTorsion(c); }, result);
    JsToResultBeam(2, m_BeamHL, result);
    if (m_nCalStep != 3) return 1;
    // Stage 1 of a composite beam is checked with side 1. The other stages use the top bars of the
    // precast part, which are side 2, or side 3 when there are two layers.
    int topSide = 1;
    if (d.IsComposite() && stage != 1) topSide = IsTwoLayer() ? 3 : 2;
    return CheckGivenBars(m_BeamHL, stage, topSide, result);
}

// Puts the selected bars and tendons into the code object and checks compression depth and
// capacity. It returns 1 when both hold, -1 when only the depth fails and -2 whenever the capacity
// fails.
int CLiangJMJiSuan::CheckGivenBars(PJ_BEAM_GangGong2011& code, int stage, int topSide, CLiangJMResult& result) {
    const CLiangXuanJinRes& sel = Result()->m_XuanJin;
    CBeamSectionResult& rec = Data()->IsComposite() ? beamres::Stage(result, stage) : beamres::Section(result);
    // Bottom and top: bar areas, tendon areas, total losses; the top side of
    // a cast-in-place layer carries no tendons.
    const bool tendonTop = topSide == 1;
    double bars[2] = {sel.m_OneEdge[0].m_dArea, sel.m_OneEdge[topSide].m_dArea};
    double tendons[2] = {sel.m_BotYYL.m_dArea, tendonTop ? sel.m_TopYYL.m_dArea : 0.0};
    double losses[2] = {rec.m_dLoss[1][0], tendonTop ? rec.m_dLoss[1][1] : 0.0};
    // The pairs above are in bottom and top order; this index turns them into tension and
    // compression order for the code object.
    const int tension = IsBotTen(stage) ? 0 : 1;
    code.As = static_cast<float>(bars[tension]);
    code.As1 = static_cast<float>(bars[1 - tension]);
    code.Ap = tendons[tension];
    code.Ap1 = tendons[1 - tension];
    code.sigma_l = losses[tension];
    code.sigma_l1 = losses[1 - tension];
    int status = 1;
    beamres::KsiOk(rec) = code.CheckKsi(beamres::Ksi(rec), beamres::Ksib(rec));
    if (!beamres::KsiOk(rec)) status = -1;
    double mu = 0;
    beamres::MuOk(rec) = code.CheckMu(mu);
    // The capacity comes back in N·mm and is stored in kN·m. It is stored whether or not the check
    // holds.
    beamres::Mu(rec) = mu * 1e-6;
    if (!beamres::MuOk(rec)) status = -2;
    return status;
}

// Hands the tendon data to the code object, or null when there is none. The ordinary bar areas in
// that data are refreshed from the input on the way.
void CLiangJMJiSuan::IniYYL(double M, PJ_BEAM_GangGong2011& code) {
    CLiangJMData& d = *Data();
    const int placement = beamres::TendonPlacement(*Result());
    int bottomTension = M > m_fTenLimit ? 1 : 0;
    if (!d.m_pYYLData) {
        // Nothing of an earlier prestressed member stays in the code object.
        code.IniYYLData(nullptr, bottomTension, placement, 0.0);
        return;
    }
    CBeamYYLData& y = *d.m_pYYLData;
    // Each side's area is n·π·d²/4, so four bars of 20 mm give about 1257 mm².
    for (int side = 0; side < 4; ++side)
        y.m_dAs[side] = d.m_nZJNum[side] * std::numbers::pi * d.m_nZJD[side] * d.m_nZJD[side] / 4;
    // The tendon areas are cleared on each call, so no value from a previous run enters the
    // design.
    y.m_dAp[0] = y.m_dAp[1] = 0;
    // In the precast stage with tendons at the top only (placement 0), the top is taken as the
    // tension face whatever the sign of the moment.
    if (d.m_bYYL && m_bPreCastStage && placement == 0) bottomTension = 0;
    code.IniYYLData(d.m_bYYL ? &y : nullptr, bottomTension, placement, 0.0);
}

// Carries the areas from the code object, which thinks in tension and compression, to the result,
// which thinks in bottom and top. The combination steps depend on it having run.
void CLiangJMJiSuan::JsToResultBeam(int part, PJ_BEAM_GangGong2011& code, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    double As = code.As;
    double As1 = code.As1;
    double asCalc = code.As_calc, asMin = code.As_min;
    double as1Calc = code.As1_calc, as1Min = code.As1_min;
    beamres::CalcStirrups(result) = code.Av_calc * 1000;
    beamres::MinStirrups(result) = code.Av_min * 1000;

    const bool tendons = d.m_bYYL && d.m_pYYLData;
    const int placement = beamres::TendonPlacement(*Result());
    double apTension = tendons ? code.Ap : 0.0;
    double apCompression = tendons ? code.Ap1 : 0.0;

    double flangeBars[2] = {0, 0};      // tension flange, compression flange
    double flangeStirrups[2] = {0, 0};  // per metre
    if (part == 1 || part == 2) {
        const FlangedSection& f = part == 1 ? static_cast<const FlangedSection&>(m_BeamI) : m_BeamHL;
        flangeBars[0] = f.Ast1;
        flangeBars[1] = f.Ast3;
        flangeStirrups[0] = f.Avt1 * 1000.0;
        flangeStirrups[1] = f.Avt3 * 1000.0;
    }
    // With a nonzero reinforcement mode the compression side takes its minimum area instead of the
    // designed one. This happens before the exchange, while As1 still means compression.
    if (d.m_nPJMode != 0) As1 = code.As1_min;
    // For a negative moment the tension area belongs to the top. With As = 900 and As1 = 300 the
    // bottom gets 300 and the top 900.
    if (!(d.m_fM > m_fTenLimit)) {
        SwapDouble(As, As1);
        SwapDouble(asCalc, as1Calc);
        SwapDouble(asMin, as1Min);
        if (tendons) SwapDouble(apTension, apCompression);
        if (part == 1) {
            SwapDouble(flangeBars[0], flangeBars[1]);
            SwapDouble(flangeStirrups[0], flangeStirrups[1]);
        }
    }
    beamres::BottomArea(result) = static_cast<float>(As);
    // The ledger writes its own top field and leaves TopArea alone; CalBeamHuaLanZuHe reads the
    // same field back for the top total.
    if (part == 2)
        beamres::LedgerTopArea(result) = static_cast<float>(As1);
    else
        beamres::TopArea(result) = static_cast<float>(As1);
    beamres::BottomCalcAs(result) = asCalc;
    beamres::BottomMinAs(result) = asMin;
    beamres::TopCalcAs(result) = as1Calc;
    beamres::TopMinAs(result) = as1Min;
    // Placement 0 means tendons at the top, 1 at the bottom and 2 at both. With -1 neither test
    // holds, so both areas become zero.
    beamres::TendonArea(result, 0) = tendons && (placement == 1 || placement == 2) ? apTension : 0.0;
    beamres::TendonArea(result, 1) = tendons && (placement == 0 || placement == 2) ? apCompression : 0.0;
    if (part == 1 || part == 2) {
        beamres::BottomFlangeTorsionBars(result) = static_cast<float>(flangeBars[0]);
        beamres::TopFlangeTorsionBars(result) = static_cast<float>(flangeBars[1]);
        beamres::BottomFlangeStirrups(result) = static_cast<float>(flangeStirrups[0]);
        beamres::TopFlangeStirrups(result) = static_cast<float>(flangeStirrups[1]);
    }
}

int CLiangJMJiSuan::CalBeamZuHe(CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    using namespace beamres;
    if (d.m_nKind == 2 || d.m_nKind == 3) {
        BottomTotal(result) = BottomArea(result);
        TopTotal(result) = TopArea(result);
        SideBars(result) = 0;
        TotalStirrups(result) = 0;
    } else {
        // The clear web of a rectangle is h less both bar distances: 500 with 40 and 40 gives 420,
        // which is above 300, so the sides take a share.
        const TorsionShare share =
            ShareTorsionBars(WebTorsionBars(result), d.m_fh - d.m_dAs[1] - d.m_dAs[0], d.m_fb, d.m_fh);
        BottomTotal(result) = BottomArea(result) + share.face;
        TopTotal(result) = TopArea(result) + share.face;
        SideBars(result) = static_cast<float>(share.sides);
        TotalStirrups(result) = 2 * TorsionStirrups(result) + ShearStirrups(result);
    }
    if (d.m_bYYL && d.m_pYYLData) {
        const int placement = TendonPlacement(*Result());
        if (placement == 0 || placement == 2) TendonTotal(result, 1) = TendonArea(result, 1);
        if (placement == 1 || placement == 2) TendonTotal(result, 0) = TendonArea(result, 0);
    }
    // A rectangle has no flanges, but the fields still need values: BeamJMJiSuan takes the larger
    // flange stirrups of its two passes.
    TopFlangeBars(result) = BottomFlangeBars(result) = 0;
    TopFlangeTorsionBars(result) = BottomFlangeTorsionBars(result) = 0;
    TopFlangeStirrups(result) = BottomFlangeStirrups(result) = 0;
    SideAs(result, 0) = d.m_dAs[0];
    SideAs(result, 1) = d.m_dAs[1];
    CopyStores(m_Beam, Section(result));
    return 1;
}

int CLiangJMJiSuan::CalBeamIZuHe(float webHeight, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    const TorsionShare share = ShareTorsionBars(beamres::WebTorsionBars(result), webHeight, d.m_fb, d.m_fh);
    CombineFlangedTotals(d, share, beamres::TopArea(result), result);
    CopyStores(m_BeamI, beamres::Section(result));
    return 1;
}

int CLiangJMJiSuan::CalBeamHuaLanZuHe(float webHeight, CLiangJMResult& result) {
    const CLiangJMData& d = *Data();
    // The top area comes from the ledger's own field and the perimeter uses the full depth
    // including the ledger, matching what CalBeamHuaLanJS passed to the design.
    const TorsionShare share =
        ShareTorsionBars(beamres::WebTorsionBars(result), webHeight, d.m_fb, d.m_fh + d.m_fhf2);
    CombineFlangedTotals(d, share, beamres::LedgerTopArea(result), result);
    return 1;
}
