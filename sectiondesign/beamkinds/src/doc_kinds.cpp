// Calculation documents of slabs, deep beams and pile caps: the shared frame
// with the sections of each kind.

#include <calcframe/rtf.h>
#include <winport/format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/beam_keys.h"
#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

namespace {

// The flag is stored as text in the bending variables, hence the conversion. The reinforcement and
// crack chapters are held back when it is set, since the bars would then rest on a section that
// did not work.
bool SectionOverReinforced(CLiangJMResult& r) {
    return winport::Atoi(beamres::Bending(beamres::Section(r))[beamkeys::kChaoJM]) != 0;
}

// One provided-reinforcement item of a tension side (top or bottom): the
// required area and the selected bars, adequate when provided ≥ required.
void KindSideItem(CRTF& rtf, int& item, bool top, const char* symbol, double required, double provided,
                  const std::string& bars) {
    // The item number is raised before printing, so a caller starting from 0 gets (1).
    rtf.InsertText(top ? "\n  (%d)上部纵筋：" : "\n  (%d)下部纵筋：", ++item);
    // The unrounded areas are compared while the text shows whole mm²; 1017.4 required against
    // 1017.0 provided fails although both print as 1017. Equal areas pass.
    if (provided < required) {
        // The literal is split after the control byte because a hex escape swallows all hex digits
        // that follow; written in one piece, the 06 would become part of the escape.
        rtf.InsertText(" \x01" "06计算%s=%.0fmm^2~\x01" "06，", symbol, required);
        if (top)
            rtf.InsertText(" \x01" "06\n     实配%s\x01" "06，配筋不满足!\n", bars);
        else
            rtf.InsertText(" \x01" "06\n     实配%s，配筋不满足!\n", bars);
    } else {
        rtf.InsertText("计算%s=%.0fmm^2~，", symbol, required);
        rtf.InsertText("\n     实配%s，配筋满足\n", bars);
    }
}

// Title, caption, double rule and the design conditions every kind opens
// with; the counter ends at 1.
void KindDocumentHead(CLiangJMJiSuan& driver, const CLiangJMData& d, int& counter, CRTF& rtf) {
    // Styles stay in force until the next call, so each change has to come directly before the
    // text it is meant for. The head leaves style 3 active for the chapters that follow.
    driver.Get_TextStyle(1, rtf);
    driver.JSS_BiaoTi(rtf);
    driver.Get_TextStyle(1, rtf);
    // The member title is the user's own text: no markup, no format.
    rtf.InsertPlainText(d.m_strCaption + "\n");
    driver.Get_TextStyle(3, rtf);
    rtf.InsertText(beamdoc::kDoubleRule);
    driver.Get_TextStyle(2, rtf);
    rtf.InsertText("\n%d 已知条件及计算要求：\n", ++counter);
    driver.Get_TextStyle(3, rtf);
    driver.JSS_TiaoJian(rtf);
}

}  // namespace

// Writes the slab document. The selection is tied to the member data and its areas are brought up
// to date before any text, since the later chapters compare provided with required steel. The
// counter goes by reference through the chapters, so leaving one out does not leave a gap in the
// numbering.
int CLiangJMJiSuan::CreatJSS_Board(int, CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    r.m_XuanJin.m_pJMData = &d;
    float area = 0;
    r.JS_As(area);
    r.m_XuanJin.Get_A_as_Board(area, beamres::TendonPlacement(r));
    int counter = 0;
    KindDocumentHead(*this, d, counter, rtf);
    JSS_JMYS_Beam(counter, rtf);
    JSS_WanJS_Beam(counter, rtf);
    rtf.InsertText("\n");
    Get_TextStyle(2, rtf);
    rtf.InsertText("%d 斜截面受剪承载力计算：\n", ++counter);
    Get_TextStyle(3, rtf);
    rtf.InsertText("\n  (1)受剪箍筋计算：");
    rtf.InsertText("%s\n", beamres::Shear(beamres::Section(r))[beamkeys::kJNAvText]);
    rtf.InsertText(beamdoc::kRule);
    JSS_ShiJiPJ(counter, rtf);
    // The crack chapter needs a finished selection and a section that is not over-reinforced,
    // because the width is computed from the selected bars. Prestressed slabs do not get it.
    if (!d.m_bYYL && d.m_bCrack && beamres::SelectStatus(r) == 1 && !SectionOverReinforced(r))
        JSS_LeiFeng(counter, rtf);
    JSS_InsertJT(rtf);
    return 1;
}

// Follows the slab frame with its own shear and reinforcement chapters. Unlike slabs and pile
// caps, the crack chapter here does not depend on the prestress flag.
int CLiangJMJiSuan::CreatJSS_ShenBeam(int, CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    r.m_XuanJin.m_pJMData = &d;
    r.m_XuanJin.Get_A_as_ShenBeam(beamres::TendonPlacement(r));
    int counter = 0;
    KindDocumentHead(*this, d, counter, rtf);
    JSS_JMYS_Beam(counter, rtf);
    JSS_WanJS_Beam(counter, rtf);
    JSS_Jian_ShenBeam(counter, rtf);
    JSS_ShiJiPJ_ShenBeam(counter, rtf);
    if (d.m_bCrack && beamres::SelectStatus(r) == 1 && !SectionOverReinforced(r)) JSS_LeiFeng(counter, rtf);
    JSS_InsertJT(rtf);
    return 1;
}

int CLiangJMJiSuan::JSS_Jian_ShenBeam(int& counter, CRTF& rtf) {
    const CVarStore& jn = beamres::Shear(beamres::Section(*Result()));
    // The chapter heading and its number appear only for the plain shear type. Otherwise the item
    // below continues under the chapter already open and the counter stays put.
    if (jn[beamkeys::kJNType] == "J") {
        Get_TextStyle(2, rtf);
        rtf.InsertText("%d 斜截面受剪承载力计算：\n", ++counter);
        Get_TextStyle(3, rtf);
    }
    rtf.InsertText("\n  (%d)抗剪水平分布钢筋计算：", 1);
    rtf.InsertText("%s\n", jn[beamkeys::kJNAvSh]);
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Lists the selected bars from top to bottom of the beam, which is why the two tension sides sit
// on either side of the distribution bars. The distribution bars are item (2) under top tension
// and item (1) under bottom tension.
int CLiangJMJiSuan::JSS_ShiJiPJ_ShenBeam(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    const char* symbol = d.m_bYYL && d.m_pYYLData ? "Ap" : "As";
    Get_TextStyle(2, rtf);
    if (beamres::SelectStatus(r) == 1 && !SectionOverReinforced(r)) {
        rtf.InsertText("%d 配置钢筋：\n", ++counter);
        Get_TextStyle(3, rtf);
        int item = 0;
        const bool bottomTension = d.m_fM > m_fTenLimit;
        if (!bottomTension)
            KindSideItem(rtf, item, true, symbol, beamres::TopTotal(r), sel.m_OneEdge[1].m_dArea,
                         sel.m_ZJVars[kXJShangZJ]);
        rtf.InsertText("\n  (%d)水平分布钢筋：", ++item);
        const double ash = beamres::SideBars(r);
        // Both areas are per metre; an equal area counts as enough.
        if (ash > sel.m_YaoJin.m_dArea) {
            rtf.InsertText(" \x01" "06计算面积=%.0fmm^2~/m，", ash);
            rtf.InsertText(" \x01" "06\n     实配%s，配筋不满足!\n", sel.m_GJVars[kXJYaoJin]);
        } else {
            rtf.InsertText(" 计算面积=%.0fmm^2~/m，", ash);
            rtf.InsertText("\n     实配%s，配筋满足\n", sel.m_GJVars[kXJYaoJin]);
        }
        if (bottomTension)
            KindSideItem(rtf, item, false, symbol, beamres::BottomTotal(r), sel.m_OneEdge[0].m_dArea,
                         sel.m_ZJVars[kXJXiaZJ]);
    } else {
        // The heading is still numbered when no bars can be shown, so the next chapter gets the
        // same number in both cases.
        rtf.InsertText("%d 配置钢筋：", ++counter);
        Get_TextStyle(3, rtf);
        rtf.InsertText(" \x01" "06钢筋未选出。\n");
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}

// Pile caps get bending, reinforcement and, if it applies, cracks; there is no shear chapter. The
// areas must be refreshed before JSS_ShiJiPJ_ZhuangMao compares them.
int CLiangJMJiSuan::CreatJSS_ZhuangMao(int, CRTF& rtf) {
    CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    r.m_XuanJin.m_pJMData = &d;
    r.m_XuanJin.Get_A_as_ZhuangMao();
    int counter = 0;
    KindDocumentHead(*this, d, counter, rtf);
    JSS_WanJS_Beam(counter, rtf);
    JSS_ShiJiPJ_ZhuangMao(counter, rtf);
    if (!d.m_bYYL && beamres::SelectStatus(r) == 1 && d.m_bCrack && !SectionOverReinforced(r))
        JSS_LeiFeng(counter, rtf);
    JSS_InsertJT(rtf);
    return 1;
}

int CLiangJMJiSuan::JSS_ShiJiPJ_ZhuangMao(int& counter, CRTF& rtf) {
    using namespace beamkeys;
    const CLiangJMData& d = *Data();
    CLiangJMResult& r = *Result();
    const CLiangXuanJinRes& sel = r.m_XuanJin;
    Get_TextStyle(2, rtf);
    if (beamres::SelectStatus(r) == 1 && !SectionOverReinforced(r)) {
        rtf.InsertText("%d 配置钢筋：\n", ++counter);
        Get_TextStyle(3, rtf);
        int item = 0;
        // Only the tension side is listed, so the single item is (1). The limit is the one the
        // crack check uses to tell bottom from top tension in composite stages.
        if (d.m_fM > m_fTenLimit)
            KindSideItem(rtf, item, false, "As", beamres::BottomTotal(r), sel.m_OneEdge[0].m_dArea,
                         sel.m_ZJVars[kXJXiaZJ]);
        else
            KindSideItem(rtf, item, true, "As", beamres::TopTotal(r), sel.m_OneEdge[1].m_dArea,
                         sel.m_ZJVars[kXJShangZJ]);
    } else {
        rtf.InsertText("%d 配置钢筋：", ++counter);
        Get_TextStyle(3, rtf);
        rtf.InsertText(" \x01" "06钢筋未选出。\n");
    }
    rtf.InsertText(beamdoc::kRule);
    return 1;
}
