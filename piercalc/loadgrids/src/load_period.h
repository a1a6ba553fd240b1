#pragma once
// The fields of one period of a slab load set that the load grids bind,
// and the steps the grids share.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "piercalc/load_set.h"

namespace piercalc::loadgrids {

struct LoadPeriod {
    int& machineSwitch;
    int& currentMachine;
    std::vector<CJiXie>& machines;
    float& stepAlong;
    float& stepAcross;
    int& currentCase;
    int& caseCount;
    std::vector<CLJGK>& cases;
    std::vector<int>& caseMarks;
    const char* caseNameFormat;  // default-named cases become this

    CJiXie* CurrentMachine() const { return At(machines, currentMachine); }
    CLJGK* CurrentCase() const { return At(cases, currentCase); }
    CJiXie* Machine(int i) const { return At(machines, i); }

    template <class T>
    static T* At(std::vector<T>& list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
    }
};

inline LoadPeriod Period(CBanHeZai& s, bool construction) {
    if (construction)
        return {s.m_bJX_SGQ, s.m_nCurJX_SGQ, s.m_aJX_SGQ, s.m_fStep[4], s.m_fStep[5], s.m_nCurGK_SGQ,
                s.m_nGKNum_SGQ, s.m_aGK_SGQ, s.m_aGKMark_SGQ, "施工期流机工况-%d"};
    return {s.m_bJX, s.m_nCurJX, s.m_aJX, s.m_fStep[2], s.m_fStep[3], s.m_nCurGK,
            s.m_nGKNum, s.m_aGK, s.m_aGKMark, "使用期流机工况-%d"};
}

// The start of every fill: a cleared grid with its columns and the two
// kind-5 messages (redraw the sketch, re-read the data).
inline void BeginFill(CEasyTableWnd& grid, int rows, const int* positions, const char* const* titles) {
    grid.ClearEasyTable();
    grid.IniEasyTable(rows, 0, positions, titles);
    grid.AddReact(5, ui::kMsgDataChanged, 0, 0);
    grid.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// A list brought to a count within 0 … max; new elements default.
template <class T>
void ResizeWithin(std::vector<T>& list, int count, int max) {
    list.resize(static_cast<std::size_t>(std::clamp(count, 0, max)));
}

// Wheels brought to the machine's wheel count; new wheels are named by the
// letters after their position ("A" … "Z", then "AA", "AB", …).
void BringWheelsToCount(CJiXie& machine);

// Machine names as choice labels, at most `max`.
std::vector<std::string> MachineNames(const std::vector<CJiXie>& machines, std::size_t max);

}  // namespace piercalc::loadgrids
