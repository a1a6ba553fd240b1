// The T-beam's sketch and document.

#include "teegirder/txl_calc.h"

#include <calcframe/rtf.h>
#include <prestresskit/prestress_report.h>
#include <tendoncalc/wanqu_tables.h>

#include "teegirder/txl_tables.h"

// Both parameters left unnamed are ignored: there is one sketch, drawn by the data itself. The
// result is 1 even when nothing is drawn, and a null canvas is caught in DrawSection.
int CTXLJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    if (CTXLData* d = Data()) d->DrawSection(canvas);
    return 1;
}

int CTXLJiSuan::CreateJss(int, CRTF* rtf) {
    CTXLData* d = Data();
    if (!d || !rtf) return 1;
    prestresskit::WriteReportHeader(*rtf, d->m_strCaption);
    prestresskit::WriteInputTable<CTabTXLJBCS>(*rtf, 1, "基本信息", d);
    prestresskit::WriteInputTable<CTabWQYYLCS_2011>(*rtf, 2, "预应力参数", static_cast<CWanQuData*>(d));
    prestresskit::WriteInputTable<CTabWQQiTa_2011>(*rtf, 3, "其他参数", static_cast<CWanQuData*>(d));
    rtf->InsertText("\n");
    rtf->InsertText("[ 计算结果 ]\n");
    int item = 0;
    // When this step returns zero the document ends after the input tables and the results
    // heading, yet the caller still gets 1.
    if (!JiBenCanShu(item, rtf)) return 1;
    PreLoss(item, rtf);
    Load_Capability(item, rtf);
    Zjm_KangLie(item, rtf);
    if (d->bCheckShear != 0) Sheer_Capability(item, rtf);
    Xjm_KangLie(item, rtf);
    BianXingNaoDu(item, rtf);
    if (d->bCheckConstruction != 0) ConstructionPhase(rtf);
    // Called regardless of any switch tested here, unlike the shear and construction parts above.
    Localcompress(rtf);
    return 1;
}
