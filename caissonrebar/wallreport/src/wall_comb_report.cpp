// The wall's combination sections: per group and combination the action
// combination's own head, then every phase's force, reinforcement and
// detailed crack tables.

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitychecks/mt_action.h>

#include "caissonrebar/caisson_wall.h"

namespace {

// The environment is pushed and popped around the line, so bold does not run on into the text
// after it.
void BoldLine(CRTF* rtf, const std::string& text) {
    rtf->Push_ENV();
    rtf->SetCurBold(1);
    rtf->InsertText("%s\n", text);
    rtf->Pop_ENV();
}

}  // namespace

// Phases are numbered from 1 under the given prefix: "2.1" gives "2.1.1" for the first. The phase
// prints this title itself, so no heading is written here.
void CGRQWRCCaissonWallComb::Out_JSS__NeiLi_And_ReinTable(CRTF* rtf, const std::string& prefix,
                                                          gravitymodel::MT_CX_JIEGOU kind, int equalSpans) const {
    if (!rtf) return;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const std::string title = prefix + calcframe::FormatTyped(".%d", static_cast<int>(i) + 1);
        phases[i].Out_JSS__NeiLi_And_ReinTable(rtf, title, kind, equalSpans);
    }
}

void CGRQWRCCaissonWallComb::Out_JSS__Detail_CrackTable(CRTF* rtf, const std::string& prefix,
                                                        gravitymodel::MT_CX_JIEGOU kind, int equalSpans) const {
    if (!rtf) return;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        const std::string title = prefix + calcframe::FormatTyped(".%d", static_cast<int>(i) + 1);
        // The phase's crack tables do not print the phase name, so the heading has to be written
        // before the call.
        BoldLine(rtf, calcframe::FormatTyped("%s %s", title, CGRQWRCCaissonWallPhase::PhaseName(phases[i].phase)));
        phases[i].Out_JSS_Detail_CrackTable(rtf, kind, equalSpans);
    }
}

// If given, actionCombs must point to an array with one list per group, as it is indexed by g;
// null leaves out the action heads.
void CGRQWRCCaissonWall::Out_JSS_NeiLi_And_ReinTable(CRTF* rtf,
                                                     const std::vector<CGRQWActionCombination*>* actionCombs,
                                                     const std::string& prefix) const {
    if (!rtf) return;
    const int groups = Groups();
    const int flag = m_nJieGou == gravitymodel::CX_HouBi ? 0 : 1;
    for (int g = 0; g < groups; ++g) {
        std::string title = prefix;
        // The group level enters the numbering only when there are several groups. With prefix
        // "3", the first combination of group 2 is "3.2.1"; with a single group it is "3.1".
        if (groups > 1) {
            title = calcframe::FormatTyped("%s%s%d", prefix, ".", g + 1);
            BoldLine(rtf, calcframe::FormatTyped("%s%s%d", title, "工艺", g + 1));
        }
        const auto& combs = combinations[static_cast<std::size_t>(g)];
        for (std::size_t j = 0; j < combs.size(); ++j) {
            const int number = static_cast<int>(j) + 1;
            const std::string sub = calcframe::FormatTyped("%s.%d", title, number);
            BoldLine(rtf, calcframe::FormatTyped("%s  组合%d", sub, number));
            if (actionCombs) {
                const auto& actions = actionCombs[g];
                // A list shorter than the combinations, or a null entry, drops only the action
                // head; the force tables below are still written.
                if (j < actions.size() && actions[j]) actions[j]->OutJSS(rtf, flag);
            }
            combs[j].Out_JSS__NeiLi_And_ReinTable(rtf, sub, m_nJieGou, equalSpans);
        }
    }
}

namespace {

// A combination is taken as seismic by the kind of its first phase's
// first panel; without either it is not.
bool SeismicCombination(const CGRQWRCCaissonWallComb& comb) {
    // Both lists are tested before front() is used, since taking the front of an empty vector is
    // undefined.
    if (comb.phases.empty() || comb.phases.front().lower.spans.empty()) return false;
    return comb.phases.front().lower.spans.front().m_Comb.m_nKind == 2;
}

}  // namespace

// Numbers groups and combinations the same way as the force section, so a combination has matching
// trailing numbers in both.
void CGRQWRCCaissonWall::Out_JSS_Detail_CrackTable(CRTF* rtf, const std::string& prefix) const {
    if (!rtf) return;
    const int groups = Groups();
    for (int g = 0; g < groups; ++g) {
        std::string title = prefix;
        if (groups > 1) {
            BoldLine(rtf, calcframe::FormatTyped("%s.%d  工艺%d", prefix, g + 1, g + 1));
            title += calcframe::FormatTyped(".%d", g + 1);
        }
        const auto& combs = combinations[static_cast<std::size_t>(g)];
        for (std::size_t k = 0; k < combs.size(); ++k) {
            const int number = static_cast<int>(k) + 1;
            // Margin and bold are set inside this pair and so apply to the heading line only.
            rtf->Push_ENV();
            rtf->SetCurLeftMargin(2);
            rtf->SetCurBold(1);
            rtf->InsertText("%s.%d  组合%d\n", title, number, number);
            rtf->Pop_ENV();
            // A seismic combination keeps its heading and number and gets a note in place of
            // tables, so those after it are not renumbered.
            if (SeismicCombination(combs[k])) {
                rtf->InsertText("地震组合不计算裂缝\n");
                continue;
            }
            combs[k].Out_JSS__Detail_CrackTable(rtf, calcframe::FormatTyped("%s.%d", title, number), m_nJieGou,
                                                equalSpans);
        }
    }
}
