// The T-beam's basic-information table.

#include "teegirder/txl_tables.h"

#include <ui/messages.h>

namespace {

// The number of labels is passed separately, as 2, where the crack grade's cell is made; the two
// must agree.
const char* const kCrackGrades[] = {"一级", "二级"};

// Moves to the next row before writing, so `row` is the last filled row after each call. The cell
// accepts 0 to 100000, which is wider than the data's own check: a width b of 0 can be entered but
// is refused there.
void IntRow(CEasyTableWnd& t, int& row, const char* label, int* value) {
    ++row;
    t.AddText(row, 1, label);
    t.AddInt(row, 2, value)->SetLimit(0, 100000);
}

void FloatRow(CEasyTableWnd& t, int& row, const char* label, float* value, double high, const char* tip = nullptr) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddFloat(row, 2, value);
    cell->SetLimit(0, high);
    if (tip) cell->SetTiShi(tip);
}

}  // namespace

int CTabTXLJBCS::ReSetCellData() {
    ClearEasyTable();
    // Three column edges closed by -1: a label column 240 wide and a value column of 160.
    const int positions[] = {0, 240, 400, -1};
    IniEasyTable(19, 0, positions, nullptr);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    // Without data the grid stays set up but empty, and the row count below is not set.
    if (!m_pData) return 1;
    CTXLData& d = *m_pData;
    // The title takes row 1, the five sizes rows 2 to 6 and the eight loads and factors rows 7 to
    // 14; crack grade and importance factor follow as 15 and 16.
    int row = 1;
    AddText(row, 1, "T形梁信息：");
    AddText(row, 2, "");
    IntRow(*this, row, "  截面宽度b(mm)", &d.b);
    IntRow(*this, row, "  截面高度h(mm)", &d.h);
    IntRow(*this, row, "  上翼缘宽度bf'(mm)", &d.bf);
    IntRow(*this, row, "  上翼缘高度hf'(mm)", &d.hf);
    // The haunch row carries the flange's label as the tool always has.
    IntRow(*this, row, "  上翼缘高度dh'(mm)", &d.dh);
    FloatRow(*this, row, "恒载弯矩标准值(kN*m)", &d.fMg, 1000000, "恒载弯矩设计值＝恒载弯矩标准值×恒载分项系数。\n");
    FloatRow(*this, row, "  剪力标准值(kN)", &d.fVg, 1000000, "恒载剪力设计值＝恒载剪力标准值×恒载分项系数。\n");
    FloatRow(*this, row, "  分项系数", &d.fGammaG, 10);
    FloatRow(*this, row, "活载弯矩标准值(kN*m)", &d.fMq, 1000000);
    FloatRow(*this, row, "  剪力标准值(kN)", &d.fVq, 1000000);
    FloatRow(*this, row, "  分项系数", &d.fGammaQ, 10);
    FloatRow(*this, row, "  准永久值系数", &d.fPsiQ, 10, "活载长期效应组合值＝活载标准值×活载准永久值系数。");
    FloatRow(*this, row, "  频遇值系数", &d.fPsiF, 10, "活载短期效应组合值＝活载标准值×活载频遇值系数。");
    ++row;
    AddText(row, 1, "裂缝控制等级");
    AddInt(row, 2, &d.nCrackGrade, 2, kCrackGrades)->SetTiShi("预应力构件没有三级。");
    ++row;
    AddText(row, 1, "结构重要性系数");
    CETCell* gamma0 = AddDouble(row, 2, &d.dGamma0, "%.2f");
    gamma0->SetLimit(0.5, 2);
    gamma0->SetTiShi("对安全等级为一级的构件 可取为 1.1；\n对安全等级为二级的构件 可取为 1.0；\n对安全等级为三级的构件 可取为 0.9。\n");
    // This row exists only while the shear check is on, so changing that switch calls for filling
    // the table again.
    if (d.bCheckShear != 0) {
        ++row;
        AddText(row, 1, "抗剪计算结构系数");
        AddDouble(row, 2, &d.dGammaDShear, "%.2f")->SetLimit(1, 2);
    }
    // The rows really used, fewer than the 19 asked for above: 17 with the shear row, 16 without.
    m_nHangNum = row;
    return 1;
}
