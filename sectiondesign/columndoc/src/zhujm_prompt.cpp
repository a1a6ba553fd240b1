// "Prompt.txt" of the column section: the short result the calculation
// dialog shows in its prompt pane — the failures, then the bars of the
// section's shape, then the capacity, anticrack or crack verdict.

#include <cmath>
#include <string>

#include <calcframe/rtf.h>
#include <winport/crt.h>

#include "sectiondesign/beam_prompt_lines.h"
#include "sectiondesign/zhujm_jisuan.h"
#include "sectiondesign/zhujm_result_access.h"

namespace {

// Writes the short result text in a fixed order: heading, failures, load remarks, bars by shape,
// then the verdict. CreatePrompt() has WritePromptFile supply the document and fills it through
// CreatePrompt(CRTF*), which passes a running number by reference to the method for the shape, so
// the verdict lines carry on its count. A failed calculation ends the text early, and a failed bar
// selection ends it after the required areas.
constexpr float kPromptTol = 1e-6f;
// The failure colour mark: the control byte and "06".
constexpr const char* kMark = "\x01" "06";
// The failed selection line, after a full-width space.
constexpr const char* kSelectionFailed = "　\x01" "06选筋失败!";

// Tests the size alone, so negative forces count; NaN counts as no force.
bool Acts(float v) { return std::fabs(v) > kPromptTol; }

}  // namespace

int CZhuJMJiSuan::CreatePrompt() {
    return beamdoc::WritePromptFile([this](CRTF& rtf) { CreatePrompt(&rtf); });
}

int CZhuJMJiSuan::CreatePrompt(CRTF* rtf) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    // Without a clock function the heading takes the local time.
    beamdoc::PromptHeading(*rtf, clock ? clock() : winport::LocalTimeNow());
    rtf->InsertText("\n");
    int n = 0;
    // Both failure states return before any bars are listed. This one still reports the allowed
    // prestressing area first, since the capacity check did yield it.
    if (r.nJSStatus == -3) {
        rtf->InsertText("(%d)满足承载能力验算的允许预应力计算面积为%.0fmm^2~\n", ++n, r.ApAllow);
        // The literal behind kMark is split after \x01 because a hex escape takes in every hex
        // digit that follows, and would otherwise swallow the 06.
        rtf->InsertText("(%d)%s抗裂反算失败：\n%s", ++n, kMark, r.strKangLieMsg);
        return 1;
    }
    if (r.nJSStatus == -2) {
        rtf->InsertText("(%d)%s承载力计算失败！\n", ++n, kMark);
        return 1;
    }
    const bool moment = Acts(d.fM1) || Acts(d.fM2);
    // A remark without a number; the bars are still listed below it.
    if (!Acts(d.fN) && !moment && !Acts(d.fV1) && !Acts(d.fV2)) rtf->InsertText("　截面上承受的荷载为0，按构造配筋。\n");
    // Applies to pure compression: one acting moment is enough to suppress the slenderness
    // warning.
    if (d.fN > kPromptTol && !moment && r.vsWan["Zhu.Wan.bChaoChangXiBi"] == "1")
        rtf->InsertText("　%s长细比太大，稳定系数超出规范可计算范围\n", kMark);

    n = 0;
    switch (d.nJMType) {
    case 0: CreatePrompt_JX(rtf, n); break;
    case 1: CreatePrompt_YX(rtf, n); break;
    case 2: CreatePrompt_HX(rtf, n); break;
    case 3: CreatePrompt_YKFX(rtf, n); break;
    default: break;
    }
    const CColuYYLData* p = Prestress();
    // Tendons that break the capacity end the prompt in the shape part.
    const bool tendonsFailed = p && (d.nJMType == 0 || d.nJMType == 3) && r.nYYLState == 3;
    // The verdicts describe the selected bars, so a selection that did not succeed gets none.
    if (tendonsFailed || r.nXJStatus != 1) return 1;

    // Prestressed types 0 and 3 get capacity and, unless bKangZhen is set, anticrack lines. Other
    // sections, prestressed round ones included, fall through to the crack width.
    if (p && (d.nJMType == 0 || d.nJMType == 3)) {
        rtf->InsertText("(%d)承载力验算:%s。\n", ++n, zhures::CapacityPassed(r) ? "承载力满足" : "承载力不满足");
        if (!d.bKangZhen) {
            rtf->InsertText("(%d)抗裂计算:", ++n);
            rtf->InsertText("\n    %s", r.vsWan["Wan.RTF.Anticrackk"]);
            if (p->m_nCrackGrade == 1) rtf->InsertText("\n    %s", r.vsWan["Wan.RTF.Anticrackq"]);
        }
    } else if (d.bLieFeng) {
        rtf->InsertText("(%d)裂缝宽度:", ++n);
        rtf->InsertText("%s", r.vsWan["Wan.RTF.LieFeng"]);
    }
    return 1;
}

// The rectangle and the holed square: the shear sections, then the faces
// by the direction of the design (selected bars, or the required areas
// with the failure line).
int CZhuJMJiSuan::CreatePrompt_JX(CRTF* rtf, int& n) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const CVarStore& jian = r.vsJian;
    const CZhuXuanJinRes& s = r.XuanJin;
    if (Acts(d.fV2)) rtf->InsertText("(%d)截面验算:%s\n", ++n, jian["Zhu.Jian.RTF.JieMian_Y"]);
    if (Acts(d.fV1)) rtf->InsertText("(%d)截面验算:%s\n", ++n, jian["Zhu.Jian.RTF.JieMian_X"]);
    if (Prestress() && r.nYYLState == 3) {
        rtf->InsertText("(%d)满足承载能力验算的允许预应力计算面积为%.0fmm^2~\n", ++n, r.ApAllow);
        rtf->InsertText("(%d)%s配置预应力钢筋将导致承载能力验算无法满足，纵筋配筋失败!\n", ++n, kMark);
        return 1;
    }
    const bool rectangle = d.nJMType == 0;
    if (r.nXJStatus == 1) {
        const CVarStore& zj = s.vsZJ;
        if (d.nPJFangXiang == 1) {
            rtf->InsertText("(%d)上部纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsShang"]);
            rtf->InsertText("(%d)下部纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsXia"]);
            // One line stands for both side faces, using the left face's text, and is left out
            // when no side bars were selected.
            if (!s.ZJZuo.m_szOneEdgePJ.empty()) rtf->InsertText("(%d)左右纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsZuo"]);
        } else {
            rtf->InsertText("(%d)左侧纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsZuo"]);
            rtf->InsertText("(%d)右侧纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsYou"]);
            if (!s.ZJShang.m_szOneEdgePJ.empty()) rtf->InsertText("(%d)上下纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsXia"]);
        }
        // Type 3 arrives here through CreatePrompt_YKFX and gets no stirrup line.
        if (rectangle) rtf->InsertText("(%d)箍筋:%s\n", ++n, s.vsGJ["Zhu.XuanJin.RTF.Avy"]);
        return 1;
    }
    // Selection failed: the required areas take the place of the bars, and the side faces are
    // listed even at zero.
    if (d.nPJFangXiang == 1) {
        rtf->InsertText("(%d)上部纵筋:As=%.0fmm^2~\n", ++n, r.AsReqShang);
        rtf->InsertText("(%d)下部纵筋:As=%.0fmm^2~\n", ++n, r.AsReqXia);
        rtf->InsertText("(%d)左右纵筋:As=%.0fmm^2~\n", ++n, r.AsReqZuo);
    } else {
        rtf->InsertText("(%d)左侧纵筋:As=%.0fmm^2~\n", ++n, r.AsReqZuo);
        rtf->InsertText("(%d)右侧纵筋:As=%.0fmm^2~\n", ++n, r.AsReqYou);
        rtf->InsertText("(%d)上下纵筋:As=%.0fmm^2~\n", ++n, r.AsReqXia);
    }
    if (rectangle) rtf->InsertText("(%d)箍筋:Asv=%.0fmm^2~/m\n", ++n, r.Av);
    rtf->InsertText("%s", kSelectionFailed);
    return 1;
}

int CZhuJMJiSuan::CreatePrompt_YKFX(CRTF* rtf, int& n) {
    const CZhuJMData& d = *Data();
    // Tension with a moment is not designed for this shape, so the remark replaces both the
    // section check and the bars.
    if (d.fN < tolNegative && (Acts(d.fM1) || Acts(d.fM2))) {
        rtf->InsertText("    圆孔方形截面不进行偏拉计算。\n");
        return 1;
    }
    return CreatePrompt_JX(rtf, n);
}

int CZhuJMJiSuan::CreatePrompt_YX(CRTF* rtf, int& n) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    // A circle has no axes to tell apart, so either shear leads to the same single check line.
    if (Acts(d.fV1) || Acts(d.fV2)) rtf->InsertText("(%d)截面验算:%s\n", ++n, r.vsJian["Zhu.Jian.RTF.JieMian_O"]);
    if (r.nXJStatus == 1) {
        rtf->InsertText("(%d)纵筋:%s\n", ++n, r.XuanJin.vsZJ["Zhu.XuanJin.RTF.AsAll"]);
        rtf->InsertText("(%d)箍筋:%s\n", ++n, r.XuanJin.vsGJ["Zhu.XuanJin.RTF.Avy"]);
        return 1;
    }
    rtf->InsertText("(%d)纵筋:As=%.0fmm^2~\n", ++n, r.AsAll);
    rtf->InsertText("(%d)箍筋:Asv=%.0fmm^2~/m\n", ++n, r.Av);
    rtf->InsertText("%s", kSelectionFailed);
    return 1;
}

// The order of the tests decides the remark: tension with both moment and shear reports eccentric
// tension alone. The remarks leave n unchanged. Pure axial force, or compression with a moment,
// goes on to the bars, and no stirrup line is printed.
int CZhuJMJiSuan::CreatePrompt_HX(CRTF* rtf, int& n) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const bool shear = Acts(d.fV1) || Acts(d.fV2);
    const bool moment = Acts(d.fM1) || Acts(d.fM2);
    const bool compression = d.fN > tolNegative;
    if (compression && shear) {
        rtf->InsertText("    环形截面不进行压剪计算。\n");
    } else if (!compression && moment) {
        rtf->InsertText("    环形截面不进行偏拉计算。\n");
    } else if (!compression && shear) {
        rtf->InsertText("    环形截面不进行拉剪计算。\n");
    } else if (r.nXJStatus == 1) {
        rtf->InsertText("(%d)纵筋:%s\n", ++n, r.XuanJin.vsZJ["Zhu.XuanJin.RTF.AsAll"]);
    } else {
        rtf->InsertText("(%d)纵筋:As=%.0fmm^2~\n", ++n, r.AsAll);
        rtf->InsertText("%s", kSelectionFailed);
    }
    return 1;
}
