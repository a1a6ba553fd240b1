#pragma once
// The summary prompt of a section calculation: "Prompt.txt" of the work
// folder, written through the document writer, and its heading line. The
// beam and column drivers write theirs through these.

#include <ctime>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

namespace sectiondesign {

// Writes a prompt into "Prompt.txt" of the work folder: 1.
template <class Write>
int WritePromptFile(Write&& write) {
    CRTF rtf;
    rtf.Open(calcframe::FormatTyped("%sPrompt.txt", G_strWorkPath));
    write(rtf);
    rtf.Close();
    return 1;
}

// "计算结果(hh:mm:ss):" in bold at size 21, then the plain body style.
inline void PromptHeading(CRTF& rtf, const std::tm& now) {
    rtf.SetCurTextStyle(0, 21, 1, 1, 0, 0);
    rtf.InsertText("计算结果(%s):",
                   calcframe::FormatTyped("%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec));
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);
}

}  // namespace sectiondesign
