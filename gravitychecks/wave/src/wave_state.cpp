// The wave state in front of the wall and the choice of the standing-wave
// clause.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include "clause_support.h"
#include "gravitychecks/bo_lang_li_ji_suan.h"

using gravitychecks::detail::kEps;
using gravitychecks::detail::Print;

namespace {

// Steps of reasoning joined into one line of the document.
class ReasoningLine {
public:
    // The separator goes in front of every step after the first, so the joined line never starts
    // or ends with one.
    template <class... Args>
    void Add(std::string_view format, const Args&... args) {
        if (!line_.empty()) line_ += "；";
        line_ += calcframe::FormatTyped(format, args...);
    }
    // Writes nothing when no step was added, so no blank line appears. The text is passed as an
    // argument rather than as the format, so a percent sign in it stays plain text.
    void Write(CRTF* w) const {
        if (!line_.empty()) Print(w, "%s\n", line_);
    }

private:
    std::string line_;
};

}  // namespace

double CBoLangLiJiSuan_JTS145_2_2013::GetTx_8124(double T, double d, double g) { return T * std::sqrt(g / d); }

// Returns the state, -1 when the tests match no state, or -2 for a depth or wave height near zero;
// on -2 nothing is printed and bedType is left as it was.
int CBoLangLiJiSuan_JTS145_2_2013::GetWaveState(double H, double T, double d, double d1, double i, CRTF* w,
                                                double g, int* bedType) {
    if (d <= kEps || H < kEps) return -2;
    const double Tx = GetTx_8124(T, d, g);
    Print(w, "d = %.3fm, d`1~ = %.3fm, T`*~ = %.3fs, H = %.3fm\n", d, d1, Tx, H);
    // Raised only after the line above has printed the given value. It keeps the division finite:
    // a d1 of zero or less gives a very large r and so lands in the last branch.
    if (d1 <= kEps) d1 = kEps;
    const double r = d / d1;
    // The tests that decide the state, on one line.
    ReasoningLine tests;
    int bed = 0;
    int state = -1;
    // The bed codes do not rise with r: 0 below 1.5, 2 from 1.5 up to 3, 1 from 3 on. For example
    // d = 10 and d1 = 8 give r = 1.25 and bed 0.
    if (r < 1.5) {
        bed = 0;
        tests.Add("d`1~/d = %.3f > 2/3", d1 / d);
        if (Tx - 8 >= -kEps) {
            tests.Add("T`*~ = %.3f >= 8", Tx);
            if (d / H - 1.8 >= -kEps) {
                state = MT_WAVE_STANDING;
                tests.Add("d = %.3f >= 1.8H = %.3f", d, 1.8 * H);
            } else if (i - 0.1 <= kEps) {
                state = MT_WAVE_FAR_BREAKING;
                tests.Add("d = %.3f < 1.8H = %.3f", d, 1.8 * H);
                tests.Add("i = %.3f <= 1/10", i);
            } else {
                tests.Add("d = %.3f < 1.8H = %.3f", d, 1.8 * H);
                tests.Add("i = %.3f > 1/10", i);
                tests.Add("条件超出规范范围，无法判断!");
            }
        } else {
            tests.Add("T`*~ = %.3f < 8", Tx);
            // The shorter period asks for more depth. With d = 10 and H = 5.4, d/H is 1.85, which
            // passes the 1.8 limit above but fails this one.
            if (d / H - 2 >= -kEps) {
                state = MT_WAVE_STANDING;
                tests.Add("d = %.3f >= 2H = %.3f", d, 2 * H);
            } else if (i <= 0.1) {  // exact here
                state = MT_WAVE_FAR_BREAKING;
                tests.Add("d = %.3f < 2H = %.3f", d, 2 * H);
                tests.Add("i = %.3f <= 1/10", i);
            } else {
                tests.Add("d = %.3f < 2H = %.3f", d, 2 * H);
                tests.Add("i = %.3f > 1/10", i);
                tests.Add("条件超出规范范围，无法判断!");
            }
        }
    } else if (r < 3) {
        bed = 2;
        tests.Add("1/3 < d`1~/d = %.3f <= 2/3", d1 / d);
        // From here on d1, not d, is held against H, and the slope i plays no part, so these
        // branches always find a state.
        if (d1 / H - 1.8 >= -kEps) {
            state = MT_WAVE_STANDING;
            tests.Add("d`1~ = %.3f >= 1.8H = %.3f", d1, 1.8 * H);
        } else {
            state = MT_WAVE_NEAR_BREAKING;
            tests.Add("d`1~ = %.3f < 1.8H = %.3f", d1, 1.8 * H);
        }
    } else {
        bed = 1;
        tests.Add("d`1~/d = %.3f <= 1/3", d1 / d);
        if (d1 / H - 1.5 >= -kEps) {
            state = MT_WAVE_STANDING;
            tests.Add("d`1~ = %.3f >= 1.5H = %.3f", d1, 1.5 * H);
        } else {
            state = MT_WAVE_NEAR_BREAKING;
            tests.Add("d`1~ = %.3f < 1.5H = %.3f", d1, 1.5 * H);
        }
    }
    // A state of -1 must not index the name table; the line then ends with the out-of-range
    // remark.
    if (state >= 0) tests.Add("波态为：%s", G_strWaveState[state]);
    tests.Write(w);
    // The bed type is handed out even when the state is -1.
    if (bedType) *bedType = bed;
    return state;
}

int CBoLangLiJiSuan_JTS145_2_2013::GetStandWaveGuiFan(MT_WAVE_STATE state, double H, double L, double d,
                                                      CRTF* w) {
    if (d <= kEps || L <= kEps || H <= kEps) return -2;
    const double dH = d / H, dL = d / L, LH = L / H, HL = H / L;
    if (state != MT_WAVE_STANDING) {
        if (state == MT_WAVE_FAR_BREAKING) Print(w, "L = %.3f, L/H = %.3f, d/L = %.3f\n", L, LH, dL);
        return -1;
    }
    // Stays -1 where the ranges below leave gaps: d/L = 0.125 lies between 0.12 and 0.139 and gets
    // no clause, however deep the water.
    int clause = -1;
    if (dH - 1.8 >= -kEps && dL - 0.05 >= -kEps && dL - 0.12 <= kEps)
        clause = 0;
    else if (LH - 30 <= kEps && dL - 0.139 >= -kEps && dL - 0.2 <= kEps)
        clause = 1;
    else if (LH - 30 <= kEps && dL - 0.2 > kEps)
        clause = 2;
    const auto& code = G_strJTS145Clause;
    // The wave's ratios and the clause they lead to, on one line.
    ReasoningLine choice;
    switch (clause) {
    case 0:
        choice.Add("L = %.3f, d/L = %.3f", L, dL);
        choice.Add("d ≥ 1.8H，d/L 在[0.05,0.12]区间，按规范%s条计算。", code[jts145::k8_1_2]);
        break;
    case 1:
        choice.Add("L = %.3f, H/L = %.3f , d/L = %.3f", L, HL, dL);
        choice.Add("H/L ≥ 1/30，d/L 在[0.139,0.2]区间，按规范%s条计算。", code[jts145::k8_1_3]);
        break;
    case 2:
        choice.Add("L = %.3f, H/L = %.3f，d/L = %.3f", L, HL, dL);
        // Only the cited text differs here; the returned clause is 2 on both sides of 0.5.
        if (dL - 0.5 >= -kEps)
            choice.Add("H/L ≥ 1/30，d/L ≥ 0.5，按规范%s条d/L≥ 0.5的情况计算。", code[jts145::k8_1_4_2]);
        else
            choice.Add("H/L ≥ 1/30，d/L 在(0.2,0.5)区间，按规范%s条计算。", code[jts145::k8_1_4]);
        break;
    default:
        choice.Add("L = %.3f, d/H = %.3f, H/L = %.3f, d/L = %.3f", L, dH, HL, dL);
        choice.Add("不在规范规定的范围");
        break;
    }
    choice.Write(w);
    return clause;
}

// Linear between a at Tx = 8 and b at Tx = 9, held at the end values outside. With a = 1.0, b =
// 0.6 and Tx = 8.25 the result is 1.0 - 0.4 * 0.25 = 0.9.
double CBoLangLiJiSuan_JTS145_2_2013::GetXTx_81216(double a, double b, double Tx) {
    const double t = std::clamp(Tx, 8.0, 9.0);
    return a - (a - b) * (t - 8);
}
