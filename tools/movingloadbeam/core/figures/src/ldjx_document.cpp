// The calculation document: title, calculation sketch, conditions of the
// loads and the mobile machinery, force diagrams.

#include <memory>
#include <string>

#include <calcframe/rtf.h>
#include <ldjxkit/ldjx_draw.h>

#include "movingloadbeam/ldjx_ji_suan.h"

namespace {

// Writes the calculation document in three numbered parts: sketch, conditions and force diagrams.
// CreateJss chooses the document by tab and passes one writer down through OutJss,
// OutJss_Conditions and OutJss_Machinery; each appends to it, so the order of calls is the order
// of the text. The pictures come from CreateJt, which also draws the result figures, so the
// results have to be in place before the third part is written.
void ConditionStyle(CRTF* w) { w->SetCurTextStyle(0, 21, 1, 0, 0, 0); }

void Indent(CRTF* w, int blanks) { InsertTextRepeated(w, " ", blanks); }

}  // namespace

int CLdjxJiSuan::CreateJss(int tab, CRTF* writer) {
    if (!writer) return 0;
    writer->SetProcessTab(1);
    const CLdjxData& d = Data();
    // The tab is a position in m_nJssId. A valid tab whose id is not 1 writes no text and still
    // returns 1.
    if (tab < 0 || tab >= static_cast<int>(d.m_nJssId.size())) return 0;
    if (d.m_nJssId[static_cast<std::size_t>(tab)] == 1) OutJss(writer);
    return 1;
}

int CLdjxJiSuan::OutJss(CRTF* w) {
    if (!w) return 0;
    // The argument is a position in m_nJtId, not a figure type, so headings 1 and 3 fit their
    // pictures only while the first two entries are the sketch and the force diagrams. Without a
    // canvas the heading stays and the picture is left out.
    auto figure = [&](int tab) {
        std::unique_ptr<CBase_SGT> canvas;
        if (!ResetCanvas(canvas) || !canvas) return;
        CreateJt(tab, canvas.get());
        InsertDxfPicture(w, *canvas, 150, 100, 1, 1);
    };
    w->SetCurTextStyle(0, 32, 1, 1, 0, 0);
    w->InsertText("\n        流动机械最不利位置计算书：%s\n", Data().m_strCaption);
    InsertTextRepeated(w, "=", 44);
    w->InsertText("\n");

    w->SetCurTextStyle(0, 24, 1, 1, 0, 0);
    w->InsertText("\n%d 计算简图：\n", 1);
    figure(0);
    w->InsertText("\n");

    w->SetCurTextStyle(0, 24, 1, 1, 0, 0);
    w->InsertText("\n%d 计算条件：\n", 2);
    OutJss_Conditions(w);

    w->SetCurTextStyle(0, 24, 1, 1, 0, 0);
    w->InsertText("\n%d 内力简图：\n", 3);
    figure(1);
    w->InsertText("\n");
    return 1;
}

int CLdjxJiSuan::OutJss_Conditions(CRTF* w) {
    if (!w) return 0;
    const CLdjxData& d = Data();
    ConditionStyle(w);
    Indent(w, 4);
    w->InsertText("荷载条件:\n");
    ConditionStyle(w);
    Indent(w, 8);
    w->InsertText("%s%10.2fkN/m\t%s%10.2f\n", "均布恒载    :", d.m_fDeadAll, "均布活载        :", d.m_fLiveAll);
    Indent(w, 8);
    w->InsertText("%s%10.2fkN/m^3~\t%s%10s\n", "梁容重      :", d.m_fUnitWeight, "计算时考虑梁自重:",
                  d.m_bSelfWeight ? "考虑" : "不考虑");
    Indent(w, 8);
    w->InsertText("%s%10.2f\t\t%s%10.2f\n", "恒载分项系数:", d.m_fGammaG, "活载分项系数    :", d.m_fGammaQ);
    return OutJss_Machinery(w);
}

int CLdjxJiSuan::OutJss_Machinery(CRTF* w) {
    if (!w) return 0;
    const CLdjxJiXie& m = Data().m_jiXie;
    ConditionStyle(w);
    Indent(w, 4);
    w->InsertText("流动机械:\n");
    ConditionStyle(w);
    Indent(w, 8);
    w->InsertText("%s%d\n", "流动机械数目     :", m.m_nCount);
    if (m.m_nCount <= 0) return 1;
    // Force and spacing texts are read for two machines at most, numbered from 1 in the text.
    for (int k = 0; k < std::min(m.m_nCount, 2); ++k) {
        Indent(w, 8);
        w->InsertText("机械%d-集中力F(kN):%s\n", k + 1, m.m_strForce[k]);
        Indent(w, 8);
        w->InsertText("机械%d-间距(m)    :%s\n", k + 1, m.m_strSpacing[k]);
        w->InsertText("\n");
    }
    struct Limit {
        int on;
        float distance;
        const char* label;
        const char* distanceLabel;
    };
    // Both limits share one layout. A limit that is off prints dashes, so a distance still stored
    // for it does not appear as a condition.
    for (const Limit& l : {Limit{m.m_bLeft, m.m_fLeft, "梁左移动限制     :", "梁左移动限制距离:"},
                           Limit{m.m_bRight, m.m_fRight, "梁右移动限制     :", "梁右移动限制距离:"}}) {
        Indent(w, 8);
        if (l.on) w->InsertText("%s%10s\t%s%10.3fm\n", l.label, "是", l.distanceLabel, l.distance);
        else w->InsertText("%s%10s\t%s%10s\n", l.label, "否", l.distanceLabel, "----");
    }
    Indent(w, 8);
    w->InsertText("%s%10.3fm\t%s%10.3fm\n", "单元划分长度     :", m.m_fDivLen, "机械最小移动步长:", m.m_fMinStep);
    Indent(w, 8);
    // A gap between machines needs at least two of them; a single machine gets dashes instead.
    if (m.m_nCount > 1)
        w->InsertText("%s%10.3fm\t%s%10.3f\n", "机械间最小间距   :", m.m_fMinGap, "机械荷载分项系数:", m.m_fFactor);
    else
        w->InsertText("%s%10s\t%s%10.3f\n", "机械间最小间距   :", "---", "机械荷载分项系数:", m.m_fFactor);
    return 1;
}
