#pragma once
// What the prompts of every member kind share: the failure texts, the
// statuses of the bottom and top bars, the file and its heading.

#include <ctime>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/js_data_base.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <calcframe/var_store.h>
#include <winport/format.h>

#include "sectiondesign/beam_keys.h"

namespace beamdoc {

// The colour mark of a failure text: the control byte and "06".
inline constexpr const char* kPromptOver = "\x01" "06超筋~";
inline constexpr const char* kPromptShort = "配筋不足";

// Statuses of the bottom and top bars: each over-reinforcement flag marks
// its own side ("Wan.bChaoJM" the tension side); nothing resets a side.
struct PromptSideStatus {
    std::string bottom = "满足";
    std::string top = "满足";
};

inline PromptSideStatus PromptStatus(const CVarStore& wan, bool bottomTension, bool sideFlags) {
    PromptSideStatus s;
    if (winport::Atoi(wan[beamkeys::kChaoJM]) == 1) (bottomTension ? s.bottom : s.top) = kPromptOver;
    if (sideFlags) {
        if (winport::Atoi(wan[beamkeys::kChaoJinShang]) == 1) s.top = kPromptOver;
        if (winport::Atoi(wan[beamkeys::kChaoJinXia]) == 1) s.bottom = kPromptOver;
    }
    return s;
}

// Writes a prompt into "Prompt.txt" of the work folder: 1, or 0 when the
// file could not be written.
template <class Write>
inline int WritePromptFile(Write&& write) {
    CRTF rtf;
    if (rtf.Open(G_strWorkPath + CJsDataBase::kPromptFileName) != 1) return 0;
    write(rtf);
    return rtf.Close();
}

// The heading line with the time of the calculation.
inline void PromptHeading(CRTF& rtf, const std::tm& now) {
    rtf.SetCurTextStyle(0, 21, 1, 1, 0, 0);
    rtf.InsertText("计算结果(%s):", calcframe::FormatTyped("%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec));
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
}

}  // namespace beamdoc
