// The bending results of the code rules, kept per tension and compression
// side in each stage record of a composite member, mapped onto its bottom
// and top keys; the member totals copied into the keys the documents and
// the callers read. The source keys are retired.

#include <cmath>
#include <string>

#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"
#include "composite_stages.h"

using calcframe::FormatTyped;

namespace {

// Writes kDeleted as the title and an empty string as the value, so whatever the key held is gone
// afterwards. Each source therefore has to be copied to its new key before it is retired.
void RetireStageKey(CVarStore& store, const char* key) { store.SetVar(key, beamkeys::kDeleted, "%s", ""); }

// The four side flags of a stage record, by the stage's tension side.
void MapStageFlags(CVarStore& wan, bool bottom, const std::string& stage) {
    using namespace beamkeys;
    // Takes srcBottom when the bottom is in tension and srcTop otherwise. With the top in tension,
    // kChaoJinXia is filled from kChaoJinYa, because the lower bars are then the compression bars.
    auto flag = [&](const char* key, const std::string& title, const char* srcBottom, const char* srcTop) {
        wan.SetVar(key, title, "%d", winport::Atoi(wan[bottom ? srcBottom : srcTop]));
    };
    // The title varies with the tension side too: the legend for 1 and 0 is attached only when the
    // bottom is in tension. The two kGouZao titles below carry it in both cases.
    flag(kChaoJinXia, stage + (bottom ? "下侧配筋是否超配筋率,1-超,0-不超" : "下侧配筋是否超配筋率"), kChaoJinLa,
         kChaoJinYa);
    flag(kChaoJinShang, stage + (bottom ? "上侧配筋是否超配筋率,1-超,0-不超" : "上侧配筋是否超配筋率"), kChaoJinYa,
         kChaoJinLa);
    flag(kGouZaoXia, stage + "下侧筋是否构造配筋,1-是,0-不是", kGouZaoLa, kGouZaoYa);
    flag(kGouZaoShang, stage + "上侧筋是否构造配筋,1-是,0-不是", kGouZaoYa, kGouZaoLa);
}

// Has to follow MapStageFlags, which reads four of these keys, and in the intermediate stage also
// the copy of kAsText into the lower bar text.
void RetireStageBending(CVarStore& wan) {
    using namespace beamkeys;
    for (const char* key : {kChaoJinLa, kChaoJinYa, kGouZaoLa, kGouZaoYa, kAsText, kAs1Text}) RetireStageKey(wan, key);
}

// The flange and web torsion texts of a stage: the upper flange for the
// flanged shapes, the lower flange for the shapes that have one on the side
// concerned, the web always; the sources retired.
void MapStageTorsion(CVarStore& jn, bool bottom, const std::string& stage, bool upperRows, bool lowerRows) {
    // Here la is the key ending for the lower side and ya the one for the upper side, not tension
    // and compression as such. With the top in tension the two endings swap.
    const char* la = bottom ? "La" : "Ya";
    const char* ya = bottom ? "Ya" : "La";
    // Part 1 follows the tension flange and part 3 the compression flange. With the bottom in
    // tension the upper flange reads JianNiu.RTF.Avt3 and the lower one JianNiu.RTF.Avt1; the web
    // is part 2 either way.
    const int upperPart = bottom ? 3 : 1;
    const int lowerPart = bottom ? 1 : 3;
    auto flag = [&](const char* key, const char* title, const char* kind, const char* side) {
        jn.SetVar(key, stage + title, "%d", winport::Atoi(jn[FormatTyped("JianNiu.bGouZaoNiu%s%s", kind, side)]));
    };
    auto text = [&](const char* key, const char* title, const char* kind, int part) {
        jn.SetVar(key, stage + title, "%s", jn[FormatTyped("JianNiu.RTF.%s%d", kind, part)]);
    };
    if (upperRows) {
        flag("JianNiu.bGouZaoNiuGJShang", "上翼缘抗扭箍筋是否构造配筋", "GJ", ya);
        flag("JianNiu.bGouZaoNiuZJShang", "上翼缘抗扭纵筋是否构造配筋", "ZJ", ya);
        text(beamkeys::kJNAvtShang, "上翼缘抗扭箍筋", "Avt", upperPart);
        text(beamkeys::kJNAstShang, "上翼缘抗扭纵筋", "Ast", upperPart);
    }
    if (lowerRows) {
        flag("JianNiu.bGouZaoNiuGJXia", "下翼缘抗扭箍筋是否构造配筋", "GJ", la);
        flag("JianNiu.bGouZaoNiuZJXia", "下翼缘抗扭纵筋是否构造配筋", "ZJ", la);
        text(beamkeys::kJNAvtXia, "下翼缘抗扭箍筋", "Avt", lowerPart);
        text(beamkeys::kJNAstXia, "下翼缘抗扭纵筋", "Ast", lowerPart);
    }
    text(beamkeys::kJNAstText, "腹板抗扭纵筋", "Ast", 2);
    // Runs after all the copies above and does not depend on upperRows or lowerRows, so the texts
    // of a flange that was not mapped are emptied as well.
    for (const char* key : {"JianNiu.bGouZaoNiuGJYa", "JianNiu.bGouZaoNiuGJLa", "JianNiu.bGouZaoNiuZJYa",
                            "JianNiu.bGouZaoNiuZJLa", "JianNiu.RTF.Avt1", "JianNiu.RTF.Avt3", "JianNiu.RTF.Ast1",
                            "JianNiu.RTF.Ast2", "JianNiu.RTF.Ast3"})
        RetireStageKey(jn, key);
}

// Rounds to whole square millimetres: an area of 1256.6 with the symbol As gives "As=1257mm^2~".
std::string AreaText(const char* symbol, double area) { return FormatTyped("%s=%.0fmm^2~", symbol, area); }

}  // namespace

// Works stage by stage: map the flags, choose the lower and upper bar texts, write them, then
// retire the sources; the member totals come last. The areas must already be final, since the
// texts are built from them. A second run on the same result would find the sources emptied and
// overwrite good flags and texts.
int CLiangJMJiSuan::ResetPeiJinMsg_DH() {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const int placement = beamres::TendonPlacement(r);
    // Placement 0 means tendons at the top, 1 at the bottom and 2 at both. Any other value, such
    // as -1, leaves both flags false and the texts fall back to ordinary steel.
    const bool bottomTendons = placement == 1 || placement == 2;
    const bool topTendons = placement == 0 || placement == 2;
    // In this mode the compression face of a stage shows the minimum ratio sentence instead of a
    // bare area. The tension face shows its area in either mode.
    const bool single = d.m_nPJMode != 0;
    const double bottomAs = beamres::BottomTotal(r);
    const double bottomAp = beamres::TendonTotal(r, 0);
    const double topAp = beamres::TendonTotal(r, 1);
    // Serves both as the number of top bar sides and as the index of the outermost one. It must
    // not exceed 3, the length of the zong table further down.
    const int E = StageCount();
    const float zero = m_fZero;
    // rho is a fraction and is scaled here, so 0.002 prints as 0.20%. The caller appends the
    // full-width comma to s, and the sentence ends with its own line break.
    auto minimumText = [&](const std::string& stage, const std::string& s, double rho) {
        return FormatTyped("%s按构造配筋%s配筋率ρ=ρ`min~=%.2f%%\n", stage, s, 100 * rho);
    };
    // The bottom as the required steel of the stage.
    const std::string bottomRequired = bottomTendons ? AreaText("A`p~", bottomAp) : AreaText("A`s~", bottomAs);

    // Stage 1: the precast section and its own top bars.
    {
        CVarStore& wan = beamres::Bending(beamres::Stage(r, 1));
        // Only a sum strictly above the threshold puts the bottom in tension; a sum equal to it
        // counts as top tension.
        const bool bottom = composite::StageMomentSum(d, 1) > m_fTenLimit;
        MapStageFlags(wan, bottom, "预制截面");
        const std::string topRequired = topTendons ? AreaText("A`p~", topAp) : AreaText("A`s~", beamres::SideTotal(r, 1));
        std::string xia, shang;
        if (bottom) {
            xia = bottomRequired;
            shang = single ? minimumText("预制截面", topRequired + "，", m_dRhoMinC[1]) : topRequired;
        } else {
            xia = single ? minimumText("预制截面", bottomRequired + "，", m_dRhoMinC[1]) : bottomRequired;
            shang = topRequired;
        }
        wan.SetVar(kAsXiaText, "预制截面下侧配筋mm2", "%s", xia);
        wan.SetVar(kAsShangText, "预制截面上侧配筋mm2", "%s", shang);
        RetireStageBending(wan);
    }
    const int shape = d.m_nShape;
    const bool flanged = shape == 1 || shape == 2 || shape == 7;
    // The two torques are added before the absolute value is taken, so a permanent and a variable
    // torque of opposite sign can cancel and leave the torsion keys unmapped.
    if (flanged && std::fabs(d.m_dT1G[0] + d.m_dT1Q[0]) > zero) {
        const bool bottom = composite::StageMomentSum(d, 1) > m_fTenLimit;
        // Shape 1 gets lower flange rows on either tension side, shape 7 only with the bottom in
        // tension, and shape 2 never.
        const bool lower = bottom ? shape == 1 || shape == 7 : shape == 1;
        MapStageTorsion(beamres::Shear(beamres::Stage(r, 1)), bottom, "预制截面", true, lower);
    }

    // The composite stages: each with the top bars of its own top side.
    auto compositeStage = [&](int stage, int topSide, bool bottom, bool recordOwnBottom) {
        CVarStore& wan = beamres::Bending(beamres::Stage(r, stage));
        const std::string name = "叠合后截面";
        MapStageFlags(wan, bottom, name);
        const double top = beamres::SideTotal(r, topSide);
        const std::string topText = AreaText("A`s~", top);
        std::string xia, shang;
        if (bottom) {
            // The intermediate stage shows the bottom text its own calculation left in kAsText,
            // while the final stage shows the member total. The text is copied into a string here
            // because RetireStageBending empties the key a few lines on.
            xia = recordOwnBottom ? std::string(wan[kAsText]) : bottomRequired;
            const std::string s = recordOwnBottom ? AreaText("As", top) : topText;
            shang = single ? minimumText(name, s + "，", m_dRhoMinC[stage]) : topText;
        } else {
            // For the final stage the placement alone decides whether the bottom is described by
            // tendons. The intermediate stage also needs the prestress switch and its data.
            const bool tendons = bottomTendons && (stage != 2 || (d.m_bYYL && d.m_pYYLData));
            const std::string bottomText = tendons ? AreaText("A`p~", bottomAp) : AreaText("A`s~", bottomAs);
            xia = single ? minimumText(name, bottomText + "，", m_dRhoMinC[stage])
                         : (stage == 2 ? AreaText("A`s~", bottomAs) : bottomText);
            shang = topText;
        }
        wan.SetVar(kAsXiaText, name + "下侧配筋mm2", "%s", xia);
        wan.SetVar(kAsShangText, name + "上侧配筋mm2", "%s", shang);
        RetireStageBending(wan);
    };
    // The intermediate stage exists only with three stages and uses top side 2. The final stage
    // uses side E, so it reports the top bars of the outermost layer, side 2 or side 3.
    if (E == 3) compositeStage(2, 2, composite::StageMomentSum(d, 2) > m_fTenLimit, true);
    compositeStage(0, E, composite::StageMomentSum(d, 0) > m_fTenLimit, false);
    // Kind 1 lets a shape without flanges through. Both flange arguments are then false and only
    // the web text is mapped.
    const bool torsionFinal = flanged || d.m_nKind == 1;
    if (torsionFinal && std::fabs(d.m_dT1G[0] + d.m_dT2G + d.m_dT2Q) > zero) {
        const bool bottom = composite::StageMomentSum(d, 0) > m_fTenLimit;
        MapStageTorsion(beamres::Shear(beamres::Stage(r, 0)), bottom, "叠合后截面", flanged, shape == 1);
    }

    // Totals.
    CVarStore& totals = beamres::BendingTotals(r);
    const char* zong[] = {kTopAsZong1, kTopAsZong2, kTopAsZong3};
    // Sides count from 1 and the table from 0, so side 1 reads kTopAsZong1 and is written to
    // Wan.RTF.TopAs1.
    for (int side = 1; side <= E; ++side)
        totals.SetVar(FormatTyped("Wan.RTF.TopAs%d", side), "截面上配筋mm^2~", "%s", totals[zong[side - 1]]);
    totals.SetVar(kAsXiaText, "截面下配筋mm^2~", "%s", totals[kAsXiaZong]);
    // These conditions match those under which CalCompositeBoard writes the two tendon totals, so
    // a member without tendons gets no such keys.
    if (d.m_bYYL && d.m_pYYLData) {
        if (topTendons) totals.SetVar("Wan.RTF.TopAp", "截面上配筋mm^2~", "%s", totals[kTopApZong]);
        if (bottomTendons) totals.SetVar("Wan.RTF.BotAp", "截面下配筋mm^2~", "%s", totals[kBotApZong]);
    }
    // Crosses stores: the text is read from the shear totals but written into the bending totals,
    // beside the steel areas.
    totals.SetVar(kJNAvText, "腹板箍筋配筋mm2", "%s", beamres::ShearTotals(r)[kJNAvZong]);
    RetireStageBending(totals);
    return 1;
}
