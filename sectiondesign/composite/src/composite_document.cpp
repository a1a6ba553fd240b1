// The calculation documents of composite beams and composite slabs: the
// section check of the precast and the composite section, flexure stage by
// stage, shear and torsion of both sections, the composite face, the total
// required areas and the provided reinforcement, in the frame of the shared
// sections. Nothing is computed here but a ratio and the sign tests.

#include <cmath>
#include <string>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"
#include "composite_stages.h"

using calcframe::FormatTyped;

namespace {

// The texts of the precast (stage 1) and the composite (stage 0) side of
// the shear and torsion sections.
struct StageTexts {
    // Index handed to beamres::Stage. Zero is the final composite section although it comes last
    // in time; 1 is the precast part, and 2 is used only for two-layer members.
    int stage;
    const char* name;         // "预制" or "叠合后"
    const char* sectionName;  // "预制截面" or "叠合后截面"
};

constexpr StageTexts kPrecastTexts{1, "预制", "预制截面"};
constexpr StageTexts kCompositeTexts{0, "叠合后", "叠合后截面"};

// The unit suffix of the reinforcement lines: per metre for a composite
// slab.
const char* CompositeUnit(const CLiangJMData& d) { return d.m_nKind == 3 ? "/m" : ""; }

// The bound is inclusive and the sign is dropped, so a small negative shear or torque also counts
// as none.
bool IsZero(double value, float tolerance) { return std::fabs(value) <= tolerance; }

}  // namespace

// Builds the beam document from top to bottom. One counter runs through the sections by reference
// and each raises it before printing its heading, so the known conditions take 1, the section
// check 2, bending 3, precast shear and torsion 4, and provided bars 8. A section added or moved
// here renumbers the rest without further edits.
int CLiangJMJiSuan::CreatJSS_DieHeBeam(int, CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    // The selection record gets its data pointer before Get_A_as_DieHeBeam is called on it, and
    // both come before any text because the later sections print from this record.
    r.m_XuanJin.m_pJMData = &d;
    r.m_XuanJin.Get_A_as_DieHeBeam(beamres::TendonPlacement(r));
    int counter = 0;
    Get_TextStyle(1, rtf);
    JSS_BiaoTi(rtf);
    Get_TextStyle(1, rtf);
    rtf.InsertPlainText(d.m_strCaption + "\n");
    Get_TextStyle(3, rtf);
    rtf.InsertText(beamdoc::kDoubleRule);
    Get_TextStyle(2, rtf);
    rtf.InsertText("\n%d 已知条件及计算要求：\n", ++counter);
    Get_TextStyle(3, rtf);
    JSS_TiaoJian(rtf);
    JSS_JMYS_DieHeBeam(counter, rtf);
    JSS_WanJS_DieHeBeam(counter, rtf);
    JSS_Jian_Niu_YZ(counter, rtf);
    JSS_Jian_Niu_DH(counter, rtf);
    JSS_Jian_DieHeMian(counter, rtf);
    JSS_JiSuanAs_DieJia(counter, rtf);
    JSS_ShiJiPJ_DieHe(counter, rtf);
    // JSS_ShiJiPJ_DieHe writes no closing rule of its own, unlike the sections before it, so the
    // caller draws it here.
    rtf.InsertText(beamdoc::kRule);
    // The flag is stored as text and read from stage 0, so an over-reinforced precast stage alone
    // does not suppress the crack section. That section also needs the crack option and a
    // selection status of 1.
    const bool chaoJM = winport::Atoi(beamres::Bending(beamres::Stage(r, 0))[beamkeys::kChaoJM]) != 0;
    if (d.m_bCrack && beamres::SelectStatus(r) == 1 && !chaoJM) JSS_LeiFeng(counter, rtf);
    JSS_InsertJT(rtf);
    return 1;
}

// Follows the beam document but calls the two shear bodies directly instead of JSS_Jian_Niu_YZ and
// JSS_Jian_Niu_DH. The design type of the stage is therefore not consulted, and the headings and
// blank lines those methods would supply are written here.
int CLiangJMJiSuan::CreatJSS_DieHeBoard(int, CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    r.m_XuanJin.m_pJMData = &d;
    float area = 0;
    // The area passes through JS_As before it goes to Get_A_as_DieHeBoard, so these two calls must
    // keep their order.
    r.JS_As(area);
    r.m_XuanJin.Get_A_as_DieHeBoard(area, beamres::TendonPlacement(r));
    int counter = 0;
    Get_TextStyle(1, rtf);
    JSS_BiaoTi(rtf);
    Get_TextStyle(1, rtf);
    rtf.InsertPlainText(d.m_strCaption + "\n");
    Get_TextStyle(3, rtf);
    rtf.InsertText(beamdoc::kDoubleRule);
    Get_TextStyle(2, rtf);
    rtf.InsertText("\n%d 已知条件及计算要求：\n", ++counter);
    Get_TextStyle(3, rtf);
    JSS_TiaoJian(rtf);
    JSS_JMYS_DieHeBeam(counter, rtf);
    JSS_WanJS_DieHeBeam(counter, rtf);
    // Slabs report shear only, under both headings, each body with its own
    // item counter.
    rtf.InsertText("\n");
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 预制构件斜截面受剪承载力计算：\n", ++counter);
    Get_TextStyle(3, rtf);
    int item = 0;
    JSS_Jian_YuZhi(item, rtf);
    rtf.InsertText("\n");
    rtf.InsertText("\n");
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 叠合后构件斜截面受剪承载力计算：\n", ++counter);
    // Restarts the item numbers, so the composite body opens with (1) again and does not continue
    // from the precast one.
    item = 0;
    Get_TextStyle(3, rtf);
    JSS_Jian_DieHe(item, rtf);
    rtf.InsertText("\n");
    JSS_Jian_DieHeMian(counter, rtf);
    JSS_JiSuanAs_DieJia(counter, rtf);
    JSS_ShiJiPJ_DieHe(counter, rtf);
    rtf.InsertText(beamdoc::kRule);
    const bool chaoJM = winport::Atoi(beamres::Bending(beamres::Stage(r, 0))[beamkeys::kChaoJM]) != 0;
    if (d.m_bCrack && beamres::SelectStatus(r) == 1 && !chaoJM) JSS_LeiFeng(counter, rtf);
    JSS_InsertJT(rtf);
    return 1;
}

// Prints the check text of each stage, a torsion judgement where there is torque, and a closing
// remark on how the reinforcement is designed. The forces are summed here only to decide which of
// these lines appear; the results themselves are read from the stage records.
int CLiangJMJiSuan::JSS_JMYS_DieHeBeam(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 截面验算：\n", ++counter);
    Get_TextStyle(3, rtf);
    int item = 0;
    struct Part {
        const StageTexts& texts;
        double V, T;
    };
    // The composite sums keep the first-stage G part but drop the first-stage Q part. With V1G =
    // 40, V1Q = 15, V2G = 20 and V2Q = 60, the precast shear is 55 and the composite shear 40 + 20
    // + 60 = 120. The precast entry must stay first, since the loop breaks off at an unloaded
    // composite stage.
    const Part parts[2] = {
        {kPrecastTexts, d.m_dV1G[0] + d.m_dV1Q[0], d.m_dT1G[0] + d.m_dT1Q[0]},
        {kCompositeTexts, d.m_dV1G[0] + d.m_dV2G + d.m_dV2Q, d.m_dT1G[0] + d.m_dT2G + d.m_dT2Q},
    };
    for (const Part& part : parts) {
        const CVarStore& jn = beamres::Shear(beamres::Stage(r, part.texts.stage));
        // A stage with neither shear nor torque prints just its stored text, without item number
        // or remark. The item counter stays put, so if the precast stage is unloaded the composite
        // check becomes (1).
        if (IsZero(part.V, m_fZero) && IsZero(part.T, m_fZero)) {
            rtf.InsertText("%s", jn[kJNJieMian]);
            rtf.InsertText("\n");
            if (part.texts.stage == 0) break;
            continue;
        }
        // The section check names the composite section "叠合截面".
        const char* checked = part.texts.stage == 1 ? "预制截面" : "叠合截面";
        rtf.InsertText("\n  (%d)%s验算：", ++item, checked);
        rtf.InsertText("%s", jn[kJNJieMian]);
        if (!IsZero(part.T, m_fZero)) {
            rtf.InsertText("\n\n  (%d)%s计算判断：", ++item, checked);
            rtf.InsertText("%s", jn[kJNPanDuan]);
        }
        const std::string& type = jn[kJNType];
        // Default for each type other than J, N and JN, an empty type included. CaseOfType falls
        // back to constructional reinforcement in the same way, and the two must stay in step.
        const char* remark = "配筋不需计算，按构造配筋";
        if (type == "J")
            remark = "配筋按纯剪计算";
        else if (type == "N")
            remark = "配筋按纯扭计算";
        else if (type == "JN")
            remark = "配筋按剪扭计算";
        rtf.InsertText("\n               %s%s。\n", checked, remark);
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Writes one bending item per stage: the as distances, the relative compression depth or the
// over-reinforced note, then the upper and lower bars.
int CLiangJMJiSuan::JSS_WanJS_DieHeBeam(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 正截面受弯承载力计算：\n", ++counter);
    Get_TextStyle(3, rtf);
    int item = 0;
    const bool twoLayer = IsTwoLayer();
    // Stages run in building order, precast, first layer, final section, and not by index. Stage 2
    // is skipped for single-layer members before the item number is raised, so the final section
    // is then (2) and otherwise (3).
    for (int stage : {1, 2, 0}) {
        if (stage == 2 && !twoLayer) continue;
        const CVarStore& wan = beamres::Bending(beamres::Stage(r, stage));
        // The top bars of the stage: the precast top, the first layer's,
        // the second layer's on the final section of a two-layer beam.
        const int topSide = stage == 1 ? 1 : (stage == 2 ? 2 : StageCount());
        const double topAs = beamres::SideAs(r, topSide);
        const double bottomAs = beamres::SideAs(r, 0);
        rtf.InsertText("\n  (%d)%s截面：", ++item, stage == 1 ? "预制" : "叠合后");
        if (d.m_nPJMode == 0) {
            rtf.InsertText("\n     按双筋计算：as`上~=%.0fmm，as`下~=%.0fmm。\n", topAs, bottomAs);
        } else {
            rtf.InsertText("\n     按单筋计算：");
            // Single reinforcement shows the distance on one side only. The moment sum must exceed
            // the limit to select the bottom; a sum equal to it, zero or negative reports the top.
            if (!(composite::StageMomentSum(d, stage) > m_fTenLimit))
                rtf.InsertText("as`上~=%.0fmm。\n", topAs);
            else
                rtf.InsertText("as`下~=%.0fmm。\n", bottomAs);
        }
        if (winport::Atoi(wan[kChaoJM]) == 1)
            rtf.InsertText("     超筋。\n");
        else
            rtf.InsertText("     相对受压区高度%s\n", wan[kKsaiText]);
        rtf.InsertText("     %s纵筋：%s\n", stage == 1 ? "上部" : "现浇层", wan[kAsShangText]);
        // The lower bars come from the document totals and not from the stage record, so the same
        // figure stands under each stage. m_dDocTotals must be filled before this method runs.
        rtf.InsertText("     下部纵筋：A`s~=%.0fmm^2~\n", m_dDocTotals[0]);
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

namespace {

// One shear-torsion section of a stage, chosen by its design type.
struct ShearTorsionCase {
    const char* heading;  // after the stage name
    const char* itemLine;  // nullptr: no item line
};

// Maps the design type to its heading and first item line. Pure shear has no item line because
// StageShearBody numbers its own; the other three leave a line ending in a colon, which
// StageTorsionBody completes with the judgement text. Each item line must keep exactly one %d.
ShearTorsionCase CaseOfType(const std::string& type) {
    if (type == "J") return {"构件斜截面受剪承载力计算：\n", nullptr};
    if (type == "N") return {"构件纯扭截面承载力计算：\n", "\n  (%d)按纯扭计算："};
    if (type == "JN") return {"构件剪扭截面承载力计算：\n", "\n  (%d)按剪扭计算："};
    return {"构件剪扭截面构造配筋：\n", "\n  (%d)按构造配筋："};
}

}  // namespace

// Heading and body are chosen from the same type, so they cannot disagree. For JN on a rectangular
// section the output is (1) the judgement, (2) the stirrups and (3) the longitudinal bars, since
// item is passed on by reference.
int CLiangJMJiSuan::JSS_Jian_Niu_YZ(int& counter, CRTF& rtf) {
    const std::string type = beamres::Shear(beamres::Stage(*Result(), 1))[beamkeys::kJNType];
    const ShearTorsionCase c = CaseOfType(type);
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 预制%s", ++counter, c.heading);
    Get_TextStyle(3, rtf);
    int item = 0;
    if (c.itemLine) rtf.InsertText(c.itemLine, ++item);
    if (type == "J")
        JSS_Jian_YuZhi(item, rtf);
    else if (type == "N")
        JSS_Niu_YuZhi(item, rtf);
    else if (type == "JN")
        JSS_JianNiu_YuZhi(item, rtf);
    else
        JSS_JianNiuGouZao_YuZhi(item, rtf);
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Composite counterpart of JSS_Jian_Niu_YZ, read from stage 0. The type is taken anew from that
// record, so a beam may show pure shear for the precast part and shear with torsion here.
int CLiangJMJiSuan::JSS_Jian_Niu_DH(int& counter, CRTF& rtf) {
    const std::string type = beamres::Shear(beamres::Stage(*Result(), 0))[beamkeys::kJNType];
    const ShearTorsionCase c = CaseOfType(type);
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 叠合后%s", ++counter, c.heading);
    Get_TextStyle(3, rtf);
    int item = 0;
    if (c.itemLine) rtf.InsertText(c.itemLine, ++item);
    if (type == "J")
        JSS_Jian_DieHe(item, rtf);
    else if (type == "N")
        JSS_Niu_DieHe(item, rtf);
    else if (type == "JN")
        JSS_JianNiu_DieHe(item, rtf);
    else
        JSS_JianNiuGouZao_DieHe(item, rtf);
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

namespace {

// The shear body of a stage: the pure-shear judgement of a composite beam
// under torsion, then the stirrups with their ratio.
void StageShearBody(CRTF& rtf, int& item, const StageTexts& texts, const CLiangJMData& d, double torque,
                    float tolerance, CBeamSectionResult& rec) {
    // Slabs and beams without torque skip this item, and the stirrups then take its number.
    if (d.m_nKind == 1 && !IsZero(torque, tolerance)) {
        rtf.InsertText("\n  (%d)%s按纯剪计算：", ++item, texts.sectionName);
        rtf.InsertText("%s\n", beamres::Shear(rec)[beamkeys::kJNPanDuan]);
    }
    const double asv = beamres::StageStirrups(rec);
    rtf.InsertText("\n  (%d)%s受剪箍筋计算：", ++item, texts.sectionName);
    // Stirrup area is per metre, so dividing by 1000 gives it per millimetre and dividing by the
    // width gives the ratio. For 1000 mm² per metre and a width of 250, 1000 / 1000 / 250 * 100 =
    // 0.40 %. The width must not be zero.
    rtf.InsertText("A`sv~/s=%.2fmm^2~/m  ρ`sv~=%.2f%%\n", asv, asv / 1000 / d.m_fb * 100);
}

// The headings of a torsion body: stirrups, then longitudinal bars.
struct TorsionHeadings {
    // Both are format strings that take one item number. They are used for rectangular sections
    // only; flanged shapes have fixed headings inside StageTorsionBody.
    const char* stirrups;
    const char* bars;
};

}  // namespace

int CLiangJMJiSuan::JSS_Jian_YuZhi(int& item, CRTF& rtf) {
    const CLiangJMData& d = *Data();
    // The torque sum must match the one in JSS_JMYS_DieHeBeam, or the section check and this body
    // could differ on whether torsion is present. The same holds for the composite sum in
    // JSS_Jian_DieHe.
    StageShearBody(rtf, item, kPrecastTexts, d, d.m_dT1G[0] + d.m_dT1Q[0], m_fZero, beamres::Stage(*Result(), 1));
    return 1;
}

int CLiangJMJiSuan::JSS_Jian_DieHe(int& item, CRTF& rtf) {
    const CLiangJMData& d = *Data();
    StageShearBody(rtf, item, kCompositeTexts, d, d.m_dT1G[0] + d.m_dT2G + d.m_dT2Q, m_fZero,
                   beamres::Stage(*Result(), 0));
    return 1;
}

namespace {

// A torsion body of a stage. A rectangular precast part lists the stirrup
// and longitudinal texts of its record; a flanged one the flange steel the
// staged design kept (the composite stage only the lower flange of an I).
void StageTorsionBody(CRTF& rtf, int& item, int stage, const CLiangJMData& d, const double (&docTotals)[7],
                      const TorsionHeadings& rectangle, CBeamSectionResult& rec) {
    using namespace beamkeys;
    const CVarStore& jn = beamres::Shear(rec);
    // Finishes the item line the caller has just opened, so nothing may be inserted between the
    // two.
    rtf.InsertText("%s\n", jn[kJNPanDuan]);
    const int shape = d.m_nShape;
    if (shape == 0) {
        rtf.InsertText(rectangle.stirrups, ++item);
        rtf.InsertText("%s\n", jn[kJNAsvText]);
        rtf.InsertText(rectangle.bars, ++item);
        rtf.InsertText("%s\n", jn[kJNAstText]);
        return;
    }
    // The array holds the longitudinal areas before the stirrup areas, while the text prints
    // stirrups first. Suffix 3 is the upper flange and 1 the lower.
    const double ast3 = docTotals[3], ast1 = docTotals[4], avt3 = docTotals[5], avt1 = docTotals[6];
    if (stage == 1) {
        // Of the flanged shapes, 1, 2 and 7 list the upper flange and only 1 adds the lower. Other
        // shapes end after the judgement text.
        if (shape != 1 && shape != 2 && shape != 7) return;
        rtf.InsertText("\n  (%d)预制截面受扭箍筋计算：\n", ++item);
        rtf.InsertText("    预制截面上翼缘受扭箍筋：A`vt3~=%.0fmm^2~/m\n", avt3);
        if (shape == 1) rtf.InsertText("    预制截面下翼缘受扭箍筋：A`vt1~=%.0fmm^2~/m\n", avt1);
        rtf.InsertText("\n  (%d)预制截面受扭纵筋计算：\n", ++item);
        rtf.InsertText("    预制截面上翼缘受扭纵筋：A`st3~=%.0fmm^2~\n", ast3);
        if (shape == 1) rtf.InsertText("    预制截面下翼缘受扭纵筋：A`st1~=%.0fmm^2~\n", ast1);
        return;
    }
    if (shape != 1) return;
    rtf.InsertText("\n  (%d)叠合后截面受扭箍筋计算：\n", ++item);
    rtf.InsertText("    叠合后截面下翼缘受扭箍筋：A`vt1~=%.0fmm^2~/m\n", avt1);
    rtf.InsertText("\n  (%d)叠合后截面受扭纵筋计算：\n", ++item);
    rtf.InsertText("    叠合后截面下翼缘受扭纵筋：A`st1~=%.0fmm^2~\n", ast1);
}

}  // namespace

// The six torsion methods from here on differ only in the stage and in the two headings for
// rectangular sections. Stage index, heading texts and record must name the same stage, as nothing
// checks that they agree.
int CLiangJMJiSuan::JSS_Niu_YuZhi(int& item, CRTF& rtf) {
    StageTorsionBody(rtf, item, 1, *Data(), m_dDocTotals,
                     {"\n  (%d)预制截面受扭箍筋计算：", "\n  (%d)预制截面受扭纵筋计算："},
                     beamres::Stage(*Result(), 1));
    return 1;
}

int CLiangJMJiSuan::JSS_Niu_DieHe(int& item, CRTF& rtf) {
    StageTorsionBody(rtf, item, 0, *Data(), m_dDocTotals,
                     {"\n  (%d)叠合后截面受扭箍筋计算：", "\n  (%d)叠合后截面受扭纵筋计算："},
                     beamres::Stage(*Result(), 0));
    return 1;
}

int CLiangJMJiSuan::JSS_JianNiu_YuZhi(int& item, CRTF& rtf) {
    StageTorsionBody(rtf, item, 1, *Data(), m_dDocTotals,
                     {"\n  (%d)预制截面剪扭箍筋计算：", "\n  (%d)预制截面受扭纵筋计算："},
                     beamres::Stage(*Result(), 1));
    return 1;
}

int CLiangJMJiSuan::JSS_JianNiu_DieHe(int& item, CRTF& rtf) {
    StageTorsionBody(rtf, item, 0, *Data(), m_dDocTotals,
                     {"\n  (%d)叠合后截面剪扭箍筋计算：", "\n  (%d)叠合后截面受扭纵筋计算："},
                     beamres::Stage(*Result(), 0));
    return 1;
}

int CLiangJMJiSuan::JSS_JianNiuGouZao_YuZhi(int& item, CRTF& rtf) {
    StageTorsionBody(rtf, item, 1, *Data(), m_dDocTotals,
                     {"\n  (%d)预制截面剪扭构造箍筋：", "\n  (%d)预制截面受扭构造纵筋："},
                     beamres::Stage(*Result(), 1));
    return 1;
}

int CLiangJMJiSuan::JSS_JianNiuGouZao_DieHe(int& item, CRTF& rtf) {
    StageTorsionBody(rtf, item, 0, *Data(), m_dDocTotals,
                     {"\n  (%d)叠合后截面剪扭构造箍筋：", "\n  (%d)叠合后截面受扭构造纵筋："},
                     beamres::Stage(*Result(), 0));
    return 1;
}

// The face has one result for the whole member, so the text comes from the shear totals and not
// from a stage record.
int CLiangJMJiSuan::JSS_Jian_DieHeMian(int& counter, CRTF& rtf) {
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 叠合构件叠合面受剪承载力计算：\n", ++counter);
    Get_TextStyle(3, rtf);
    rtf.InsertText("\n  %s\n", beamres::ShearTotals(*Result())[beamkeys::kJNDieHJieMian]);
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Lists the required totals from the top of the section downwards, with stirrups last, as texts
// already prepared in the bending and shear totals.
int CLiangJMJiSuan::JSS_JiSuanAs_DieJia(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& wan = beamres::BendingTotals(r);
    const CVarStore& jn = beamres::ShearTotals(r);
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 总钢筋计算面积：\n", ++counter);
    Get_TextStyle(3, rtf);
    int item = 0;
    rtf.InsertText("\n  (%d)现浇层纵筋：", ++item);
    // The second cast layer shares the item with the first and is printed before it, separated by
    // a comma.
    if (IsTwoLayer()) rtf.InsertText("%s，", wan[kTopAsZong3]);
    rtf.InsertText("%s\n", wan[kTopAsZong2]);
    rtf.InsertText("\n  (%d)预制截面上部纵筋：", ++item);
    rtf.InsertText("%s\n", wan[kTopAsZong1]);
    // The number is raised inside the branch, so the list has no gap. Without web bars the lower
    // bars are (3) and the stirrups (4).
    if (r.m_XuanJin.m_YaoJin.m_dArea > 0) {
        rtf.InsertText("\n  (%d)腹板腰筋：", ++item);
        rtf.InsertText("%s\n", jn[kJNAsYaoZong]);
    }
    rtf.InsertText("\n  (%d)预制截面下部纵筋：", ++item);
    rtf.InsertText("%s\n", wan[kAsXiaZong]);
    if (d.m_nKind == 1 || d.m_nKind == 3) {
        rtf.InsertText("\n  (%d)箍筋：", ++item);
        rtf.InsertText("%s\n", jn[kJNAvZong]);
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Writes the provided bars only when the selection status is 1. Otherwise a single message follows
// the heading on its line and none of the selected bar texts are read. Both paths return 1, so the
// return value does not tell whether bars were found.
int CLiangJMJiSuan::JSS_ShiJiPJ_DieHe(int& counter, CRTF& rtf) {
    Get_TextStyle(2, rtf);
    if (beamres::SelectStatus(*Result()) != 1) {
        rtf.InsertText("%d 配置钢筋：", ++counter);
        Get_TextStyle(3, rtf);
        // The literal is split so that the hex escape ends after 01. Written as one piece, the
        // digits 06 would be taken into the escape. The failure texts further down are split for
        // the same reason.
        rtf.InsertText(" \x01" "06钢筋未选出。\n");
        return 1;
    }
    rtf.InsertText("%d 配置钢筋：\n", ++counter);
    Get_TextStyle(3, rtf);
    int item = 0;
    JSS_ShiJiPJ_Shang_DH(item, rtf);
    JSS_ShiJiPJ_Yao_DH(item, rtf);
    JSS_ShiJiPJ_Xia_DH(item, rtf);
    JSS_ShiJiPJ_Gu_DH(item, rtf);
    return 1;
}

// Compares required and provided area for each upper side. Side 0 is the bottom and is left to
// JSS_ShiJiPJ_Xia_DH.
int CLiangJMJiSuan::JSS_ShiJiPJ_Shang_DH(int& item, CRTF& rtf) {
    CLiangJMResult& r = *Result();
    const char* unit = CompositeUnit(*Data());
    rtf.InsertText("\n  (%d)上部纵筋：", ++item);
    // The highest side first.
    for (int side = StageCount(); side >= 1; --side) {
        const double required = beamres::SideTotal(r, side);
        const bool pass = r.m_XuanJin.m_OneEdge[side].m_dArea >= required;
        // Empty on success, so one pair of format strings serves both outcomes; on failure the
        // mark precedes the required as well as the provided figure.
        const std::string prefix = pass ? "" : std::string(" ") + beamdoc::kFail;
        rtf.InsertText("\n     %s计算A`s~=%.0fmm^2~%s，", prefix, required, unit);
        // The side number is part of the key, so side 2 reads XuanJin.RTF.TopZJ2. These keys must
        // match the ones the selection writes.
        rtf.InsertText("%s实配%s，%s", prefix, r.m_XuanJin.m_ZJVars[FormatTyped("XuanJin.RTF.TopZJ%d", side)],
                       pass ? std::string("配筋满足") : std::string(beamdoc::kFail) + "配筋不满足!");
    }
    rtf.InsertText("\n");
    return 1;
}

int CLiangJMJiSuan::JSS_ShiJiPJ_Yao_DH(int& item, CRTF& rtf) {
    CLiangJMResult& r = *Result();
    const CYaoJin& side = r.m_XuanJin.m_YaoJin;
    // Without web bars nothing is printed and item is not raised, so the lower bars follow as (2).
    if (side.m_nNum <= 0) return 1;
    rtf.InsertText("\n  (%d)腰筋：", ++item);
    const double required = beamres::SideBars(r);
    const std::string& bars = r.m_XuanJin.m_GJVars[beamkeys::kXJYaoJin];
    // The stored area covers one face and is doubled before the comparison. With 250 required and
    // 157 per face, 2 * 157 = 314 passes, though one face alone would not. The formula in the text
    // is only printed; the required value comes from SideBars.
    if (required <= 2 * side.m_dArea)
        rtf.InsertText("\n     计算构造As=b*hw*0.2%%=%.0fmm^2~，实配%s，配筋满足\n", required, bars);
    else
        rtf.InsertText("\n     \x01" "06计算As=b*hw*0.2%%=%.0fmm^2~，实配%s，配筋不满足!\n", required, bars);
    return 1;
}

int CLiangJMJiSuan::JSS_ShiJiPJ_Xia_DH(int& item, CRTF& rtf) {
    CLiangJMResult& r = *Result();
    const char* unit = CompositeUnit(*Data());
    rtf.InsertText("\n  (%d)下部纵筋：", ++item);
    const double required = beamres::BottomTotal(r);
    const std::string& bars = r.m_XuanJin.m_ZJVars[beamkeys::kXJXiaZJ];
    // Equal areas pass, as they do for the upper bars, web bars and stirrups.
    if (r.m_XuanJin.m_OneEdge[0].m_dArea >= required)
        rtf.InsertText("\n     计算%s=%.0fmm^2~%s，实配%s，配筋满足\n", "As", required, unit, bars);
    else
        rtf.InsertText("\n     \x01" "06计算%s=%.0fmm^2~%s，实配%s，配筋不满足!\n", "As", required, unit, bars);
    return 1;
}

int CLiangJMJiSuan::JSS_ShiJiPJ_Gu_DH(int& item, CRTF& rtf) {
    CLiangJMResult& r = *Result();
    rtf.InsertText("\n  (%d)箍筋：", ++item);
    const float required = beamres::TotalStirrups(r);
    // The unit is per metre for beams and slabs alike, so CompositeUnit is not needed here. The
    // line is left open after the comma for the verdict below to complete it.
    rtf.InsertText("\n     计算A`sv~/s=%.0fmm^2~/m，", required);
    const std::string& bars = r.m_XuanJin.m_GJVars[beamkeys::kXJGuJin];
    if (!(required > r.m_XuanJin.m_GuJin.m_dArea))
        rtf.InsertText("实配%s，配筋满足\n", bars);
    else
        rtf.InsertText("\x01" "06，实配%s，配筋不满足!\n", bars);
    return 1;
}
