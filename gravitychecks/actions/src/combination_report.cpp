// The combination's paragraphs of the calculation document. Fixed words go
// through the writer's markup; names are user text and print as they are.

#include <array>

#include <calcframe/rtf.h>
#include <gravitymodel/option_lists.h>

#include "gravitychecks/mt_action.h"

namespace {
// Writes a combination into the calculation document as a head followed by the list of its
// participating actions. OutJSS runs the two parts in that order. The gravity-wharf head starts
// with the base head and then adds wave, crane or backfill lines, chosen by combination type and
// by whether a wave force is present.
const std::array<std::string, 2> kWaveStateNames{"波峰", "波谷"};
}

int CMTActionCombination::OutJSS(CRTF* rtf, int flag) {
    OutHeadJSS(rtf, flag);
    OutLoadJSS(rtf);
    return 1;
}

void CMTActionCombination::OutHeadJSS(CRTF* rtf, int /*flag*/) {
    if (!rtf) return;
    rtf->InsertText("组合名称：");
    rtf->InsertPlainText(name);
    rtf->InsertText("\n");
    rtf->InsertText("组合类型：%s\n", OptionName(G_strActCombType, combType));
    rtf->InsertText("设计水位：%s\n", OptionName(gravitymodel::G_strShuiWei, waterLevel));
}

void CMTActionCombination::OutLoadJSS(CRTF* rtf) {
    if (!rtf) return;
    rtf->InsertText("参与作用：\n");
    // Counts printed actions only: with the second of three not taking part, the list still reads
    // 1) and 2).
    int number = 0;
    for (const auto& action : actions) {
        if (action->participates != 1) continue;
        rtf->InsertText(" %d) ", ++number);
        rtf->InsertPlainText(action->name);
        // The dominant flag has meaning for variable actions alone; on another type it prints no
        // mark.
        const bool principal = action->actionType == mtaction::kVariable && action->dominant != 0;
        rtf->InsertText(principal ? " (主导)\n" : "\n");
    }
}

void CGRQWActionCombination::OutHeadJSS(CRTF* rtf, int flag) {
    if (!rtf) return;
    CMTActionCombination::OutHeadJSS(rtf, 0);
    const bool withWaveParam = combType == mtcomb::kPersistent || combType == mtcomb::kSeismic;
    if (HasWaveForce(false)) {
        rtf->InsertText("波浪力状态：%s\n", OptionName(kWaveStateNames, waveState));
        if (withWaveParam) rtf->InsertText("波浪力参数：%s\n", OptionName(gravitymodel::G_aWaveParam, waveParam));
    }
    if (flag != 0) return;
    // craneCase is stored from 0, so a stored 0 prints as case 1.
    if (withWaveParam) rtf->InsertText("起重机工况：%d\n", craneCase + 1);
    else if (combType == mtcomb::kTransient)
        rtf->InsertText("墙后填料：%s\n", OptionName(gravitymodel::G_strYESNO, hasBackfill));
}
