/*
 * Runs the caisson dialog on a private copy and writes two of its grids into a report. The report
 * functions bind a local table to the caller's arrays and let the writer insert it, so a table's
 * write to its bound data lands in those arrays.
 */
#include "caissondialogs/dialog_runs.h"

#include <memory>

#include <calcframe/rtf.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <gravitymodel/niutui.h>
#include <ui/messages.h>

#include "caissondialogs/caisson_tables.h"
#include "caissondialogs/dlg_yxcx.h"

namespace caissondialogs {

int RunCaissonDialog(gravitymodel::CGRQWChenXiang_JuXing* caisson, int showOpenings) {
    if (!caisson) return -1;
    // The dialog edits its caisson in place; working on a copy means that any result other than OK
    // leaves the caller's object as it was.
    auto copy = std::make_unique<gravitymodel::CGRQWChenXiang_JuXing>();
    *copy = *caisson;
    CDlgYXCX dialog;
    dialog.m_pChenXiang = copy.get();
    dialog.m_bShowOpens = showOpenings;
    const int result = dialog.DoModal();
    if (result == ui::IDOK) {
        *caisson = *copy;
        // This must follow the assignment, because it computes from the values just taken over.
        caisson->CalZQB();
    }
    return result;
}

// The caller must supply four switches, in the order front, rear, transverse, longitudinal, and
// three corbels.
int WriteCorbelTable(CRTF* writer, int* corbelSwitches, gravitymodel::CGRQWNiuTui* corbels) {
    if (!writer || !corbelSwitches || !corbels) return 0;
    CNiuTuiTable table;
    table.m_pFrontWall = &corbelSwitches[0];
    table.m_pRearWall = &corbelSwitches[1];
    table.m_pTransverse = &corbelSwitches[2];
    table.m_pLongitudinal = &corbelSwitches[3];
    table.m_pFrontCorbel = &corbels[0];
    table.m_pRearCorbel = &corbels[1];
    table.m_pInnerCorbel = &corbels[2];
    writer->InsertTable(&table, 2, 140, 1, 1, 1);
    return 1;
}

int WriteChamberTable(CRTF* writer, int* buttJoints, int symmetric, double* sizes) {
    if (!writer || !buttJoints || !sizes) return 0;
    CDaoLvQiangTable table;
    table.m_pButtJoints = {&buttJoints[0], &buttJoints[1]};
    // This is the address of the by-value parameter, valid only until the function returns, as is
    // the table itself.
    table.m_pSymmetric = &symmetric;
    table.m_pSizes = sizes;
    writer->InsertTable(&table, 2, 140, 0, 1, 1);
    return 1;
}

}  // namespace caissondialogs
