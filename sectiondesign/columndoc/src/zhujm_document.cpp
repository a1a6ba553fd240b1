// The calculation document of a column section: the design conditions with
// the input tables, the section and shear checks, the normal-section
// capacity, the placed bars, the crack width or the capacity and anticrack
// checks of a prestressed section, and both sketches drawn in memory.

#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <materials/material_lookup.h>
#include <sectiondesign/column_tables.h>
#include <sectiondesign/prestress_tables.h>
#include <winport/format.h>

#include "sectiondesign/beam_doc_lines.h"
#include "sectiondesign/zhujm_jisuan.h"
#include "sectiondesign/zhujm_result_access.h"

namespace {

constexpr float kDocTol = 1e-6f;
constexpr const char* kPass = "\x01" "02";
using beamdoc::kFail;
using beamdoc::kRule;

bool DocActs(float v) { return std::fabs(v) > kDocTol; }
// The rules leave flags and numbers in the stores as text; a flag is on only if its text reads as
// 1.
bool VarOn(const CVarStore& store, const char* name) { return winport::Atoi(store[name]) == 1; }
double VarValue(const CVarStore& store, const char* name) { return winport::Atof(store[name]); }

// The style holds for the text that follows, so each Heading needs a Body after its line.
void Heading(CRTF& rtf) { rtf.SetCurTextStyle(0, 24, 1, 1, 0, 0); }
void Body(CRTF& rtf) { rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0); }

// "A`s~=…mm² ρ=…% ≥ ρmin=…%" of one face against the reference ratio.
std::string FaceRatioText(bool tendons, double area, double grossArea, double rouMinPercent) {
    // An unknown gross area gives a ratio of 0 instead of a division by zero. An area of 1200 on
    // 240000 gives 0.50 percent. The sign in the text compares the unrounded ratio, so 0.199
    // against 0.20 prints as 0.20% with "<".
    const double rou = grossArea > 0 ? area / grossArea * 100 : 0;
    return winport::Format("%s=%.0fmm^2~ ρ=%.2f%% %s ρ`min~=%.2f%%", tendons ? "A`p~" : "A`s~", area, rou,
                           rou >= rouMinPercent ? "≥" : "<", rouMinPercent);
}

}  // namespace

// Writes the sections in their fixed order. The counter goes by reference through all of them, and
// a section that does not apply returns before raising it, so the printed numbers have no gaps.
int CZhuJMJiSuan::CreateJss(int /*tab*/, CRTF* rtf) {
    if (!rtf) return 1;
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    rtf->SetProcessTab(1);
    // CheckGivenSteel sets these only for the calculation kinds with a check. After a design alone
    // they are set here for the first time, and the bar texts and areas below depend on them.
    r.XuanJin.pData = Data();
    r.XuanJin.pResult = &r;
    r.XuanJin.Get_A_as();
    if (Prestress()) r.XuanJin.Get_A_as_YYL();
    int counter = 0;
    Jss_TiaoJian(rtf, counter);
    if (d.nJMType == 0 || d.nJMType == 1 || d.nJMType == 3) {
        Jss_JMYanSuan(rtf, counter);
        Jss_JianJS(rtf, counter);
    }
    // Stays 0 if JS_PJArea yields no area; the ratios below then print as 0.
    float grossArea = 0;
    r.JS_PJArea(grossArea);

    const bool shear = DocActs(d.fV1) || DocActs(d.fV2);
    const bool moment = DocActs(d.fM1) || DocActs(d.fM2);
    const bool tension = d.fN <= tolNegative;
    Body(*rtf);
    // The order of the cases matters, since only the first match is printed. A ring in tension
    // with both moment and shear gets the line on eccentric tension and not the one on shear. Each
    // of these cases ends the results: no capacity, no bars, no sketches.
    if (d.nJMType == 2 && !tension && shear) {
        rtf->InsertText("    不进行压剪计算。\n");
    } else if ((d.nJMType == 2 || d.nJMType == 3) && tension && moment) {
        // The holed square in eccentric tension is not designed either.
        rtf->InsertText("    不进行偏拉计算。\n");
    } else if (d.nJMType == 2 && tension && shear) {
        rtf->InsertText("    不进行拉剪计算。\n");
    } else {
        // This has to run before the status is tested, because it sets nJSStatus to 0 for a column
        // that is too slender. The bars and checks are then left out, while the sketches still
        // follow.
        Jss_LaYaJS(rtf, counter, grossArea);
        if (r.nJSStatus == 1) {
            Jss_ShiJiPJ(rtf, counter, grossArea);
            if (!Prestress()) {
                if (d.bLieFeng) Jss_LieFeng(rtf, counter);
            } else {
                Jss_ChengZaiLiYanSuan(rtf, counter);
                Jss_KangLie(rtf, counter);
            }
        }
        Jss_InsertJT(rtf);
    }
    Body(*rtf);
    rtf->InsertText(beamdoc::kEndLine);
    rtf->InsertText("\n");
    return 1;
}

int CZhuJMJiSuan::Jss_TiaoJian(CRTF* rtf, int& counter) {
    // A fill clears the shears the shape does not use: the tables show a
    // copy, so writing the document never changes the data.
    CZhuJMData shown = *Data();
    CZhuJMData* d = &shown;
    rtf->SetCurTextStyle(0, 32, 1, 1, 0, 0);
    rtf->InsertText("\n        %s截面设计:  ", "柱");
    // The member title is the user's own text: no markup, no format.
    rtf->InsertPlainText(d->m_strCaption + "\n");
    Body(*rtf);
    rtf->InsertText(beamdoc::kDoubleRule);
    Heading(*rtf);
    rtf->InsertText("\n%d 已知条件及计算要求：\n", ++counter);
    Body(*rtf);
    int n = 0;
    // Each table class has its own type, hence the generic parameter. The table reads from the
    // copy, so m_pData has to be set before the insertion.
    auto insert = [&](auto& table) {
        table.m_pData = d;
        rtf->InsertTable(&table, 10, 60, 0, 0, 1);
    };
    rtf->InsertText("\n  (%d)几何信息：", ++n);
    CTabJiHeZhu geometry;
    insert(geometry);
    rtf->InsertText("\n  (%d)荷载信息：", ++n);
    CTabHeZaiZhu loads;
    insert(loads);
    rtf->InsertText("\n  (%d)配筋信息：", ++n);
    CTabGJFanWeiZhu ranges;
    insert(ranges);
    rtf->InsertText("\n  (%d)其他信息：", ++n);
    CTabDengJiZhu grades;
    insert(grades);
    CTabGJQiTaZhu settings;
    insert(settings);
    // The last item is either the tendon table or the crack table, never both. A set flag without
    // a tendon record falls to the crack table.
    if (d->bYYL && d->pYYLData) {
        rtf->InsertText("\n  (%d)预应力参数：", ++n);
        // The table edits what it shows: it is given a copy of the record.
        CColuYYLData copy = *d->pYYLData;
        CTabYYL tendons;
        tendons.m_nMemberKind = 3;
        tendons.m_pYYLData = &copy;
        tendons.m_nDocMode = 1;
        rtf->InsertTable(&tendons, 10, 100, 0, 0, 1);
    } else {
        rtf->InsertText("\n  (%d)裂缝信息：", ++n);
        CTabNeiRongZhu content;
        content.m_pZhuData = d;
        content.m_pYYLData = d->pYYLData;
        rtf->InsertTable(&content, 10, 60, 0, 0, 1);
    }
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_JMYanSuan(CRTF* rtf, int& counter) {
    const CZhuJMData& d = *Data();
    const CVarStore& jian = Result()->vsJian;
    // Without shear the section is dropped before the counter rises, so the next one takes its
    // number.
    if (!DocActs(d.fV1) && !DocActs(d.fV2)) return 1;
    Heading(*rtf);
    rtf->InsertText("%d 截面验算：\n", ++counter);
    Body(*rtf);
    rtf->InsertText("\n  (%d)截面验算：\n", 1);
    if (DocActs(d.fV2)) rtf->InsertText("     %s\n", jian["Zhu.Jian.RTF.JieMian_Y"]);
    if (DocActs(d.fV1))
        rtf->InsertText("     %s\n", jian[d.nJMType == 1 ? "Zhu.Jian.RTF.JieMian_O" : "Zhu.Jian.RTF.JieMian_X"]);
    rtf->InsertText(kRule);
    return 1;
}

// Unlike the section check this one is written without shear too, since the stirrups by
// construction rules still have to be listed.
int CZhuJMJiSuan::Jss_JianJS(CRTF* rtf, int& counter) {
    const CZhuJMData& d = *Data();
    const CZhuJMResult& r = *Result();
    const CVarStore& jian = r.vsJian;
    Heading(*rtf);
    rtf->InsertText("%d 斜截面承载力计算：\n", ++counter);
    Body(*rtf);
    rtf->InsertText("\n  (%d)箍筋计算：\n", 1);
    if (d.nJMType == 1) {
        rtf->InsertText("     %s\n", jian["Zhu.Jian.RTF.Av"]);
        if (VarOn(jian, "Zhu.Jian.bGouZao_O")) rtf->InsertText("     箍筋按构造配筋Asv=%.0fmm^2~/m\n", r.Av);
    } else {
        if (DocActs(d.fV1) && DocActs(d.fV2)) rtf->InsertText("     双向受剪按两个方向单剪计算，取两者的大值配筋。\n\n");
        // This slot can hold the X text: CopyStirrups moves it here when X needs more stirrups
        // than Y.
        if (DocActs(d.fV2)) rtf->InsertText("     %s\n", jian["Zhu.Jian.RTF.Avy"]);
        // Without a Y shear the Y stirrups can only come from the construction rules, whatever the
        // flag says.
        if (VarOn(jian, "Zhu.Jian.bGouZao_Y") || !DocActs(d.fV2))
            rtf->InsertText("     Y向箍筋按构造配筋Asvy=%.0fmm^2~/m\n", r.Avy);
        rtf->InsertText("\n");
        rtf->InsertText("     配筋用面积：Asv=%.0fmm^2~/m\n", r.Av);
    }
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_LaYaJS(CRTF* rtf, int& counter, float grossArea) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const CVarStore& wan = r.vsWan;
    const bool tendons = Prestress() != nullptr;
    const bool compression = d.fN >= tolNegative;
    // The stores hold fractions and the text shows percent: 0.002 becomes 0.20. The minimum
    // differs between compression and tension, so the sign of the axial force picks the entry.
    const double rouMin = VarValue(wan, compression ? "Zhu.Wan.rou_min_ya" : "Zhu.Wan.rou_min_la") * 100;
    const double rouMax = VarValue(wan, "Zhu.Wan.rou_max_all") * 100;
    const auto ratio = [&](double area) { return grossArea > 0 ? area / grossArea * 100 : 0.0; };
    const auto face = [&](double area) { return FaceRatioText(tendons, area, grossArea, rouMin); };
    const char* symbol = tendons ? "A`p~" : "A`s~";

    Heading(*rtf);
    rtf->InsertText(d.fN > tolNegative ? "%d 正截面受压承载力计算：\n" : "%d 正截面受拉承载力计算：\n", ++counter);
    Body(*rtf);
    if (tendons) {
        r.SecRes.m_Doc.OutCapaticyJSS(rtf);
        // The tendon total is the sum over the entries of ApFace. The area derived from the crack
        // check is shown only without seismic design, the condition under which Jss_KangLie writes
        // its check.
        double total = 0;
        for (double a : r.ApFace) total += a;
        rtf->InsertText("\n  承载力计算预应力钢筋全截面面积：A`p~=%.0fmm^2~", total);
        if (!d.bKangZhen) rtf->InsertText("\n  抗裂反算预应力钢筋全截面面积：A`p~=%.0fmm^2~", r.ApKangLie);
    }
    int n = 0;
    const bool round = d.nJMType == 1 || d.nJMType == 2;
    if (d.nJMType == 1 || (d.nJMType == 2 && d.fN > kDocTol)) rtf->InsertText("\n  (%d)计算方法：按均匀配筋计算。\n", ++n);
    if (d.nJMType == 0 || (d.nJMType == 3 && d.fN > kDocTol))
        rtf->InsertText("\n  (%d)计算类型：%s\n", ++n, wan["Zhu.Wan.RTF.LaYaType"]);

    const bool moment = DocActs(d.fM1) || DocActs(d.fM2);
    // Only pure compression can fail this way. The status is stored in the result, which makes
    // CreateJss skip the bars and checks. It also keeps the general failure line below from
    // appearing, because a status of 0 already has its reason printed.
    if (d.fN > kDocTol && !moment && VarOn(wan, "Zhu.Wan.bChaoChangXiBi")) {
        rtf->InsertText("\n  %s(%d)按轴心受压构件计算的长细比太大，稳定系数超出规范JTJ267-98表5.1.12-1范围!\n", kFail, ++n);
        r.nJSStatus = 0;
    }
    if (r.nJSStatus != 1) {
        if (r.nJSStatus != 0) rtf->InsertText("\n  %s(%d)计算失败!\n", kFail, ++n);
        rtf->InsertText(kRule);
        return 1;
    }

    // One line for a pair of faces, with the failure mark if the ratio exceeds the maximum; a
    // ratio equal to it passes. Exceeding it does not end the section or change the status.
    const auto totalLine = [&](const char* caption, double area) {
        const double rou = ratio(area);
        if (rou <= rouMax)
            rtf->InsertText("\n  (%d)%s：%s=%.0fmm^2~  ρ=%.2f%% < ρ`max~=%.2f%%。\n", ++n, caption, symbol, area, rou, rouMax);
        else
            rtf->InsertText("\n  %s(%d)%s：%s=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%。\n", kFail, ++n, caption, symbol, area,
                            rou, rouMax);
    };
    // Three layouts follow: one total for round sections, a total shared out by side length
    // without moments, and single faces with a moment.
    if (round) {
        const double rou = ratio(r.AsAll);
        if (rouMax > rou)
            rtf->InsertText("\n  (%d)纵筋：As=%.0fmm^2~  ρ=%.2f%% < ρ`max~=%.2f%%。\n", ++n, r.AsAll, rou, rouMax);
        else
            rtf->InsertText("\n  (%d)纵筋：%sAs=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%。\n", ++n, kFail, r.AsAll, rou, rouMax);
    } else if (!moment) {
        rtf->InsertText("\n  (%d)全部纵筋：", ++n);
        rtf->InsertText("%s，按边长分配纵筋面积。\n", wan["Zhu.Wan.RTF.AsAll"]);
        const double all = r.AsReqShang + r.AsReqXia + r.AsReqZuo + r.AsReqYou;
        // If the construction rules govern the whole section, one line covers it. Otherwise each
        // direction is named on its own, and one flagged face is enough to name its pair.
        if (VarOn(wan, "Zhu.Wan.bGouZao_All")) {
            const double rouAll = VarValue(wan, "Zhu.Wan.rou_min_all") * 100;
            rtf->InsertText("               全部纵筋按构造配筋，%s=%.0fmm^2~，ρ=%.2f%%。\n", symbol, all, rouAll);
        } else {
            if (r.bGouZaoZuo == 1 || r.bGouZaoYou == 1) {
                rtf->InsertText("               Y向纵筋按构造配筋，%s=%.0fmm^2~，", symbol, r.AsReqZuo + r.AsReqYou);
                rtf->InsertText("ρ=%.2f%%。\n", rouMin);
            }
            if (r.bGouZaoShang == 1 || r.bGouZaoXia == 1) {
                rtf->InsertText("               X向纵筋按构造配筋，%s=%.0fmm^2~，", symbol, r.AsReqShang + r.AsReqXia);
                rtf->InsertText("ρ=%.2f%%。\n", rouMin);
            }
        }
        const double rou = ratio(all);
        if (rou <= rouMax)
            rtf->InsertText("               %s=%.0fmm^2~  ρ=%.2f%% < ρ`max~=%.2f%%。\n", symbol, all, rou, rouMax);
        else
            rtf->InsertText("               %s%s=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%。\n", kFail, symbol, all, rou, rouMax);
    } else {
        // The designed pair of faces, then the cross faces.
        const bool topBottom = d.nPJFangXiang == 1;
        // The a pair lies in the designed direction, the c pair across it. With nPJFangXiang = 1
        // these are top and bottom, then left and right; any other value swaps the pairs.
        const double a1 = topBottom ? r.AsReqShang : r.AsReqZuo;
        const double a2 = topBottom ? r.AsReqXia : r.AsReqYou;
        const double c1 = topBottom ? r.AsReqZuo : r.AsReqShang;
        const double c2 = topBottom ? r.AsReqYou : r.AsReqXia;
        // Both cross faces must be governed by construction, since the remark is printed on a line
        // that stands for the two together.
        const bool crossConstruction = topBottom ? (r.bGouZaoZuo == 1 && r.bGouZaoYou == 1)
                                                 : (r.bGouZaoShang == 1 && r.bGouZaoXia == 1);
        rtf->InsertText(topBottom ? "\n  (%d)上部纵筋：%s\n" : "\n  (%d)左侧纵筋：%s\n", ++n, face(a1));
        rtf->InsertText(topBottom ? "\n  (%d)下部纵筋：%s\n" : "\n  (%d)右侧纵筋：%s\n", ++n, face(a2));
        // Areas are printed in whole square millimetres, so faces closer than 0.5 share one line:
        // 402.1 and 402.4 print once, 402 and 509 get a line each.
        if (std::fabs(c1 - c2) < 0.5) {
            if (crossConstruction)
                rtf->InsertText(topBottom ? "\n  (%d)左右纵筋：%s，构造配筋。\n" : "\n  (%d)上下纵筋：%s，构造配筋。\n", ++n,
                                face(c1));
            else
                rtf->InsertText(topBottom ? "\n  (%d)左右纵筋：%s\n" : "\n  (%d)上下纵筋：%s\n", ++n, face(c1));
        } else {
            rtf->InsertText(topBottom ? "\n  (%d)左侧纵筋：%s\n" : "\n  (%d)上部纵筋：%s\n", ++n, face(c1));
            rtf->InsertText(topBottom ? "\n  (%d)右侧纵筋：%s\n" : "\n  (%d)下部纵筋：%s\n", ++n, face(c2));
        }
        // These lines judge the required areas pair by pair; the placed bars of the whole section
        // are judged in Jss_ShiJiPJ.
        totalLine("上下纵筋总和", r.AsReqShang + r.AsReqXia);
        totalLine("左右纵筋总和", r.AsReqZuo + r.AsReqYou);
    }
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_ShiJiPJ(CRTF* rtf, int& counter, float grossArea) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const CZhuXuanJinRes& s = r.XuanJin;
    // The section takes the next number; its items count from 1.
    int n = 0;
    const int item = ++counter;
    const CColuYYLData* p = Prestress();
    if (p) {
        const bool noMoment = d.fM1 + d.fM2 <= 0;
        // State 1 stops the list when the crack check asks for more tendon area than the capacity
        // allows, say 1800 against 1500. The reader then gets the allowed area instead of bars.
        // State 3 stops in every case.
        const bool state1Stop = r.nYYLState == 1 && (r.ApKangLie > r.ApAllow || noMoment);
        if (r.nYYLState == 3 || state1Stop) {
            Heading(*rtf);
            rtf->InsertText("%d 配置钢筋：\n", item);
            Body(*rtf);
            if (r.nYYLState == 1)
                rtf->InsertText("\n  (%d)满足承载能力验算的允许预应力计算面积为%.0fmm^2~\n", ++n, r.ApAllow);
            else
                rtf->InsertText("\n  (%d)%s配置预应力钢筋将导致承载能力验算无法满足，纵筋配筋失败!\n", ++n, kFail);
            rtf->InsertText(kRule);
            return 1;
        }
    }
    Heading(*rtf);
    rtf->InsertText("%d 配置钢筋：\n", item);
    Body(*rtf);
    // The texts and areas below come from the bar selection and mean nothing unless it succeeded.
    if (r.nXJStatus != 1) {
        rtf->InsertText("　%s(%d)选筋失败!\n", kFail, 1);
        rtf->InsertText(kRule);
        return 1;
    }
    const CVarStore& zj = s.vsZJ;
    const CVarStore& gj = s.vsGJ;
    double placed = 0;
    // Round sections have one ring of bars and keep its area apart from the four faces. Only the
    // solid circle lists stirrups, as the ring has no shear design.
    if (d.nJMType == 1 || d.nJMType == 2) {
        rtf->InsertText("\n  (%d)纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsAll"]);
        if (d.nJMType == 1) rtf->InsertText("\n  (%d)箍筋:%s\n", ++n, gj["Zhu.XuanJin.RTF.Avy"]);
        placed = s.ZJYuan.m_dArea;
    } else {
        // The designed pair gets a line per face. The cross pair shares one line, taken from the
        // text of a single face: left for both sides, bottom for top and bottom.
        if (d.nPJFangXiang == 1) {
            rtf->InsertText("\n  (%d)上部纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsShang"]);
            rtf->InsertText("\n  (%d)下部纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsXia"]);
            rtf->InsertText("\n  (%d)左右纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsZuo"]);
        } else {
            rtf->InsertText("\n  (%d)左侧纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsZuo"]);
            rtf->InsertText("\n  (%d)右侧纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsYou"]);
            rtf->InsertText("\n  (%d)上下纵筋:%s\n", ++n, zj["Zhu.XuanJin.RTF.AsXia"]);
        }
        rtf->InsertText("\n  (%d)箍筋:%s\n", ++n, gj["Zhu.XuanJin.RTF.Avy"]);
        placed = s.ZJShang.m_dArea + s.ZJXia.m_dArea + s.ZJZuo.m_dArea + s.ZJYou.m_dArea;
    }
    const double rouMax = VarValue(r.vsWan, "Zhu.Wan.rou_max_all") * 100;
    // Placed bars can exceed the required area, so the maximum is tested again with them. On a
    // gross area of 250000, bars of 12800 give 5.12 percent and fail a maximum of 5. Nothing is
    // printed when the ratio holds.
    const double rou = grossArea > 0 ? placed / grossArea * 100 : 0;
    if (rou > rouMax)
        rtf->InsertText("\n  %s(%d)全部纵筋：As=%.0fmm^2~  ρ=%.2f%% > ρ`max~=%.2f%%，超配筋率!\n", kFail, ++n, placed, rou,
                        rouMax);
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_LieFeng(CRTF* rtf, int& counter) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    // The crack width depends on the placed bars, so a failed selection leaves out the whole
    // section, its number included.
    if (!d.bLieFeng || r.nXJStatus != 1) return 1;
    // The direction also picks the moment that is shown: fMq for top and bottom, fMq2 for left and
    // right.
    const bool topBottom = r.nLieFengDir == 1;
    Heading(*rtf);
    rtf->InsertText("%d 裂缝计算(%s侧)：\n", ++counter, topBottom ? "上下" : "左右");
    Body(*rtf);
    rtf->InsertText("\n  (%d)计算参数：", 1);
    rtf->InsertText("Nk=%.2fkN，Mk%s=%.2fkN.m，最大裂缝宽度限值%.3fmm。\n", d.fNq, topBottom ? "x" : "y",
                    topBottom ? d.fMq : d.fMq2, d.fWLim);
    rtf->InsertText("\n  (%d)受拉钢筋应力：", 2);
    rtf->InsertText("%s\n", r.vsWan["Wan.RTF.Stress"]);
    // When the steel stress is already over its limit, the stress line ends the section and no
    // width is given.
    if (!VarOn(r.vsWan, "Wan.bChaoStress")) {
        rtf->InsertText("\n  (%d)裂缝宽度：", 3);
        rtf->InsertText("%s\n", r.vsWan["Wan.RTF.LieFeng"]);
    }
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_ChengZaiLiYanSuan(CRTF* rtf, int& counter) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    if (!Prestress()) return 1;
    // The verdict was stored by CheckGivenSteel; nothing is compared here. The sign and the
    // wording both come from this one flag, so they cannot contradict each other.
    const bool passed = zhures::CapacityPassed(r) == 1;
    const char* op = passed ? "≤" : "＞";
    const std::string verdict = passed ? std::string(kPass) + "承载力满足" : std::string(kFail) + "承载力不满足";
    // Without a computed capacity there is no number to show, and the text asks for other section
    // data instead of giving a verdict.
    const bool computed = zhures::CapacityComputed(r) == 1;
    const char* notComputed = "  截面强度不够，修改截面参数后再计算";
    Heading(*rtf);
    rtf->InsertText("%d 承载力验算：\n", ++counter);
    Body(*rtf);
    const bool noN = std::fabs(d.fN) < kDocTol;
    const bool noM = std::fabs(d.fM1) < kDocTol && std::fabs(d.fM2) < kDocTol;
    // The axial force is tested first, so a case without force and moment is written as pure
    // bending. The force type after that follows from the sign of fN, with compression positive.
    if (noN) {
        rtf->InsertText("\n  纯弯：\n");
        if (computed)
            rtf->InsertText("  M` u~=%.3f, M%sM` u~, %s。\n", zhures::Mu(r), op, verdict);
        else
            rtf->InsertText("%s", notComputed);
    } else if (noM) {
        rtf->InsertText("\n  %s：\n", d.fN >= 0 ? "轴压" : "轴拉");
        if (computed)
            rtf->InsertText("  N` u~=%.3f, N%sN` u~, %s。\n", zhures::Nu(r), op, verdict);
        else
            rtf->InsertText("%s", notComputed);
    } else {
        rtf->InsertText("\n  %s：\n", d.fN >= 0 ? "偏压" : "偏拉");
        if (computed)
            rtf->InsertText("  N` u~=%.3f, N%sN` u~, M%sN` u~e, %s。\n", zhures::Nu(r), op, op, verdict);
        else
            rtf->InsertText("%s", notComputed);
    }
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_KangLie(CRTF* rtf, int& counter) {
    const CZhuJMData& d = *Data();
    CZhuJMResult& r = *Result();
    const CColuYYLData* p = Prestress();
    // Written only for tendons in a rectangular or holed section, with bars selected, no seismic
    // design and crack grade 0 or 1. Everything else returns before the counter rises.
    if (!p || (d.nJMType != 0 && d.nJMType != 3) || r.nXJStatus != 1 || d.bKangZhen ||
        (p->m_nCrackGrade != 0 && p->m_nCrackGrade != 1))
        return 1;
    const bool grade1 = p->m_nCrackGrade == 1;
    const double gamma = zhures::Gamma(r);
    const double ftk = Getftk(d.nCGrade);
    // Tension that grade 1 may leave after the prestress: 0.5 * 1.55 * 2.4 gives 1.86. Grade 0
    // does not use it.
    const double limit = p->m_dAlphaCt * gamma * ftk;
    const double sigmapc = r.SigmaPc();
    const double sigmack = r.SigmaCk();
    const auto mark = [](bool pass) { return pass ? "" : kFail; };
    const auto word = [](bool pass) { return pass ? "满足" : "不满足"; };
    int n = 0;
    Heading(*rtf);
    rtf->InsertText("%d 抗裂验算：\n", ++counter);
    Body(*rtf);
    rtf->InsertText("\n  (%d)计算参数：", ++n);
    rtf->InsertText("N`k~=%.2fkN，M`k~=%.2fkN.m", p->m_dNk, p->m_dMk);
    if (grade1)
        rtf->InsertText("，γ=%.2f，α`ct~=%.2f，f`tk~=%.2f，N`q~=%.2fkN，M`q~=%.2fkN.m", gamma, p->m_dAlphaCt, ftk, d.fNq,
                        d.fMq);
    rtf->InsertText("\n受拉区σ`p0~\t\t\t\t%.3fN/mm^2~\n", zhures::Sigmap0(r));
    rtf->InsertText("预应力钢筋合力N`p0~\t\t\t%.3fkN\n", zhures::Np0(r));
    rtf->InsertText("换算截面面积A`0~\t\t\t\t%.3fmm^2~\n", zhures::A0(r));
    rtf->InsertText("换算截面弹性抵抗矩W`0~\t\t\t%.3fmm^3~\n", zhures::W0(r));
    rtf->InsertText("\n  (%d)预应力计算：\n", ++n);
    // If the user gave the total loss, there are no single losses behind it and only the total is
    // printed.
    if (!p->m_bTotalLossGiven)
        rtf->InsertText("预应力损失：σ`l1~=%.3fN/mm^2~，σ`l3~=%.3fN/mm^2~，σ`l4~=%.3fN/mm^2~，σ`l5~=%.3fN/mm^2~ 。\n",
                        zhures::Sigmal1(r), zhures::Sigmal3(r), zhures::Sigmal4(r), zhures::Sigmal5(r));
    rtf->InsertText("预应力总损失：σ`l~=%.3fN/mm^2~\n", zhures::TotalLoss(r, 1));
    rtf->InsertText("扣除全部预应力损失后在抗裂验算边缘混凝土的预压应力：σ`pc~=%.3fN/mm^2~。\n", sigmapc);

    // Construction stage: compression against 0.85f'ck, tension against
    // 0.7γf'tk, with the concrete at transfer.
    const bool ccPass = zhures::SigmaccPassed(r) == 1;
    // Both verdicts of the construction stage are read from the result. Only the limits are worked
    // out here for the text, for example 0.85 * 26.8 = 22.78.
    const bool ctPass = zhures::SigmactPassed(r) == 1;
    rtf->InsertText("\n  (%d)抗裂验算（规范6.1.7）：\n", ++n);
    rtf->InsertText("%sσ`cc~ %s 0.85f'`ck~=%.3fN/mm^2~，%s。\n", mark(ccPass), ccPass ? "≤" : ">",
                    0.85 * zhures::TransferFck(r), word(ccPass));
    rtf->InsertText("%sσ`ct~ %s 0.7γf'`tk~=%.3fN/mm^2~，%s。\n", mark(ctPass), ctPass ? "≤" : ">",
                    0.7 * gamma * zhures::TransferFtk(r), word(ctPass));

    rtf->InsertText("\n  (%d)抗裂验算（规范6.3.1）：\n", ++n);
    rtf->InsertText("σ`ck~=%.3fN/mm^2~\n", sigmack);
    if (grade1) {
        rtf->InsertText("σ`cq~=%.3fN/mm^2~\n", r.SigmaCq());
        rtf->InsertText("α`ct~=%.2f，γ=%.3f，f`tk~=%.3fN/mm^2~，α`ct~γf`tk~=%.3fN/mm^2~\n", p->m_dAlphaCt, gamma, ftk,
                        limit);
    }
    // What the load leaves at the edge after the prestress, tension being positive. Stresses of
    // 9.2 and 8.0 leave 1.2: grade 1 accepts that under a limit of 1.86, grade 0 does not, as it
    // allows no tension at all.
    const double k = sigmack - sigmapc;
    rtf->InsertText("σ`ck~ - σ`pc~=%.3fN/mm^2~\n", k);
    if (grade1) {
        const bool passK = k <= limit;
        rtf->InsertText("%sσ`ck~ - σ`pc~ ≤ α`ct~γf`tk~，%s。\n", mark(passK), word(passK));
        // Grade 1 has a second condition: under the quasi-permanent load no tension may remain, so
        // the limit above does not help here.
        const bool passQ = r.SigmaCq() - sigmapc <= 0;
        rtf->InsertText("%sσ`cq~ - σ`pc~ ≤ 0，%s。\n", mark(passQ), word(passQ));
    } else {
        const bool pass = k <= 0;
        rtf->InsertText("%sσ`ck~ - σ`pc~ ≤ 0，%s。\n", mark(pass), word(pass));
    }
    rtf->InsertText(kRule);
    return 1;
}

int CZhuJMJiSuan::Jss_InsertJT(CRTF* rtf) {
    // Both sketches are drawn now, from this result: no figure file of an
    // earlier run can enter the document.
    Body(*rtf);
    rtf->InsertText("\n\n");
    // Each sketch gets a canvas of its own, so the first drawing cannot show up in the second.
    CBase_SGT sizes;
    CreateJt(1, &sizes);
    rtf->InsertDXF(sizes, 80, 160);
    rtf->InsertText("\n\n\n");
    CBase_SGT bars;
    CreateJt(0, &bars);
    rtf->InsertDXF(bars, 50, 180);
    return 1;
}
