// The hollow-core slab's sketch and document.

#include "hollowslab/kxb_calc.h"

#include <calcframe/rtf.h>
#include <prestresskit/prestress_report.h>
#include <tendoncalc/wanqu_tables.h>

#include "hollowslab/kxb_tables.h"

// Draws the slab and writes its document from the data that Data() returns. CreateJss passes one
// item counter from check to check, so the order of the calls fixes the numbering, and the load
// case picks between the slab's own shear check and the kit's.
int CKXBJiSuan::CreateJt(int, CBase_SGT* canvas, CChang*) {
    if (CKXBData* d = Data()) d->DrawSection(canvas);
    return 1;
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
    // On 0 the document ends here with the input tables already written, and CreateJss still
    // returns 1.
    if (!JiBenCanShu(item, rtf)) return 1;
    PreLoss(item, rtf);
    Load_Capability(item, rtf);
    Zjm_KangLie(item, rtf);
    if (d->bCheckShear != 0) {
        // A load case alone starts no shear check: bCheckShear must be nonzero too.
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
