// The export of the IrregularSlab plug-in: the irregular slab tool's entry.

#include <tool_entry.h>
#include <toolframe/tool_app.h>

#include "irregularslab/yxb_entry.h"
#include "irregularslab/yxb_figure_page.h"
#include "irregularslab/yxb_input_page.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"
#include "irregularslab/yxb_table_page.h"

namespace {
// Exports the function that starts the irregular slab tool. It passes the three page classes, the
// calculation and the result type to the shared entry as template arguments.
CToolApp theApp;
}  // namespace

// The window argument is ignored, and the entry's result is returned unchanged.
QUAY_TOOL_ENTRY int ZADEZUZ_YXBJS(ui::Window*, const char* workPath, const char* title) {
    return irregularslab::RunYxbEntry<CDlgYxbShuRu, CDlgYxbTuXing, CDlgYxbBiaoGe, CYxbJiSuan, CYxbResult>(workPath,
                                                                                                       title);
}
