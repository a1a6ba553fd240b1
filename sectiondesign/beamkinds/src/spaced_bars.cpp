// Bars and tendons at a spacing per metre: the spacing list of slabs, the
// notation of spaced bars, slab bars, slab tendons and the horizontal
// distribution bars of deep beams.

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include <calcframe/typed_format.h>
#include <drawpens/gang_jin.h>

#include "sectiondesign/liang_jm_ji_suan.h"

namespace {

// Horizontal distribution bars of deep beams, largest first (mm).
constexpr std::array<int, 12> kShenSpacings = {300, 250, 220, 200, 180, 175, 160, 150, 125, 120, 110, 100};

// A spacing strictly between two neighbours of a descending list takes the
// smaller one; a spacing on a list value keeps it.
template <class List>
int LowerToListValue(int s, const List& list, int count) {
    for (int i = 0; i + 1 < count; ++i)
        if (list[i + 1] < s && s < list[i]) return list[i + 1];
    return s;
}

}  // namespace

int CLiangJMJiSuan::GetFenBuJinJianJu(int& count, std::array<int, 19>& spacings) {
    const float h = Data()->m_fh;
    const int largest = h <= 150 ? 200 : std::min(static_cast<int>(1.5f * h), 250);
    count = (largest - 70) / 10 + 1;
    for (int i = 0; i < count; ++i) spacings[i] = largest - 10 * i;
    return 1;
}

int CLiangJMJiSuan::FormFenBuJinString(int grade, int d, int s, std::string& text) {
    CGangJin bars;
    bars.m_nType = GJ_SPACED;
    bars.m_nGrade = grade;
    bars.n1 = 1;
    bars.d1 = d;
    bars.s1 = s;
    bars.m_nOther = 0;
    text = bars.ToString(0);
    return 1;
}

int CLiangJMJiSuan::XuanFenBuJin(float As, int grade, int d, std::string& text) {
    const CLiangJMData& data = *Data();
    const double width = data.m_nKind == 2 || data.m_nKind == 3 ? 1000.0 : data.m_fb;
    int s = static_cast<int>(std::numbers::pi * d * d / 4 * width / As);
    std::array<int, 19> spacings{};
    int count = 0;
    GetFenBuJinJianJu(count, spacings);
    if (s > spacings[0])
        s = spacings[0];
    else if (s < d)
        s = d;
    return FormFenBuJinString(grade, d, s, text);
}

int CLiangJMJiSuan::XuanFenBuJinYYL(float Ap, std::string& text) {
    const CLiangJMData& data = *Data();
    std::vector<double> diameters;
    if (const CBeamYYLData* y = data.m_pYYLData) {
        if (y->m_bDiameterGiven)
            diameters.push_back(y->m_dDiameter);
        else
            y->Get_Rein_DAry(diameters);
    }
    std::array<int, 19> spacings{};
    int count = 0;
    GetFenBuJinJianJu(count, spacings);
    double diameter = 18;
    double s = 1000;
    int found = 0;
    for (double dia : diameters) {
        diameter = dia;
        const float one = static_cast<float>(data.m_pYYLData->Get_YYLGJ_Ap(dia));
        s = one * data.m_fb / Ap;
        // Outside the list the spacing is clamped to its ends, inside it is
        // lowered to a list value.
        if (spacings[0] < s)
            s = spacings[0];
        else if (spacings[count - 1] > s)
            s = spacings[count - 1];
        else
            s = LowerToListValue(static_cast<int>(s), spacings, count);
        const double provided = one * 1000.0 / static_cast<int>(s);
        if (provided > Ap) {
            found = 1;
            break;
        }
    }
    std::string dia = calcframe::FormatTyped("%f", diameter);
    dia.erase(dia.find_last_not_of('0') + 1);
    if (!dia.empty() && dia.back() == '.') dia.pop_back();
    text = calcframe::FormatTyped("C%s@%.0f", dia, s);
    return found;
}

int CLiangJMJiSuan::XuanFenBuJin_Shen(float Ash, std::string& text) {
    const CLiangJMData& data = *Data();
    const int d = data.m_nGJD[1];
    int s = static_cast<int>(data.m_nGJLegs * std::numbers::pi * d * d / 4 / Ash * 1000);
    if (s > kShenSpacings.front())
        s = kShenSpacings.front();
    else if (s < kShenSpacings.back())
        s = kShenSpacings.back();
    else
        s = LowerToListValue(s, kShenSpacings, static_cast<int>(kShenSpacings.size()));
    // The design took the distribution-bar grade, so the notation says it.
    return FormFenBuJinString(data.Get_GJGrade(), d, s, text);
}
