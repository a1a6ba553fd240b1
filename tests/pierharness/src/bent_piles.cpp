/*
 * Builds piles from the model by two routes, straight for the bent or through its exchange files,
 * and writes a pile's support record as text so that results can be compared byte for byte.
 */
#include "bent_piles.h"

#include <calcframe/text_file.h>

namespace pierharness {

std::unique_ptr<CJsBase_Zhuang> BentModulePile(CPDQWGongCheng& project, CPDQWFangAn& scheme, int p) {
    auto pile = std::make_unique<CJsBase_Zhuang>();
    pile->Pdqw_to_JsData(&project, &scheme, 0, 0, p);
    pile->Calc_T();
    pile->Get_t();
    pile->m_fQk = pile->Get_Qk2(pile->Get_Lt(), nullptr);
    pile->Js_SupportXS();
    return pile;
}

CJsBase_Zhuang PileFromExchange(CPDQWGongCheng& project, CPDQWFangAn& scheme, int p, const std::string& stem) {
    CJsBase_Zhuang z;
    // The flag and the file stem are set before Pdqw_to_JsData, which does the reading.
    z.m_bPaiJiaZhuang = 0;
    z.m_strFileStem_GJ = stem;
    z.Pdqw_to_JsData(&project, &scheme, 0, 0, p);
    return z;
}

void WorkOutPile(CJsBase_Zhuang& pile) {
    pile.Calc_T();
    pile.Get_t();
    pile.Js_SupportXS();
}

std::string SupportRecord(const CJsBase_Zhuang& pile) {
    CJsBase_Zhuang copy(pile);
    // Cleared on a copy, so the caller's pile keeps its own state.
    copy.m_bCalculated = 0;
    auto out = calcframe::TextFile::ToMemory();
    copy.SaveData_in_Liang(out.get());
    return out->Bytes();
}

}  // namespace pierharness
