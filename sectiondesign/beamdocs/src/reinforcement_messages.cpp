// The bending results of the code rules, kept per tension and compression
// side, mapped onto the bottom and top keys of a non-composite record; the
// source keys are retired.

#include <cmath>

#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

using calcframe::FormatTyped;

namespace {

// The key stays in the store: its value is overwritten and its description becomes the deleted
// marker, so a reader can still find the name.
void RetireKey(CVarStore& store, const char* key) { store.SetVar(key, beamkeys::kDeleted, "%s", ""); }

bool MsgLedgerShape(int shape) { return shape == 4 || shape == 5; }

}  // namespace

// Run it once per set of results: the source keys it reads are overwritten before it returns, so a
// second pass would map the retired values over the good ones.
int CLiangJMJiSuan::ResetPeiJinMsg_FDH() {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    CVarStore& wan = beamres::Bending(beamres::Section(r));
    CVarStore& jn = beamres::Shear(beamres::Section(r));
    // With the default limit of -0.0001 a zero moment counts as bottom tension; M = -50 makes the
    // top the tension side.
    const bool bottom = d.m_fM > m_fTenLimit;
    const bool ledger = MsgLedgerShape(d.m_nShape);

    // Section area of the minimum-reinforcement text, from the member's code
    // object.
    double A = 0;
    // The first match wins, so a ledger shape takes its area from m_BeamHL even when the kind is 4
    // or the beam type is 1.
    if (ledger)
        A = m_BeamHL.GetA(1);
    else if (d.m_nKind == 4)
        A = m_BeamZM.GetA(1);
    else if (d.m_nBeamType == 1)
        A = m_BeamShen.GetA(1);
    else if (d.m_nShape == 0)
        A = m_Beam.GetA(1);
    else
        A = m_BeamI.GetA(1);

    // The tension side supplies the bottom key when the bottom is in tension, otherwise the
    // compression side does. For M = -50, kChaoJinXia is filled from kChaoJinYa and kChaoJinShang
    // from kChaoJinLa.
    auto mapFlag = [&](const char* key, const char* titleBottom, const char* titleTop, const char* srcBottom,
                       const char* srcTop) {
        wan.SetVar(key, bottom ? titleBottom : titleTop, "%d", winport::Atoi(wan[bottom ? srcBottom : srcTop]));
    };
    mapFlag(kChaoJinXia, "下侧配筋是否超配筋率,1-超,0-不超", "下侧配筋是否超配筋率", kChaoJinLa, kChaoJinYa);
    mapFlag(kChaoJinShang, "上侧配筋是否超配筋率,1-超,0-不超", "上侧配筋是否超配筋率", kChaoJinYa, kChaoJinLa);
    mapFlag(kGouZaoXia, "下侧筋是否构造配筋,1-是,0-不是", "下侧筋是否构造配筋,1-是,0-不是", kGouZaoLa, kGouZaoYa);
    mapFlag(kGouZaoShang, "上侧筋是否构造配筋,1-是,0-不是", "上侧筋是否构造配筋,1-是,0-不是", kGouZaoYa, kGouZaoLa);

    const bool tendons = d.m_bYYL && d.m_pYYLData;
    const int placement = beamres::TendonPlacement(r);
    // A placement of -1 leaves both sides without tendons, and 2 sets both.
    const bool bottomTendons = tendons && (placement == 1 || placement == 2);
    const bool topTendons = tendons && (placement == 0 || placement == 2);
    const std::string tensionText = wan[kAsText];
    std::string compressionText;
    if (d.m_nPJMode == 0) {
        compressionText = wan[kAs1Text];
    } else {
        const double rho = winport::Atof(wan[kRouMinYa]);
        // With rho = 0.002 and A = 150000 mm² this gives As=300mm^2, and the sentence below shows
        // the ratio as 0.20%.
        std::string s = FormatTyped("As=%.0fmm^2~，", rho * A);
        if (tendons) {
            // The compression side is the top (1) when the bottom is in tension. Its stored total
            // replaces the rho * A figure, and either As or Ap is printed as zero, depending on
            // whether that side has tendons.
            const int side = bottom ? 1 : 0;
            const bool sideTendons = side == 1 ? topTendons : bottomTendons;
            const double as = sideTendons ? 0.0 : beamres::SideTotal(r, side);
            const double ap = sideTendons ? beamres::TendonTotal(r, side) : 0.0;
            s = FormatTyped("As=%.0fmm^2~，Ap=%.0fmm^2~，", as, ap);
        }
        compressionText = FormatTyped("按构造配筋%s配筋率ρ=ρ`min~=%.2f%%\n", s, 100 * rho);
    }
    std::string bottomText = bottom ? tensionText : compressionText;
    std::string topText = bottom ? compressionText : tensionText;
    auto tendonText = [&](int group) { return FormatTyped("A`s~=0mm^2~，A`p~=%.0fmm^2~", beamres::TendonTotal(r, group)); };
    // Tendon text replaces whatever the moment sign chose for that side. A ledger top is exempt
    // and keeps its ordinary text.
    if (bottomTendons) bottomText = tendonText(0);
    if (topTendons && !ledger) topText = tendonText(1);
    wan.SetVar(kAsXiaText, "下侧配筋mm2", "%s", bottomText);
    wan.SetVar(kAsShangText, ledger ? "花篮顶部配筋mm2" : "上侧配筋mm2", "%s", topText);
    // Retiring must follow the flag mapping and the text reads above. kRouMinYa is read too but
    // stays live.
    for (const char* key : {kChaoJinLa, kChaoJinYa, kGouZaoLa, kGouZaoYa, kAsText, kAs1Text}) RetireKey(wan, key);

    const int shape = d.m_nShape;
    const bool flanged = shape == 1 || shape == 2 || shape == 3 || shape == 4 || shape == 5 || shape == 7;
    // Without a flange or noticeable torsion, the torsion keys, sources included, are left
    // untouched.
    if (flanged && std::fabs(d.m_fT) > 0.0001f) {
        const char* la = bottom ? "La" : "Ya";
        const char* ya = bottom ? "Ya" : "La";
        // Part 1 is the flange on the tension side and part 3 the one on the compression side, so
        // a negative moment swaps them: the bottom stirrup text then comes from Avt3.
        const int partBottom = bottom ? 1 : 3;
        const int partTop = bottom ? 3 : 1;
        auto flag = [&](const char* key, const char* title, const char* kind, const char* suffix) {
            // The source name is assembled from its pieces: GJ with La reads
            // JianNiu.bGouZaoNiuGJLa.
            jn.SetVar(key, title, "%d", winport::Atoi(jn[FormatTyped("JianNiu.bGouZaoNiu%s%s", kind, suffix)]));
        };
        flag("JianNiu.bGouZaoNiuGJXia", "下翼缘抗扭箍筋是否构造配筋", "GJ", la);
        flag("JianNiu.bGouZaoNiuGJShang", "上翼缘抗扭箍筋是否构造配筋", "GJ", ya);
        flag("JianNiu.bGouZaoNiuZJXia", "下翼缘抗扭纵筋是否构造配筋", "ZJ", la);
        flag("JianNiu.bGouZaoNiuZJShang", "上翼缘抗扭纵筋是否构造配筋", "ZJ", ya);
        auto text = [&](const char* key, const char* title, const char* kind, int part) {
            jn.SetVar(key, title, "%s", jn[FormatTyped("JianNiu.RTF.%s%d", kind, part)]);
        };
        text(kJNAvtXia, "下翼缘抗扭箍筋", "Avt", partBottom);
        text(kJNAvtShang, "上翼缘抗扭箍筋", "Avt", partTop);
        text(kJNAstXia, "下翼缘抗扭纵筋", "Ast", partBottom);
        text(kJNAstShang, "上翼缘抗扭纵筋", "Ast", partTop);
        // The web is part 2 whichever side is in tension.
        text(kJNAstText, "腹板抗扭纵筋", "Ast", 2);
        for (const char* key : {"JianNiu.bGouZaoNiuGJYa", "JianNiu.bGouZaoNiuGJLa", "JianNiu.bGouZaoNiuZJYa",
                                "JianNiu.bGouZaoNiuZJLa", "JianNiu.RTF.Avt1", "JianNiu.RTF.Avt3", "JianNiu.RTF.Ast1",
                                "JianNiu.RTF.Ast2", "JianNiu.RTF.Ast3"})
            RetireKey(jn, key);
    }
    return 1;
}
