// Load items, the two sides of a stability check and the base-pressure
// load lists.

#include "gravitychecks/wending_result.h"

#include <cmath>
#include <numeric>

#include <winport/encoding.h>

namespace {

// Items smaller than this add nothing to a sum and are not listed.
constexpr double kNegligible = 0.00001;

// Returns the list size after the call, so a skipped item shows as an unchanged size. The absolute
// value is tested, which keeps negative loads; a NaN fails the comparison and is left out.
int Append(std::vector<CWenDingResLoad>& list, const CWenDingResLoad& load) {
    if (std::fabs(load.value) > kNegligible) list.push_back(load);
    return static_cast<int>(list.size());
}

template <class Value>
double Sum(const std::vector<CWenDingResLoad>& list, Value value) {
    return std::accumulate(list.begin(), list.end(), 0.0,
                           [&](double total, const CWenDingResLoad& load) { return total + value(load); });
}

double Standard(const CWenDingResLoad& load) { return load.value; }
double QuasiPermanent(const CWenDingResLoad& load) { return load.GetZhunYongJiuZhi(); }

// For other combination types GetLeft and GetRight return 0, whatever their lists hold.
bool HasTwoSides(MT_ACTCOMB_TYPE combType) {
    return combType == mtcomb::kPersistent || combType == mtcomb::kTransient || combType == mtcomb::kSeismic;
}

}  // namespace

// The limit counts bytes of the GBK form, not characters.
void CWenDingResLoad::SetName(std::string_view text) { name = winport::CutToGbkBytes(text, kNameBytes); }

// The design value is value × partial factor, and ψ is applied on top only to variable or seismic
// items that are not dominant. With value 100, partial factor 1.5 and ψ 0.7, a variable item gives
// 105, but 150 when dominant; a permanent one gives 150 either way.
double CWenDingResLoad::GetSheJiZhi(MT_ACTCOMB_TYPE /*ignored*/, int psiOnVerticalSeismic) const {
    double design = value * partialFactor;
    if (actionType != mtaction::kVariable && actionType != mtaction::kSeismic) return design;
    if (dominant != 0) return design;
    const bool verticalSeismic =
        actionType == mtaction::kSeismic && (loadType == mtload::kSeismicV || loadType == mtload::kFillSeismicV);
    // GetLeft and GetRight both pass 0, so vertical seismic items enter the two sides without ψ.
    if (verticalSeismic && psiOnVerticalSeismic == 0) return design;
    return design * combFactor;
}

// Only variable items are reduced; the other types count with their full value, without partial
// factor.
double CWenDingResLoad::GetZhunYongJiuZhi() const {
    return actionType == mtaction::kVariable ? value * quasiPermFactor : value;
}

int CWenDingResultOne::AddLoadL(const CWenDingResLoad& load) { return Append(leftLoads, load); }
int CWenDingResultOne::AddLoadR(const CWenDingResLoad& load) { return Append(rightLoads, load); }

double CWenDingResultOne::GetLeft() const {
    if (!HasTwoSides(combType)) return 0;
    // The factor acts on the whole sum: design values of 200 with a leftFactor of 1.1 give 220.
    return leftFactor * Sum(leftLoads, [&](const CWenDingResLoad& l) { return l.GetSheJiZhi(combType, 0); });
}

double CWenDingResultOne::GetRight() const {
    if (!HasTwoSides(combType)) return 0;
    // The right side is divided, not multiplied: a sum of 300 with a divisor of 1.2 gives 250.
    // rightDivisor has to be nonzero.
    return Sum(rightLoads, [&](const CWenDingResLoad& l) { return l.GetSheJiZhi(combType, 0); }) / rightDivisor;
}

// The five adders share Append, so negligible items are dropped from each list and the result is
// the size of that list alone.
int CDiJiYingLiResultOne::AddHk(const CWenDingResLoad& load) { return Append(horizontalLoads, load); }
int CDiJiYingLiResultOne::AddVk(const CWenDingResLoad& load) { return Append(verticalLoads, load); }
int CDiJiYingLiResultOne::AddMo(const CWenDingResLoad& load) { return Append(overturningMoments, load); }
int CDiJiYingLiResultOne::AddMR(const CWenDingResLoad& load) { return Append(resistingMoments, load); }
int CDiJiYingLiResultOne::AddHk_TYLJC(const CWenDingResLoad& load) { return Append(bedEarthPressureLoads, load); }

// These sums use the plain values: neither the partial factor nor ψ enters them.
double CDiJiYingLiResultOne::GetHk() const { return Sum(horizontalLoads, Standard); }
double CDiJiYingLiResultOne::GetVK() const { return Sum(verticalLoads, Standard); }
double CDiJiYingLiResultOne::GetMo() const { return Sum(overturningMoments, Standard); }
double CDiJiYingLiResultOne::GetMR() const { return Sum(resistingMoments, Standard); }
double CDiJiYingLiResultOne::GetHk_TYLJC() const { return Sum(bedEarthPressureLoads, Standard); }
// The getters ending in z sum the same lists again with quasi-permanent values, so a variable item
// of 100 with factor 0.6 counts 60 here and 100 above. The bed earth pressure list has no such
// variant.
double CDiJiYingLiResultOne::GetHkz() const { return Sum(horizontalLoads, QuasiPermanent); }
double CDiJiYingLiResultOne::GetVKz() const { return Sum(verticalLoads, QuasiPermanent); }
double CDiJiYingLiResultOne::GetMoz() const { return Sum(overturningMoments, QuasiPermanent); }
double CDiJiYingLiResultOne::GetMRz() const { return Sum(resistingMoments, QuasiPermanent); }
