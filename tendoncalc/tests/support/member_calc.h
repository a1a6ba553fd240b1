#pragma once
// A flexural member and its calculation bound to it.

#include <string>
#include <vector>

#include <calcframe/messages.h>

#include "tendoncalc/wanqu_data.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace tendoncalc::testing {

template <class Calc = CWanQuJiSuan>
struct BoundMember {
    CWanQuData data;
    Calc calc;

    BoundMember() { calc.m_pData = &data; }
    BoundMember(const BoundMember&) = delete;
    BoundMember& operator=(const BoundMember&) = delete;

    // No steel of any kind.
    void ClearRows() {
        for (int& count : data.nRowCount) count = 0;
    }
};

// Whether a message containing `part` was reported since the last reset.
inline bool Reported(const std::string& part) {
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace tendoncalc::testing
