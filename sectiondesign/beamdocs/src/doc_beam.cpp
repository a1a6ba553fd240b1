// The calculation document of an ordinary beam: section check, flexure,
// shear and torsion, provided reinforcement, in the frame of the shared
// sections.

#include <cmath>
#include <string>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <winport/format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

using calcframe::FormatTyped;

namespace {

// Writes the beam document chapter by chapter from results computed beforehand, largely by copying
// finished texts out of the bending and shear stores. CreatJSS_Beam fixes the order and passes one
// chapter counter by reference, so a skipped chapter leaves no gap in the numbering. Items count
// separately inside a chapter and are handed on to the helpers in the same way. The kJNType text,
// J, N, JN or anything else, chooses the shear and torsion wording and later the form of the
// required-area formulas.
bool DocLedgerShape(int shape) { return shape == 4 || shape == 5; }
// Together with the next test this decides which flange lines appear: shapes 1 and 5 have both, 2,
// 4 and 7 only the top one, 3 only the bottom one.
bool DocTopFlange(int shape) { return shape == 1 || shape == 2 || shape == 4 || shape == 5 || shape == 7; }
bool DocBottomFlange(int shape) { return shape == 1 || shape == 3 || shape == 5; }

// A required-area formula: as it stands when the item passes, after a
// space and the failure mark when it fails.
std::string DocFormula(bool pass, const std::string& text) { return pass ? text : std::string(" ") + beamdoc::kFail + text; }

// The torsion body of the pure-torsion, shear-torsion and construction
// cases; only the rectangle's two item headings differ.
void DocTorsionBody(CRTF& rtf, int& item, int shape, const CVarStore& jn, const char* stirrupHeading,
                 const char* barHeading) {
    using namespace beamkeys;
    rtf.InsertText("%s\n", jn[kJNPanDuan]);
    // A rectangle has no flange parts, so one stirrup item and one bar item are enough.
    if (shape == 0) {
        // The heading itself is the format, so each caller's text must hold exactly one %d for the
        // item number.
        rtf.InsertText(stirrupHeading, ++item);
        rtf.InsertText("%s\n", jn[kJNAsvText]);
        rtf.InsertText(barHeading, ++item);
        rtf.InsertText("%s\n", jn[kJNAstText]);
        return;
    }
    // Flanged sections list their parts under one number, from top to bottom, leaving out a flange
    // the shape lacks.
    rtf.InsertText("\n  (%d)受扭箍筋计算：\n", ++item);
    if (DocTopFlange(shape)) rtf.InsertText("    上翼缘受扭箍筋：%s\n", jn[kJNAvtShang]);
    rtf.InsertText("    腹板受剪扭箍筋：%s\n", jn[kJNAsvText]);
    if (DocBottomFlange(shape)) rtf.InsertText("    下翼缘受扭箍筋：%s\n", jn[kJNAvtXia]);
    rtf.InsertText("\n  (%d)受扭纵筋计算：\n", ++item);
    if (DocTopFlange(shape)) rtf.InsertText("    上翼缘受扭纵筋：%s\n", jn[kJNAstShang]);
    rtf.InsertText("    腹板受剪扭纵筋：%s\n", jn[kJNAstText]);
    if (DocBottomFlange(shape)) rtf.InsertText("    下翼缘受扭纵筋：%s\n", jn[kJNAstXia]);
}

}  // namespace

// The selection is bound to the data and its areas are worked out before any chapter reads them.
// The chapters then run in printing order, because each raises the counter the next one continues.
int CLiangJMJiSuan::CreatJSS_Beam(int, CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    r.m_XuanJin.m_pJMData = &d;
    r.m_XuanJin.Get_A_as_Beam(beamres::TendonPlacement(r));
    int counter = 0;
    Get_TextStyle(1, rtf);
    JSS_BiaoTi(rtf);
    Get_TextStyle(1, rtf);
    // The member title is the user's own text: no markup, no format.
    rtf.InsertPlainText(d.m_strCaption + "\n");
    Get_TextStyle(3, rtf);
    rtf.InsertText(beamdoc::kDoubleRule);
    Get_TextStyle(2, rtf);
    rtf.InsertText("\n%d 已知条件及计算要求：\n", ++counter);
    Get_TextStyle(3, rtf);
    JSS_TiaoJian(rtf);
    JSS_JMYS_Beam(counter, rtf);
    JSS_WanJS_Beam(counter, rtf);
    JSS_Jian_Niu_Beam(counter, rtf);
    JSS_ShiJiPJ(counter, rtf);
    // Crack widths are written only when they are asked for, bars were selected and the section is
    // not over-reinforced.
    const bool chaoJM = winport::Atoi(beamres::Bending(beamres::Section(r))[beamkeys::kChaoJM]) != 0;
    if (d.m_bCrack && beamres::SelectStatus(r) == 1 && !chaoJM) JSS_LeiFeng(counter, rtf);
    JSS_InsertJT(rtf);
    return 1;
}

// Reports the section check and how shear and torsion are designed. When the chapter does not
// apply it prints just the closing rule and leaves the counter alone.
int CLiangJMJiSuan::JSS_JMYS_Beam(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    const CVarStore& jn = beamres::Shear(beamres::Section(*Result()));
    Get_TextStyle(2, rtf);
    const bool ordinary = d.m_nKind == 0 && d.m_nBeamType == 0;
    const bool noShear = std::fabs(d.m_fV) <= m_fZero;
    const bool noTorque = std::fabs(d.m_fT) <= m_fZero;
    // Without shear the chapter remains only for an ordinary beam that still has torsion. Forces
    // within m_fZero of zero count as none.
    if ((noShear && !ordinary) || (noShear && noTorque)) {
        rtf.InsertText(beamdoc::kRule);
        return 1;
    }
    rtf.InsertText("%d 截面验算：\n", ++counter);
    Get_TextStyle(3, rtf);
    rtf.InsertText("\n  (%d)截面验算：", 1);
    rtf.InsertText("%s", jn[kJNJieMian]);
    if (ordinary && !noTorque) {
        rtf.InsertText("\n\n  (%d)计算判断：", 2);
        rtf.InsertText("%s", jn[kJNPanDuan]);
    }
    const std::string& type = jn[kJNType];
    // An empty or unknown type falls to the last branch and is reported as needing constructional
    // reinforcement only.
    if (type == "J")
        rtf.InsertText("\n               截面配筋按纯剪计算。\n");
    else if (type == "N")
        rtf.InsertText("\n               截面配筋按纯扭计算。\n");
    else if (type == "JN")
        rtf.InsertText("\n               截面配筋按剪扭计算。\n");
    else
        rtf.InsertText("\n               截面配筋不需计算，按构造配筋。\n");
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

int CLiangJMJiSuan::JSS_WanJS_Beam(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& wan = beamres::Bending(beamres::Section(r));
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 正截面受弯承载力计算：\n", ++counter);
    Get_TextStyle(3, rtf);
    int item = 0;
    // Any mode other than 0 is written as singly reinforced and shows the bar distance of the
    // tension side alone; mode 0 shows both sides.
    if (d.m_nPJMode != 0) {
        rtf.InsertText("\n  (%d)按单筋计算：", ++item);
        if (d.m_fM > m_fTenLimit)
            rtf.InsertText("as`下~=%.0fmm", beamres::SideAs(r, 0));
        else
            rtf.InsertText("as`上~=%.0fmm", beamres::SideAs(r, 1));
    } else {
        rtf.InsertText("\n  (%d)按双筋计算：", ++item);
        rtf.InsertText("as`下~=%.0fmm，as`上~=%.0fmm", beamres::SideAs(r, 0), beamres::SideAs(r, 1));
    }
    // Finishes the item line left open above. For kind 4 without over-reinforcement nothing is
    // added, and the line break that opens the next item ends the line.
    if (winport::Atoi(wan[kChaoJM]) == 1)
        rtf.InsertText("，超筋。\n");
    else if (d.m_nKind != 4)
        rtf.InsertText("，相对受压区高度%s\n", wan[kKsaiText]);
    if (DocLedgerShape(d.m_nShape))
        rtf.InsertText("\n  (%d)%s：", ++item, "花篮顶部纵筋");
    else
        rtf.InsertText("\n  (%d)上部纵筋：", ++item);
    rtf.InsertText("%s\n", wan[kAsShangText]);
    rtf.InsertText("\n  (%d)下部纵筋：", ++item);
    rtf.InsertText("%s\n", wan[kAsXiaText]);
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Chooses the chapter heading and the body by type. The N, JN and constructional branches use item
// 1 for their own lead line, so the body goes on from 2, whereas JSS_Jian numbers from 1 itself.
int CLiangJMJiSuan::JSS_Jian_Niu_Beam(int& counter, CRTF& rtf) {
    const CVarStore& jn = beamres::Shear(beamres::Section(*Result()));
    const std::string& type = jn[beamkeys::kJNType];
    Get_TextStyle(2, rtf);
    int item = 0;
    if (type == "J") {
        rtf.InsertText("%d 斜截面受剪承载力计算：\n", ++counter);
        Get_TextStyle(3, rtf);
        JSS_Jian(item, rtf);
    } else if (type == "N") {
        rtf.InsertText("%d 纯扭截面承载力计算：\n", ++counter);
        Get_TextStyle(3, rtf);
        rtf.InsertText("\n  (%d)按纯扭计算：", ++item);
        JSS_Niu(item, rtf);
    } else if (type == "JN") {
        rtf.InsertText("%d 剪扭截面承载力计算：\n", ++counter);
        Get_TextStyle(3, rtf);
        rtf.InsertText("\n  (%d)按剪扭计算：", ++item);
        JSS_JianNiu(item, rtf);
    } else {
        rtf.InsertText("%d 剪扭截面构造配筋：\n", ++counter);
        Get_TextStyle(3, rtf);
        rtf.InsertText("\n  (%d)按构造配筋：", ++item);
        JSS_JianNiuGouZao(item, rtf);
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Prints the stirrup result and then the shear the section can carry with the required stirrups,
// worked out here from the materials and not read from the store.
int CLiangJMJiSuan::JSS_Jian(int& item, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    // Torsion is present although the type is shear alone, so the text of that judgement is
    // printed first.
    if (std::fabs(d.m_fT) > m_fZero) {
        rtf.InsertText("\n  (%d)按纯剪计算：", ++item);
        rtf.InsertText("%s\n", jn[kJNPanDuan]);
    }
    rtf.InsertText("\n  (%d)受剪箍筋计算：", ++item);
    rtf.InsertText("%s\n", jn[kJNAvText]);
    // The effective depth is taken from whichever side is in tension.
    double h0 = d.m_fM > m_fTenLimit ? d.m_fh - beamres::SideAs(r, 0) : d.m_fh - beamres::SideAs(r, 1);
    // For shapes 4 and 5 m_fh is not the whole height; m_fhf2 has to be added, as JSS_ShiJiPJ_Xia
    // does too.
    if (DocLedgerShape(d.m_nShape)) h0 += d.m_fhf2;
    Con_Prop con;
    d.Get_ConProp(0, con);
    Rein_Prop stirrup;
    d.Get_GJProp(stirrup);
    // Stirrup strength is used up to 360 N/mm² at most, even for a stronger grade.
    const double fyv = stirrup.fy >= 360 ? 360.0 : stirrup.fy;
    const double betah = PJ_BEAM_GangGong2011::Get_Betah(static_cast<float>(h0));
    // From mm² per metre to mm² per mm, so that the stirrup term comes out in N.
    const double asvPerS = beamres::TotalStirrups(r) / 1000.0;
    // With b = 250, h0 = 560, ft = 1.43, betah = 1, fyv = 270, 1005 mm²/m of stirrups and m_dVsb =
    // 0 the terms are 140140 N and 151956 N, and dividing by 1.1 gives about 265.5 kN.
    const double vu = (0.7 * betah * con.ft * d.m_fb * h0 + fyv * asvPerS * h0 + m_dVsb) / 1.1;
    rtf.InsertText("\n  (%d)截面可承受的剪力：", ++item);
    rtf.InsertText("V=(1/γ`d~)[0.7β`h~f`t~bh`0~+f`yv~(A`sv~/s)h`0~%s%s]=%.2fkN", "",
                   d.m_bAsb ? "+0.8f`y~A`sb~sinα`s~" : "", vu / 1000);
    return 1;
}

int CLiangJMJiSuan::JSS_Niu(int& item, CRTF& rtf) {
    DocTorsionBody(rtf, item, Data()->m_nShape, beamres::Shear(beamres::Section(*Result())), "\n  (%d)受扭箍筋计算：",
                "\n  (%d)受扭纵筋计算：");
    return 1;
}

int CLiangJMJiSuan::JSS_JianNiu(int& item, CRTF& rtf) {
    DocTorsionBody(rtf, item, Data()->m_nShape, beamres::Shear(beamres::Section(*Result())), "\n  (%d)剪扭箍筋计算：",
                "\n  (%d)受扭纵筋计算：");
    return 1;
}

int CLiangJMJiSuan::JSS_JianNiuGouZao(int& item, CRTF& rtf) {
    DocTorsionBody(rtf, item, Data()->m_nShape, beamres::Shear(beamres::Section(*Result())), "\n  (%d)剪扭构造箍筋：",
                "\n  (%d)受扭构造纵筋：");
    return 1;
}

// Compares required and selected steel in the order top, side, bottom, stirrups. An
// over-reinforced section is treated like a failed selection: no bars are listed, only the failure
// text.
int CLiangJMJiSuan::JSS_ShiJiPJ(int& counter, CRTF& rtf) {
    CLiangJMResult& r = *Result();
    const bool chaoJM = winport::Atoi(beamres::Bending(beamres::Section(r))[beamkeys::kChaoJM]) != 0;
    Get_TextStyle(2, rtf);
    if (beamres::SelectStatus(r) == 1 && !chaoJM) {
        rtf.InsertText("%d 配置钢筋：\n", ++counter);
        Get_TextStyle(3, rtf);
        int item = 0;
        if (DocLedgerShape(Data()->m_nShape))
            JSS_ShiJiPJ_HuaLan(item, rtf);
        else
            JSS_ShiJiPJ_Shang(item, rtf);
        JSS_ShiJiPJ_Yao(item, rtf);
        JSS_ShiJiPJ_Xia(item, rtf);
        JSS_ShiJiPJ_Gu(item, rtf);
    } else {
        rtf.InsertText("%d 配置钢筋：", ++counter);
        Get_TextStyle(3, rtf);
        // The mark is written as two adjacent literals because a hex escape takes in every hex
        // digit after it; joined as one, "\x0106" would no longer be the control byte followed by
        // 06.
        rtf.InsertText(" \x01" "06钢筋未选出。\n");
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// The required area comes from the result and the formula is only its explanation in print. A
// change in how the total is formed must therefore be repeated in the text here.
int CLiangJMJiSuan::JSS_ShiJiPJ_Shang(int& item, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    rtf.InsertText("\n  (%d)上部纵筋：", ++item);
    // Kind 2 is given per metre of width, so its areas carry that unit.
    const char* unit = d.m_nKind == 2 ? "/m" : "";
    const double required = beamres::TopTotal(r);
    const bool pass = r.m_XuanJin.m_OneEdge[1].m_dArea >= required;
    const int shape = d.m_nShape;
    const double b = d.m_fb, h = d.m_fh;
    // With shear alone there is no torsion share to show, so the plain area is printed.
    if (jn[kJNType] == "J") {
        rtf.InsertText(DocFormula(pass, "计算%s=%.0fmm^2~%s，"), "As", required, unit);
    } else if (shape == 0 || shape == 3) {
        // The top face takes the part b / (2 * (b + h)) of the torsion bars, its share of the
        // perimeter. With 400 mm² of them, b = 250 and h = 600 that is 58.8 mm² on top of the
        // bending area.
        rtf.InsertText(DocFormula(pass, "计算面积=%s+Ast*(b/(2*(b+h)))=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))=%.0fmm^2~%s，"), "As",
                       beamres::TopArea(r), beamres::WebTorsionBars(r), b, b, h, required, unit);
    } else if (shape == 1 || shape == 2 || shape == 7) {
        // A top flange adds half of its own torsion bars. Its label depends on the moment: Ast3
        // when the bottom is in tension, Ast1 otherwise.
        rtf.InsertText(
            DocFormula(pass, "计算面积=%s+Ast2*(b/(2*(b+h)))+%s=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))+%.0f/2=%.0fmm^2~%s，"), "As",
            d.m_fM > m_fTenLimit ? "Ast3/2" : "Ast1/2", beamres::TopArea(r), beamres::WebTorsionBars(r), b, b, h,
            beamres::TopFlangeTorsionBars(r), required, unit);
    }
    const std::string& bars = r.m_XuanJin.m_ZJVars[kXJShangZJ];
    if (pass)
        rtf.InsertText("\n     实配%s，配筋满足\n", bars);
    else
        rtf.InsertText(" \x01" "06\n     实配%s\x01" "06，配筋不满足!\n", bars);
    return 1;
}

// Works as JSS_ShiJiPJ_Shang does, but for shapes 4 and 5: it reads the ledger's own top area and
// bar text, and the perimeter share uses m_fh + m_fhf2 as the height.
int CLiangJMJiSuan::JSS_ShiJiPJ_HuaLan(int& item, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    rtf.InsertText("\n  (%d)%s：", ++item, "花篮顶部纵筋");
    const double required = beamres::TopTotal(r);
    const bool pass = r.m_XuanJin.m_OneEdge[1].m_dArea >= required;
    if (jn[kJNType] == "J") {
        rtf.InsertText(DocFormula(pass, "计算As=%.0fmm^2~，"), required);
    } else {
        rtf.InsertText(
            DocFormula(pass, "计算面积=As+Ast2*(b/(2*(b+h)))+%s=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))+%.0f/2=%.0fmm^2~，"),
            d.m_fM > m_fTenLimit ? "Ast3/2" : "Ast1/2", beamres::LedgerTopArea(r), beamres::WebTorsionBars(r),
            d.m_fb, d.m_fb, d.m_fh + d.m_fhf2, beamres::TopFlangeTorsionBars(r), required);
    }
    const std::string& bars = r.m_XuanJin.m_ZJVars[kXJHuaLanZJ];
    if (pass)
        rtf.InsertText("\n     实配%s，配筋满足\n", bars);
    else
        rtf.InsertText(" \x01" "06\n     实配%s\x01" "06，配筋不满足!\n", bars);
    return 1;
}

int CLiangJMJiSuan::JSS_ShiJiPJ_Yao(int& item, CRTF& rtf) {
    using namespace beamkeys;
    CLiangJMResult& r = *Result();
    const CYaoJin& side = r.m_XuanJin.m_YaoJin;
    // Without side bars the item is left out before the number is raised, so the bottom bars
    // follow on directly. Written this way the test also catches a value that is not a number.
    if (!(side.m_dArea > 0)) return 1;
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    rtf.InsertText("\n  (%d)腰筋：", ++item);
    const double required = beamres::SideBars(r);
    // The required area covers both faces, while m_dArea is that of one: 226 mm² per face
    // satisfies 400, since 452 is provided.
    const bool pass = !(required > 2 * side.m_dArea);
    // Under torsion the two faces take h / (b + h) of the bars. For 400 mm², b = 250 and h = 600
    // that is 282.4 mm², which with 58.8 each at top and bottom makes up the whole.
    const bool torsion = jn[kJNType] != "J";
    if (torsion)
        rtf.InsertText(DocFormula(pass, "计算面积=Ast2*(h/(b+h))=%.0fmm^2~，"), required);
    else if (pass)
        rtf.InsertText("计算构造As=b*hw*0.2%%=%.0fmm^2~，", required);
    else
        rtf.InsertText(DocFormula(false, "计算As=b*hw*0.2%%=%.0fmm^2~，"), required);
    const std::string& bars = r.m_XuanJin.m_GJVars[kXJYaoJin];
    if (pass)
        rtf.InsertText("\n     实配%s，配筋满足\n", bars);
    else
        rtf.InsertText(" \x01" "06\n     实配%s，配筋不满足!\n", bars);
    return 1;
}

// The counterpart of JSS_ShiJiPJ_Shang for edge 0, with the grouping of shapes turned round: here
// a bottom flange brings in the extra term.
int CLiangJMJiSuan::JSS_ShiJiPJ_Xia(int& item, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CVarStore& jn = beamres::Shear(beamres::Section(r));
    rtf.InsertText("\n  (%d)下部纵筋：", ++item);
    const char* unit = d.m_nKind == 2 ? "/m" : "";
    const double required = beamres::BottomTotal(r);
    const bool pass = r.m_XuanJin.m_OneEdge[0].m_dArea >= required;
    const int shape = d.m_nShape;
    // The perimeter share needs the whole height, which for shapes 4 and 5 includes m_fhf2.
    const double b = d.m_fb, h = DocLedgerShape(shape) ? d.m_fh + d.m_fhf2 : d.m_fh;
    if (jn[kJNType] == "J") {
        rtf.InsertText(DocFormula(pass, "计算%s=%.0fmm^2~%s，"), "As", required, unit);
    } else if (shape == 0 || shape == 2 || shape == 4 || shape == 7) {
        rtf.InsertText(DocFormula(pass, "计算面积=%s+Ast*(b/(2*(b+h)))=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))=%.0fmm^2~%s，"), "As",
                       beamres::BottomArea(r), beamres::WebTorsionBars(r), b, b, h, required, unit);
    } else if (shape == 1 || shape == 3 || shape == 5) {
        // The labels are the reverse of those for the top bars, so Ast1 always names the flange in
        // tension and Ast3 the other one.
        rtf.InsertText(
            DocFormula(pass, "计算面积=%s+Ast2*(b/(2*(b+h)))+%s=%.0f+%.0f*(%.0f/(2*(%.0f+%.0f)))+%.0f/2=%.0fmm^2~%s，"), "As",
            d.m_fM > m_fTenLimit ? "Ast1/2" : "Ast3/2", beamres::BottomArea(r), beamres::WebTorsionBars(r), b, b, h,
            beamres::BottomFlangeTorsionBars(r), required, unit);
    }
    const std::string& bars = r.m_XuanJin.m_ZJVars[kXJXiaZJ];
    if (pass)
        rtf.InsertText("\n     实配%s，配筋满足\n", bars);
    else
        rtf.InsertText(" \x01" "06\n     实配%s，配筋不满足!\n", bars);
    return 1;
}

// Both areas are per metre of beam, so they can be compared without the spacing.
int CLiangJMJiSuan::JSS_ShiJiPJ_Gu(int& item, CRTF& rtf) {
    CLiangJMResult& r = *Result();
    rtf.InsertText("\n  (%d)箍筋：", ++item);
    const float required = beamres::TotalStirrups(r);
    rtf.InsertText("\n     计算A`sv~/s=%.0fmm^2~/m，", required);
    const std::string& bars = r.m_XuanJin.m_GJVars[beamkeys::kXJGuJin];
    // An area exactly equal to the required one passes.
    if (!(required > r.m_XuanJin.m_GuJin.m_dArea))
        rtf.InsertText("实配%s，配筋满足\n", bars);
    else
        rtf.InsertText("\x01" "06实配%s，配筋不满足!\n", bars);
    return 1;
}
