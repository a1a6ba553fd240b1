// Row commands of the span table: add, delete, insert, copy and paste a
// span, loads included.

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_grids.h"

namespace {

// Shifts whole spans, loads included, inside the fixed span array and adjusts the span count with
// them. Rows count from 1 and array indexes from 0, so row r is index r - 1. A successful command
// ends in FinishCommand, which updates the derived data before the parent re-reads it.
CLdjxKua& SpanAt(CLdjxData& data, int index) { return data.m_kua[static_cast<std::size_t>(index)]; }

}  // namespace

int CTabLdjxKua::FinishCommand(int result) {
    AfterDataChange(1, 1);
    if (ui::Window* owner = Owner()) owner->Send(ui::kMsgRefresh, 0, 0);
    return result;
}

int CTabLdjxKua::DealMenuCmdAdd() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    const int n = d.m_nKua;
    if (n >= kLdjxMaxSpans || n < 1) return 0;
    SpanAt(d, n).Copy(SpanAt(d, n - 1));
    d.m_nKua = n + 1;
    return FinishCommand(1);
}

int CTabLdjxKua::DealMenuCmdDel(int row) {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    const int n = d.m_nKua;
    if (n <= 1 || row < 1 || row > n) return 0;
    for (int k = row - 1; k < n - 1; ++k) SpanAt(d, k).Copy(SpanAt(d, k + 1));
    d.m_nKua = n - 1;
    return FinishCommand(1);
}

int CTabLdjxKua::DealMenuCmdIns(int row) {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    const int n = d.m_nKua;
    if (n >= kLdjxMaxSpans || row < 1 || row > n + 1) return 0;
    // Runs from the end down so that no span is overwritten before it has moved. With n = 3 and
    // row = 2, index 3 takes 2 and 2 takes 1; the new row 2 therefore starts as a copy of the old
    // one.
    for (int k = n; k >= row; --k) SpanAt(d, k).Copy(SpanAt(d, k - 1));
    d.m_nKua = n + 1;
    return FinishCommand(1);
}

int CTabLdjxKua::DealMenuCmdCopy(int row) {
    if (!m_pData || row < 1 || row > m_pData->m_nKua) return 0;
    m_rowBuffer.Copy(SpanAt(*m_pData, row - 1));
    return FinishCommand(1);
}

int CTabLdjxKua::DealMenuCmdPaste(int row) {
    if (!m_pData) return 0;
    if (!DealMenuCmdIns(row)) {
        AfterDataChange(1, 1);
        return 0;
    }
    SpanAt(*m_pData, row - 1).Copy(m_rowBuffer);
    // The insert has already finished once with the old contents, so the update must run again for
    // the pasted span.
    return FinishCommand(1);
}
