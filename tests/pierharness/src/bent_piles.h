#pragma once
// The piles of a segment as the design program's bent calculation builds
// them from the model, and as its pile calculations rebuild them from the
// model and the bent's exchange files.

#include <memory>
#include <string>

#include <piercalc/js_base_zhuang.h>

class CPDQWGongCheng;
class CPDQWFangAn;

namespace pierharness {

// Pile p of segment 0 of platform 0 as a bent-module pile: its
// embedment, capacity and support values worked out.
std::unique_ptr<CJsBase_Zhuang> BentModulePile(CPDQWGongCheng& project, CPDQWFangAn& scheme, int p);
// Pile p as its own calculation reads it from the model and the bent's
// files `stem` (".zcs", ".znl").
CJsBase_Zhuang PileFromExchange(CPDQWGongCheng& project, CPDQWFangAn& scheme, int p, const std::string& stem);
// The embedment and support values of a pile read so.
void WorkOutPile(CJsBase_Zhuang& pile);
// The pile's support record as the bent writes it (not calculated).
std::string SupportRecord(const CJsBase_Zhuang& pile);

}  // namespace pierharness
