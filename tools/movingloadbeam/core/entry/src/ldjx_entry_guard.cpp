// The box of an entry that could not run.

#include <ui/requests.h>

#include "movingloadbeam/ldjx_entry.h"

void ReportLdjxEntryFailure() {
    try {
        ui::MessageBox(nullptr, "流动机械最不利位置计算出错，无法继续运行!", "提示", ui::MB_OK);
    } catch (...) {
        // Nothing more can be shown; the entry still returns 0.
    }
}
