// The T-beam's run, sketch, document and data check.

#include "teegirder/txl_calc.h"

#include <cstdint>

#include <calcframe/rtf.h>
#include <prestresskit/prestress_report.h>
#include <tendoncalc/wanqu_tables.h>
#include <toolframe/tool_values.h>

#include "teegirder/txl_tables.h"

void CTXLJiSuan::FormSection() {
    if (CTXLData* d = Data()) d->FormTSection();
}

int CTXLJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    if (CTXLData* d = Data()) d->DrawSection(canvas);
    return 1;
}

const char* CTXLJiSuan::FirstInvalidToolField() const {
    const CTXLData* d = Data();
    if (!d) return "T形梁信息";
    if (d->b <= 0) return "截面宽度b";
    if (d->bf < d->b) return "上翼缘宽度bf'";
    if (d->hf < 0) return "上翼缘高度hf'";
    if (d->dh < 0) return "上翼缘高度dh'";
    if (static_cast<std::int64_t>(d->hf) + d->dh >= d->h) return "截面高度h";
    if (!toolframe::IsToolValue(d->a)) return "a";
    return nullptr;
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
    if (!JiBenCanShu(item, rtf)) return 1;
    PreLoss(item, rtf);
    Load_Capability(item, rtf);
    Zjm_KangLie(item, rtf);
    if (d->bCheckShear != 0) Sheer_Capability(item, rtf);
    Xjm_KangLie(item, rtf);
    BianXingNaoDu(item, rtf);
    if (d->bCheckConstruction != 0) ConstructionPhase(rtf);
    Localcompress(rtf);
    return 1;
}
