/*
 * Fills a settings grid with rows for choosing concrete and steel, either by standard grade or by
 * custom values. The concrete method and the two steel methods make the same choice: a switch row
 * when G_bCustomRC is on, then a grade row, a library row with a button, or one row per property
 * of the record. The row number runs by reference through the helpers, which step it before
 * writing; on return it names the last row used, so calls can follow one another. Captions go in
 * one column and inputs in the next.
 */
#include "sectiondesign/tab_custom_rc.h"

#include <iterator>

#include <calcframe/typed_format.h>

#include "sectiondesign/custom_jm_data.h"

namespace {

constexpr const char* kLibraryTip = "点击右侧按钮，从材料库中选取。";
constexpr const char* kFloatFormat = "%.3f";

// A null record yields the bare hint, which is needed because a missing record also leads the
// callers to the library row.
std::string SteelTip(const Rein_Prop* p) {
    if (!p) return kLibraryTip;
    // Es is shown in units of 10^5 N/mm2: a stored 200000 appears as 2.00.
    return calcframe::FormatTyped("%s\nn = %d\nfyk = %.2f\nfy = %.2f\nfy' = %.2f\nEs = %.2f", kLibraryTip, p->n,
                                  p->fyk, p->fy, p->fy1, p->Es * 0.00001);
}

std::string ConcreteTip(const Con_Prop* p) {
    if (!p) return kLibraryTip;
    // Ec is shown in units of 10^4 N/mm2: a stored 30000 appears as 3.00.
    return calcframe::FormatTyped("%s\nfcuk = %d\nfck = %.2f\nftk = %.2f\nfc = %.2f\nft = %.2f\nEc = %.2f\nvc = %.2f",
                                  kLibraryTip, p->fcuk, p->fck, p->ftk, p->fc, p->ft, p->Ec * 0.0001, p->Vc);
}

}  // namespace

void CTabCustomRC::AddCustomSwitchRow(int& row, int column, const std::string& caption, int& custom) {
    ++row;
    AddText(row, column, "自定义%s", caption);
    if (CETCell* cell = AddCheck(row, column + 1, &custom)) cell->AddReact(4, 0, 0, 0);
}

void CTabCustomRC::AddLibraryRow(int& row, int column, std::string& name, int buttonCode, const std::string& tip) {
    ++row;
    AddText(row, column, "材料号");
    if (CETCell* cell = AddCString(row, column + 1, &name)) {
        cell->SetButton(1, buttonCode);
        cell->SetTiShi(tip);
    }
}

void CTabCustomRC::AddPropertyRow(int& row, int column, const char* caption, float* value, const char* tip,
                                  double factor) {
    ++row;
    AddText(row, column, "%s", caption);
    if (CETCell* cell = AddFloat(row, column + 1, value, kFloatFormat)) {
        cell->SetTiShi(tip);
        // A factor of 1.0 leaves the cell's own setting alone; the exact comparison works because
        // the callers pass the literal 1.0.
        if (factor != 1.0) cell->SetDisplayFactor(factor);
    }
}

void CTabCustomRC::SetConDengJi(int& row, const std::string& caption, int& grade, int& custom, std::string& name,
                                Con_Prop* prop, int index) {
    const int column = m_nConCaptionCol;
    if (G_bCustomRC) AddCustomSwitchRow(row, column, caption, custom);
    // A nonzero custom flag has no effect while G_bCustomRC is off: the grade row is shown and the
    // flag keeps its value.
    if (custom == 0 || G_bCustomRC == 0) {
        ++row;
        AddText(row, column, "%s等级", caption);
        Add_HunNingTu_JieBie(row, column + 1, &grade);
    } else if (m_nConFromLib == 1 || !prop) {
        // A null record ends here even outside library mode, so the branch below can dereference
        // prop. Adding index to the base lets entries with different indexes have different button
        // codes.
        AddLibraryRow(row, column, name, kConButtonBase + index, ConcreteTip(prop));
    } else {
        SetCustomConData(row, *prop);
    }
}

void CTabCustomRC::SetZJGrade(int& row, const std::string& caption, int& grade, int& custom, std::string& name,
                              Rein_Prop* prop, int index) {
    const int column = m_nZJCaptionCol;
    if (G_bCustomRC) AddCustomSwitchRow(row, column, caption, custom);
    if (custom == 0 || G_bCustomRC == 0) {
        ++row;
        AddText(row, column, "%s级别", caption);
        Add_ZongJin_JiBie(row, column + 1, &grade);
    } else if (m_nZJFromLib == 1 || !prop) {
        AddLibraryRow(row, column, name, kZJButtonBase + index, SteelTip(prop));
    } else {
        SetCustomReinData(row, *prop);
    }
}

void CTabCustomRC::SetGJGrade(int& row, const std::string& caption, int& grade, int& custom, std::string& name,
                              Rein_Prop* prop) {
    const int column = m_nGJCaptionCol;
    if (G_bCustomRC) AddCustomSwitchRow(row, column, caption, custom);
    if (custom == 0 || G_bCustomRC == 0) {
        ++row;
        AddText(row, column, "%s级别", caption);
        Add_GuJin_JieBie(row, column + 1, &grade);
    } else if (m_nGJFromLib == 1 || !prop) {
        // The button code is fixed, since this method takes no index to add.
        AddLibraryRow(row, column, name, kGJButton, SteelTip(prop));
    } else {
        SetCustomReinData(row, *prop);
    }
}

void CTabCustomRC::SetCustomConData(int& row, Con_Prop& prop) {
    const int column = m_nConCaptionCol;
    ++row;
    AddText(row, column, "  fcuk");
    if (CETCell* cell = AddInt(row, column + 1, &prop.fcuk)) cell->SetTiShi("立方体抗压强度标准值(N/mm2)");
    AddPropertyRow(row, column, "  fck", &prop.fck, "轴心抗压强度标准值(N/mm2)", 1.0);
    AddPropertyRow(row, column, "  ftk", &prop.ftk, "轴心抗拉强度标准值(N/mm2)", 1.0);
    AddPropertyRow(row, column, "  fc", &prop.fc, "轴心抗压强度设计值(N/mm2)", 1.0);
    AddPropertyRow(row, column, "  ft", &prop.ft, "轴心抗拉强度设计值(N/mm2)", 1.0);
    // Same scale as in ConcreteTip, so the hint and the editable cell agree on the unit; the
    // record itself stays in N/mm2.
    AddPropertyRow(row, column, "  Ec", &prop.Ec, "弹性模量(X104N/mm2)", 0.0001);
    AddPropertyRow(row, column, "  vc", &prop.Vc, "泊松比", 1.0);
}

void CTabCustomRC::SetCustomReinData(int& row, Rein_Prop& prop) {
    // Static storage keeps the texts valid after the method returns. From index 1 on, each text
    // equals its index, and index 0 shows dashes.
    static const char* const kCodes[] = {"---", "1", "2", "3", "4", "5", "6", "7"};
    const int column = m_nZJCaptionCol;
    ++row;
    AddText(row, column, "  相当级别");
    if (CETCell* cell = AddInt(row, column + 1, &prop.n, static_cast<int>(std::size(kCodes)), kCodes))
        cell->SetTiShi("对应的执行规范的钢筋等级");
    AddPropertyRow(row, column, "  fyk", &prop.fyk, "强度标准值(N/mm2)", 1.0);
    AddPropertyRow(row, column, "  fy", &prop.fy, "抗拉强度设计值(N/mm2)", 1.0);
    AddPropertyRow(row, column, "  fy'", &prop.fy1, "抗压强度设计值(N/mm2)", 1.0);
    AddPropertyRow(row, column, "  Es", &prop.Es, "弹性模量(X105N/mm2)", 0.00001);
}
