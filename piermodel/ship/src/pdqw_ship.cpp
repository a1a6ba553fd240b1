// The design ship: records, regressions, formulas and the formula dialogs.

#include "piermodel/pdqw_ship.h"

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/easy_input.h>
#include <calcframe/field_scan.h>
#include <calcframe/typed_format.h>
#include <shipformulas/ship_formulas.h>

#include "piermodel/option_arrays.h"
#include "piermodel/read_check.h"
#include "piermodel/record_line.h"

namespace pier {

namespace {

// Keeps the design ship with its loading states, stores both as text, and derives displacement,
// draught and wind areas. The regressions come from shipformulas, except the displacement
// coefficients, which are tabled here. The DoCal functions work on a ship passed in: two let the
// user pick a formula and store its result in one state, the third scales the draught from
// displacements. Displacements therefore have to be set before draughts are derived.
constexpr int kFormulas = 3;
constexpr const char* kFormulaTitle = "选择计算公式";
constexpr const char* kFormulaItem = "计算公式";
constexpr const char* kDisplacementLines[kFormulas] = {"货船:   log%s = %.3f + %.3flog%s",
                                                       "矿石船: log%s = %.3f + %.3flog%s",
                                                       "油船:   log%s = %.3f + %.3flog%s"};
constexpr const char* kWindLines[2][kFormulas] = {
    {"货船:   logAyw = %.3f + %.3flogDW", "矿石船: logAyw = %.3f + %.3flogDW", "油船:   logAyw = %.3f + %.3flogDW"},
    {"货船:   logAxw = %.3f + %.3flogDW", "矿石船: logAxw = %.3f + %.3flogDW", "油船:   logAxw = %.3f + %.3flogDW"}};
// Indexed by formula, then 0 for state 0 or 1 for the other states, then a and b of log M = a + b
// log DW. The order of formulas must match the text lines above, since the picked line is used as
// the index.
constexpr double kDisplacementPairs[kFormulas][2][2] = {
    {{0.177, 0.991}, {-0.372, 0.99}}, {{0.294, 0.956}, {0.308, 0.791}}, {{0.263, 0.963}, {0.224, 0.814}}};
// The two states for which CalM adds a share of DW to the regression value.
constexpr int kHalfState = 1;
constexpr int kLightState = 3;

bool ValidState(int state) { return state >= 0 && state < CPDQWShip::kStates; }

// The formula the user picks among the lines; the dialog's result.
int ChooseFormula(const std::vector<std::string>& lines, int& formula) {
    CEasyInput form(65, 250);
    // The form gets the address of formula, so the pick arrives there as an index into lines;
    // callers use it only when the result is 1.
    form.AddInt(kFormulaItem, &formula, lines);
    return form.DoInput(kFormulaTitle);
}

}  // namespace

// The closing 1 is a fixed mark telling LoadData that a second line with FengYaXiShu follows.
int CPDQWShip_Param::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%d\n", Kept1, PaiShuiLiang, ChiShui, Axw, Ayw, Kept2, DuiXiangGao,
              DuiXiangChangXS, DuiXiangKuanXS, 1);
    f->Printf("%f\n", FengYaXiShu);
    return 1;
}

// Reads into a copy, so a damaged line changes nothing. A first line without the mark is accepted
// too; FengYaXiShu then keeps the value it had before the call.
int CPDQWShip_Param::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, line, "船舶载况")) return 0;
    CPDQWShip_Param read(*this);
    int mark = 0;
    // Nine values suffice because the tenth, the mark, may be absent; mark then stays 0 and no
    // second line is read.
    if (calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%d\n", &read.Kept1, &read.PaiShuiLiang, &read.ChiShui,
                           &read.Axw, &read.Ayw, &read.Kept2, &read.DuiXiangGao, &read.DuiXiangChangXS,
                           &read.DuiXiangKuanXS, &mark) < 9)
        return IncompleteRecord(f, "船舶载况");
    if (mark > 0) {
        if (!ReadRecordLine(f, line, "船舶载况")) return 0;
        if (calcframe::vsscanf(line, "%g\n", &read.FengYaXiShu) != 1) return IncompleteRecord(f, "船舶载况");
    }
    if (!CheckFinite("船舶载况", {read.Kept1, read.PaiShuiLiang, read.ChiShui, read.Axw, read.Ayw, read.Kept2,
                                  read.FengYaXiShu, read.DuiXiangGao, read.DuiXiangChangXS, read.DuiXiangKuanXS}))
        return 0;
    *this = read;
    return 1;
}

// Gives the half state its own starting draught; the other states keep the defaults of
// CPDQWShip_Param.
CPDQWShip::CPDQWShip() { States[kHalfState].ChiShui = 6.5; }

double CPDQWShip::CalV(double a, double b, double x) { return shipformulas::CalV(a, b, x); }
void CPDQWShip::GetAxwXS(int formula, int state, double& a, double& b) { shipformulas::GetAxwXS(formula, state, a, b); }
void CPDQWShip::GetAywXS(int formula, int state, double& a, double& b) { shipformulas::GetAywXS(formula, state, a, b); }
double CPDQWShip::CalAxw(int formula, int state, double DW) { return shipformulas::CalAxw(formula, state, DW); }
double CPDQWShip::CalAyw(int formula, int state, double DW) { return shipformulas::CalAyw(formula, state, DW); }
void CPDQWShip::GetBBXS(int set, double& a, double& b) { shipformulas::GetBBXS(set, a, b); }

int CPDQWShip::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", calcframe::EscapeLineStart(BianHao), LeiXing,
              L, B, XingShen, Kept1, Cb, Kept2, DW, Kept3, DuiXiangGao, DuiXiangChangXS, DuiXiangKuanXS, Kept4);
    for (const CPDQWShip_Param& s : States) s.SaveData(f);
    return 1;
}

// All 14 fields must be present and LeiXing must index G_strShipType. The states are loaded into
// the copy as well, so damage in the last one still leaves the whole ship unchanged.
int CPDQWShip::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, line, "船舶")) return 0;
    CPDQWShip read(*this);
    if (calcframe::vsscanf(line, "%s,%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &read.BianHao, &read.LeiXing, &read.L,
                           &read.B, &read.XingShen, &read.Kept1, &read.Cb, &read.Kept2, &read.DW, &read.Kept3,
                           &read.DuiXiangGao, &read.DuiXiangChangXS, &read.DuiXiangKuanXS, &read.Kept4) != 14)
        return IncompleteRecord(f, "船舶");
    if (!CheckCount("船舶类型", read.LeiXing, 0, static_cast<int>(G_strShipType.size()) - 1) ||
        !CheckFinite("船舶", {read.L, read.B, read.XingShen, read.Kept1, read.Cb, read.Kept2, read.DW, read.Kept3,
                              read.DuiXiangGao, read.DuiXiangChangXS, read.DuiXiangKuanXS, read.Kept4}))
        return 0;
    for (CPDQWShip_Param& s : read.States)
        if (!s.LoadData(f)) return 0;
    *this = read;
    return 1;
}

// Adds a part from length and draught to one from length and breadth, weighted by x. With L 100, B
// 20, draught 6.5 and x 0.625 it gives 1105 + 1250 = 2355. An invalid state gives 0.
double CPDQWShip::Get_S(int state, double x) const {
    if (!ValidState(state)) return 0;
    return 1.7 * L * States[static_cast<std::size_t>(state)].ChiShui + L * B * x;
}

// Applies the regression to a share of DW: half for kind 1, a third for kind 2, all of it for
// other kinds. A DW of 30000 with kind 2 enters as 10000.
double CPDQWShip::Get_BB(int kind, int set) const {
    const double k = kind == 1 ? 0.5 : (kind == 2 ? 1.0 / 3.0 : 1.0);
    double c = 0, b = 0;
    GetBBXS(set, c, b);
    return CalV(c, b, DW * k);
}

double CPDQWShip::CalBB(int set, double DW) {
    double c = 0, b = 0;
    GetBBXS(set, c, b);
    return CalV(c, b, DW);
}

// These two use the ship's own stack height and factors; the overloads taking a state use that
// state's figures instead.
double CPDQWShip::Get_Axw_DX() const { return DuiXiangGao * DuiXiangChangXS * L; }
double CPDQWShip::Get_Ayw_DX() const { return DuiXiangGao * DuiXiangKuanXS * B; }

double CPDQWShip::Get_Axw_DX(int state) const {
    if (!ValidState(state)) return 0;
    const CPDQWShip_Param& s = States[static_cast<std::size_t>(state)];
    return s.DuiXiangGao * s.DuiXiangChangXS * L;
}

double CPDQWShip::Get_Ayw_DX(int state) const {
    if (!ValidState(state)) return 0;
    const CPDQWShip_Param& s = States[static_cast<std::size_t>(state)];
    return s.DuiXiangGao * s.DuiXiangKuanXS * B;
}

// A formula out of range leaves a and b as the caller set them, so callers must initialise both.
// Every state other than 0 shares the second pair.
void CPDQWShip::GetMXS(int formula, int state, double& a, double& b) {
    if (formula < 0 || formula >= kFormulas) return;
    const double* pair = kDisplacementPairs[formula][state == 0 ? 0 : 1];
    a = pair[0];
    b = pair[1];
}

// Starts from the pair of formula 0, state 0, which stays in force when GetMXS refuses the
// formula. For a DW of 12000, state 1 adds 6000 to the regression value and state 3 adds 4000;
// other states add nothing.
double CPDQWShip::CalM(int formula, int state, double DW) {
    double a = kDisplacementPairs[0][0][0], b = kDisplacementPairs[0][0][1];
    GetMXS(formula, state, a, b);
    const double V = CalV(a, b, DW);
    if (state == kHalfState) return V + 0.5 * DW;
    if (state == kLightState) return V + DW / 3;
    return V;
}

// Returns 0 for a null ship or invalid state, else the dialog's result; the displacement is
// written only on 1. The lines show the bare regression, while the stored value includes the share
// of DW that CalM adds.
int CPDQWShip::DoCalM(CPDQWShip* ship, int state) {
    if (!ship || !ValidState(state)) return 0;
    const char* symbol = state == 0 ? "Δf" : "Δl";
    std::vector<std::string> lines;
    for (int formula = 0; formula < kFormulas; ++formula) {
        double a = 0, b = 0;
        GetMXS(formula, state, a, b);
        lines.push_back(calcframe::FormatTyped(kDisplacementLines[formula], symbol, a, b, "DW"));
    }
    int formula = 0;
    const int result = ChooseFormula(lines, formula);
    if (result == 1) ship->States[static_cast<std::size_t>(state)].PaiShuiLiang = CalM(formula, state, ship->DW);
    return result;
}

// A nonzero lateral selects Axw and 0 selects Ayw, alike for the coefficients shown, the text
// lines and the field written.
int CPDQWShip::DoCalAw(CPDQWShip* ship, int state, int lateral) {
    if (!ship || !ValidState(state)) return 0;
    std::vector<std::string> lines;
    for (int formula = 0; formula < kFormulas; ++formula) {
        double a = 0, b = 0;
        if (lateral)
            GetAxwXS(formula, state, a, b);
        else
            GetAywXS(formula, state, a, b);
        lines.push_back(calcframe::FormatTyped(kWindLines[lateral ? 1 : 0][formula], a, b));
    }
    int formula = 0;
    const int result = ChooseFormula(lines, formula);
    if (result != 1) return result;
    CPDQWShip_Param& s = ship->States[static_cast<std::size_t>(state)];
    if (lateral)
        s.Axw = CalAxw(formula, state, ship->DW);
    else
        s.Ayw = CalAyw(formula, state, ship->DW);
    return result;
}

// Scales the full-load draught by the ratio of displacements: 40000 t at 12 m full and 25000 t in
// this state give 7.5 m.
int CPDQWShip::DoCalCS(int state, CPDQWShip* ship) {
    if (!ship || !ValidState(state)) return 0;
    const CPDQWShip_Param& full = ship->States[0];
    // Written as a negated comparison so that NaN is refused along with zero and negative values,
    // before the division below.
    if (!(full.PaiShuiLiang > 0)) return 0;
    CPDQWShip_Param& s = ship->States[static_cast<std::size_t>(state)];
    s.ChiShui = s.PaiShuiLiang * full.ChiShui / full.PaiShuiLiang;
    return 1;
}

}  // namespace pier
