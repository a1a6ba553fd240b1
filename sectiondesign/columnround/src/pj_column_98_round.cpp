// Circular sections by the 1998 column rules: tension through the
// equivalent square, compression by the smallest sufficient total area.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <calcframe/numerics/bisection.h>
#include <calcframe/typed_format.h>

#include "sectiondesign/pj_column_98.h"
#include "sectiondesign/round_section.h"

namespace {

// The root finder works in double while the residual takes float. The section itself comes from
// the last Round_SetParam call on this thread, so that call must come first.
double RoundResidual(double alfa) { return Round_FunAlfa(static_cast<float>(alfa)); }

}  // namespace

void PJ_COLUMN_GangGong98::PianLaYa_YX() {
    const double area = std::numbers::pi * D * D / 4;
    const double M = std::sqrt(double(Mx) * Mx + double(My) * My);
    double asN = 0;
    if (M != 0)
        Round_PianLaYa(D, l0, M, N, &As);
    else
        Dan_ZhouLaYa(D, D, l0, N, &asN);
    As = std::max(As, asN);
    // The minimum is applied before the maximum is tested, and the message is built before As is
    // raised so that it shows the computed ratio. For D = 500 the area is 196350, and a minimum of
    // 0.6% lifts As = 900 to 1178. Exceeding the maximum is reported, but As is not cut.
    if (area * rou_min_all > As) {
        bGZPJ[0] = 1;
        SetMsg(3, calcframe::FormatTyped("全部纵筋构造配筋:  Us=%.3f%%   <   Us_min=%.3f%%\n", As / area * 100,
                                         rou_min_all * 100));
        As = area * rou_min_all;
        varWan.SetVar("Zhu.Wan.bGouZao_All", "全部受压构造配筋", "%d", 1);
    }
    if (area * rou_max_all < As) {
        bCJCX[2] = 1;
        SetMsg(2, calcframe::FormatTyped("全部纵筋超筋:      Us=%.3f%%   >   Us_max=%.3f%%\n", As / area * 100,
                                         rou_max_all * 100));
        varWan.SetVar("Zhu.Wan.bChaoPJ", "全部纵筋配筋率超", "%d", 1);
    }
}

void PJ_COLUMN_GangGong98::Round_PianLaYa(double DArg, double l0Arg, double M, double NArg, double* AsOut) {
    M = std::fabs(M);
    // A force near zero is moved one unit away from it, because the compression path divides the
    // moment by the force. Exactly zero becomes -1 and is therefore treated as compression.
    if (std::fabs(NArg) < eps) NArg = NArg > 0 ? NArg + 1 : NArg - 1;
    if (NArg >= 0) {
        float side = 0;
        TransForm_Yuan_To_Fang(static_cast<float>(DArg), side);
        // The members b and h keep the side of the equivalent square after the call. The steel
        // found for one face is multiplied by four for the whole circle.
        b = h = side;
        double face = 0;
        Dan_PianLa(side, M, NArg, &face);
        *AsOut = 4 * face;
    } else {
        Round_PianYa(DArg, l0Arg, M, NArg, AsOut);
    }
    varWan.SetVar("Zhu.Wan.bChaoChangXiBi", "是否超长细比", "%d", 0);
}

void PJ_COLUMN_GangGong98::TransForm_Yuan_To_Fang(float DArg, float& side) {
    const double d = DArg;
    // Equal inertia gives 0.876 of the diameter and equal area 0.886. For d = 500 these are 438.0
    // and 443.1, so the side is 438, or 443 for COLUMNJM_YKFX, after rounding to a whole number.
    const double equalInertia = std::pow(12 * std::numbers::pi * d * d * d * d / 64, 0.25);
    const double equalArea = std::sqrt(std::numbers::pi * d * d / 4);
    const double chosen = sectionType == COLUMNJM_YKFX ? std::max(equalInertia, equalArea)
                                                       : std::min(equalInertia, equalArea);
    side = static_cast<float>(static_cast<long long>(chosen + 0.5));
}

void PJ_COLUMN_GangGong98::Round_PianYa(double DArg, double /*l0Arg*/, double M, double NArg, double* AsOut) {
    const float r = static_cast<float>(DArg / 2);
    const double n = std::fabs(NArg);
    const double e0 = M / n;
    float area = 0;
    Get_JMArea(sectionType, area);
    float aita = 1;
    Get_aita(static_cast<float>(e0 + ea), static_cast<float>(DArg), static_cast<float>(DArg - as), area,
             static_cast<float>(n), aita);
    const float alfa1Fc = static_cast<float>(Get_Alfa1() * fc);

    double alfa = 0;
    // Without a root the axial force exceeds the section at this area: not
    // enough, the area grows.
    const float steel = SmallestSufficientArea(area * rou_min_all, [&](float trial) {
        // Each trial area is stored before the root search, as the residual reads it from there.
        // The search finds the compressed share alfa between 0 and 1, and the capacity at that
        // alfa decides whether the area is enough.
        Round_SetParam(static_cast<float>(n), alfa1Fc, fy, fy1, r, r, trial);
        alfa = two_divide_equ(RoundResidual, 0, 1);
        if (JS_ERROR_CODE != 0) return false;
        return n <= Round_Nu(trial, static_cast<float>(alfa), r, as, aita, static_cast<float>(e0 + ea), alfa1Fc, fy);
    });
    *AsOut = steel;
    // alfa is the root of the last trial that the search made, captured by reference in the
    // predicate.
    alfaRound = alfa;
    e0Round = e0 + ea;
    aitaRound = aita;
}
