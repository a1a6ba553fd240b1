#pragma once
// The design program's side of the member dialog: its dialog template and
// toolbar, the beam table as the page, the segment plan and a pile
// elevation as the drawings, and a command window that records what it is
// sent and saves or reads the beam record on request.

#include <ostream>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <piercalc/js_base_liang.h>

class CPDQWGongCheng;
class CPDQWFangAn;

namespace pierharness {

struct MemberDialogRun {
    CJsBase_Liang* beam = nullptr;
    CPDQWGongCheng* project = nullptr;
    CPDQWFangAn* scheme = nullptr;
    int memberIndex = 0;       // the beam's axis: its entry in the selection
    int selectionCount = 0;    // members of its kind in the segment
    std::string record;        // the beam record the host saves and reads
    CBase_SGT* plan = nullptr;       // left drawing
    CBase_SGT* elevation = nullptr;  // right drawing
    bool gui = false;
};

// Runs the dialog: headless, a script presses model, calculate, read,
// save, write, results, note and exit; with `gui` the Qt front end shows
// it until the engineer leaves. The commands the command window received,
// by name, in `received`; the dialog's result (-1 without a display).
int RunMemberDialog(const MemberDialogRun& run, std::vector<std::string>& received, std::ostream& err);

}  // namespace pierharness
