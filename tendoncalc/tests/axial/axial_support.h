#pragma once
// The axial member in the tests: fixture paths, file bytes and a
// calculation bound to a member.

#include <string>

#include <calcframe/text_file.h>

#include "support/member_files.h"
#include "tendoncalc/zhouxin_data.h"
#include "tendoncalc/zhouxin_jisuan.h"

namespace tendoncalc::testing {

inline std::string AxialFixture(const std::string& name) {
    return std::string(TENDONCALC_FIXTURES) + "/axial/" + name;
}

inline std::string AxialBody(CZhouXinData& member) {
    auto f = calcframe::TextFile::ToMemory();
    return member.SaveData(f.get()) ? f->Bytes() : std::string();
}

// A member and a calculation bound to it.
struct AxialMember {
    AxialMember() { calc.pData = &data; }
    CZhouXinData data;
    CZhouXinJiSuan calc;
};

}  // namespace tendoncalc::testing
