// The hollow-core slab's run, sketch, document and data check.

#include "hollowslab/kxb_calc.h"

#include <cstdint>

#include <calcframe/rtf.h>
#include <prestresskit/prestress_report.h>
#include <toolframe/tool_values.h>
#include <tendoncalc/wanqu_tables.h>

#include "hollowslab/kxb_tables.h"

void CKXBJiSuan::FormSection() {
    if (CKXBData* d = Data()) d->FormISection();
}

int CKXBJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    if (CKXBData* d = Data()) d->DrawSection(canvas);
    return 1;
}

const char* CKXBJiSuan::FirstInvalidToolField() const {
    const CKXBData* d = Data();
    if (!d) return "空心板信息";
    auto outside = [](int v, int low, int high) { return v < low || v > high; };
    if (outside(d->b, 100, 9000)) return "截面宽度b";
    if (outside(d->h, 100, 9000)) return "截面高度h";
    if (outside(d->n, 0, 100)) return "孔洞个数";
    if (outside(d->D, 0, 9000)) return "孔洞直径D";
    if (outside(d->h1, 0, 9000)) return "孔洞下边缘到截面底边的距离h1";
    if (outside(d->b1, 0, 9000)) return "孔洞侧边缘到截面侧边的距离b1";
    if (2 * static_cast<std::int64_t>(d->b1) + static_cast<std::int64_t>(d->n) * d->D > d->b) return "孔洞个数与直径";
    if (d->n >= 1 && static_cast<std::int64_t>(d->D) + d->h1 + 50 > d->h) return "孔洞直径D";
    if (!toolframe::IsToolValue(d->a)) return "剪跨a";
    return nullptr;
}

int CKXBJiSuan::CreateJss(int, CRTF* rtf) {
    CKXBData* d = Data();
    if (!d || !rtf) return 1;
    prestresskit::WriteReportHeader(*rtf, d->m_strCaption);
    prestresskit::WriteInputTable<CTabKXBJBCS>(*rtf, 1, "基本信息", d);
    prestresskit::WriteInputTable<CTabWQYYLCS_2011>(*rtf, 2, "预应力参数", static_cast<CWanQuData*>(d));
    prestresskit::WriteInputTable<CTabKXBPJCS>(*rtf, 3, "配筋参数", d);
    prestresskit::WriteInputTable<CTabWQQiTa_2011>(*rtf, 4, "其他参数", static_cast<CWanQuData*>(d));
    rtf->InsertText("\n");
    rtf->InsertText("[ 计算结果 ]\n");
    int item = 0;
    if (!JiBenCanShu(item, rtf)) return 1;
    PreLoss(item, rtf);
    Load_Capability(item, rtf);
    Zjm_KangLie(item, rtf);
    if (d->bCheckShear != 0) {
        if (d->loadCase != 0)
            ShearHollowSlab(item, rtf);
        else
            Sheer_Capability(item, rtf);
    }
    Xjm_KangLie(item, rtf);
    BianXingNaoDu(item, rtf);
    if (d->bCheckConstruction != 0) ConstructionPhase(rtf);
    return 1;
}
