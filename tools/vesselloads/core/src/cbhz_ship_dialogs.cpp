// The two dialogs that pick a ship regression by ship kind.

#include <array>
#include <string>
#include <vector>

#include <calcframe/easy_input.h>
#include <winport/format.h>

#include "vesselloads/cbhz_ship.h"

namespace vesselloads {

namespace {

constexpr const char* kFormulaTitle = "选择计算公式";
constexpr const char* kFormulaCell = "计算公式";
// A kind is the index into both label arrays and also the argument of the coefficient functions,
// so all of them must keep the same order.
constexpr int kKinds = 3;

// The wind-area texts align the formulas after names of two and three
// characters.
constexpr std::array<const char*, kKinds> kWindKindLabels = {"货船:   ", "矿石船: ", "油船:   "};
constexpr std::array<const char*, kKinds> kDisplacementKindNames = {"货船", "矿石船", "油船"};

// One text per kind, in the order of the kind numbers: DoCalAw passes the form's value straight to
// CalAxw or CalAyw, so a reordered list would apply another formula than the one shown.
std::vector<std::string> WindAreaTexts(int state, int lateral) {
    std::vector<std::string> texts;
    for (int kind = 0; kind < kKinds; ++kind) {
        double a = 0.0;
        double b = 0.0;
        if (lateral == 1)
            CPDQWShip::GetAxwXS(kind, state, a, b);
        else
            CPDQWShip::GetAywXS(kind, state, a, b);
        texts.push_back(winport::Format("%slog%s = %.3f + %.3flogDW", kWindKindLabels[static_cast<std::size_t>(kind)],
                                        lateral == 1 ? "Axw" : "Ayw", a, b));
    }
    return texts;
}

// Shows the coefficients fetched through GetMXS, the function CalM also uses, so the displayed
// formula and the computed value cannot drift apart.
std::vector<std::string> DisplacementTexts(int light) {
    std::vector<std::string> texts;
    for (int kind = 0; kind < kKinds; ++kind) {
        double a = 0.0;
        double b = 0.0;
        CPDQWShip::GetMXS(kind, light, a, b);
        texts.push_back(winport::Format("%s:   log%s = %.3f + %.3flogDW",
                                        kDisplacementKindNames[static_cast<std::size_t>(kind)],
                                        light == 0 ? "Δf" : "Δl", a, b));
    }
    return texts;
}

}  // namespace

// Returns 0 without opening the form for a null ship or a bad state. Any form result but 1 is
// passed on and the ship stays unchanged. On 1, a lateral of 1 sets the state's Axw and any other
// value its Ayw, both from the ship's DW.
int CPDQWShip::DoCalAw(CPDQWShip* ship, int state, int lateral) {
    if (!ship || state < 0 || state >= kStates) return 0;
    int kind = 0;
    CEasyInput form(65, 250);
    form.AddInt(kFormulaCell, &kind, WindAreaTexts(state, lateral));
    const int result = form.DoInput(kFormulaTitle);
    if (result != 1) return result;
    CPDQWShip_Param& param = ship->States[static_cast<std::size_t>(state)];
    if (lateral == 1)
        param.Axw = CalAxw(kind, state, ship->DW);
    else
        param.Ayw = CalAyw(kind, state, ship->DW);
    return result;
}

// which selects the loading: 0 full, 1 half, 2 ballast, 3 light. The two middle ones lie between
// the full and the light displacement, so they ask for a formula for each. out is written only
// when the form returns 1.
int CPDQWShip::DoCalM(int which, double DW, double& out) {
    if (which < 0 || which > 3) return 0;
    int fullKind = 0;
    int lightKind = 0;
    const bool between = which == 1 || which == 2;
    CEasyInput form(between ? 85 : 65, 250);
    if (between) {
        form.AddInt(std::string("满载") + kFormulaCell, &fullKind, DisplacementTexts(0));
        form.AddInt(std::string("空载") + kFormulaCell, &lightKind, DisplacementTexts(1));
    } else if (which == 0) {
        form.AddInt(kFormulaCell, &fullKind, DisplacementTexts(0));
    } else {
        form.AddInt(kFormulaCell, &lightKind, DisplacementTexts(1));
    }
    const int result = form.DoInput(kFormulaTitle);
    if (result != 1) return result;
    // Both displacements are computed in every case. The one that was not asked for uses kind 0,
    // and the switch ignores it.
    const double full = CalM(fullKind, 0, DW);
    const double light = CalM(lightKind, 1, DW);
    switch (which) {
        case 0: out = full; break;
        case 3: out = light; break;
        // With full 12000 and light 3000, half load gives 3000 + 4500 = 7500 and ballast 3000 +
        // 3000 = 6000.
        case 1: out = light + (full - light) * 0.5; break;
        // Only which = 2 gets here, since the range check at the top refuses everything outside
        // 0..3.
        default: out = light + (full - light) / 3.0; break;
    }
    return result;
}

}  // namespace vesselloads
