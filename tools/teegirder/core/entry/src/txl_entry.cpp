// The entry sequence of the T-beam tool.

#include "teegirder/txl_entry.h"

#include <prestresskit/prestress_entry.h>

#include "teegirder/txl_pages.h"

void DescribeTxl(CTXLData& data) {
    data.m_nFlag[0] = 1;
    data.m_strCode = "MTXL";
    data.m_strFullName = "后张法预应力T形梁计算";
    data.m_strFileStem = "ZadeZuz_TXL";
    // CreateJss prints this caption in the document's header.
    data.m_strCaption = "后张法预应力T形梁计算";
}

int RunTxlEntry(const char* workPath, const char* title) {
    // DescribeTxl is passed as a function, to be applied to the CTXLData object of the run.
    return prestresskit::RunPrestressEntry<CTXLData, CDlgTXLInput, CTXLJiSuan, CTXLResult>(workPath, title, DescribeTxl);
}
