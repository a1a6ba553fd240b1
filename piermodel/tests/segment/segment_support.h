#pragma once
// Helpers of the segment tests: a framed segment built through the add
// operations (caps with a pile each on every inner intersection, a
// transverse beam over every bay of the inner transverse axes, a
// longitudinal beam over every bay of every longitudinal axis), and the
// segment's JGD element as bytes.

#include <string>

#include <markupio/xml_load_save.h>
#include <piermodel/pdqw_jiegouduan.h>

#include "members_support.h"

namespace pm_test {

inline void FrameSegment(CPDQWJieGouDuan& seg) {
    CPDQWZhuangMao cap;
    CPDQWZhuang pile;
    CPDQWLiang beam;
    for (int i = 1; i <= seg.xzxNum - 2; ++i)
        for (int j = 1; j <= seg.yzxNum - 2; ++j) {
            seg.AddZhuangMao(j, i, &cap);
            seg.AddZhuang(static_cast<int>(seg.ZM.size()) - 1, &pile);
        }
    for (int i = 1; i <= seg.xzxNum - 2; ++i)
        for (int j = 0; j + 1 < seg.yzxNum; ++j) seg.AddLiang(i, 0, j, 0, j + 1, 1, &beam);
    for (int j = 0; j < seg.yzxNum; ++j)
        for (int i = 0; i + 1 < seg.xzxNum; ++i) seg.AddLiang(j, 0, i, 0, i + 1, 0, &beam);
    seg.ReGenGouJinInfo(0, 0);
    seg.CalDerivedValues();
}

inline std::string SegmentXml(CPDQWJieGouDuan& seg) {
    return WrittenXml([&](CYqXMLLoadAndSave& xml) { seg.SaveData(&xml); });
}

}  // namespace pm_test
