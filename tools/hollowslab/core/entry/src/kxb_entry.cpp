// The entry sequence of the hollow-core slab tool.

#include "hollowslab/kxb_entry.h"

#include <memory>

#include <calcframe/globals.h>
#include <prestresskit/prestress_entry.h>

#include "hollowslab/kxb_pages.h"

// Fills in the slab tool's descriptor and starts the shared entry sequence: RunKxbEntry hands this
// function over as a callback, along with the slab's data, input page, calculation and result
// types.
void DescribeKxb(CKXBData& data) {
    data.m_nFlag[0] = 1;
    data.m_strCode = "MKXB";
    data.m_strFullName = "先张法预应力空心板计算";
    data.m_strFileStem = "ZadeZuz_KXB";
    data.m_strCaption = "先张法预应力空心板计算";
}

int RunKxbEntry(const char* workPath, const char* title) {
    return prestresskit::RunPrestressEntry<CKXBData, CDlgKXBInput, CKXBJiSuan, CKXBResult>(workPath, title, DescribeKxb);
}
