// Bar selection of beams: the demands scaled by the member's area factor,
// counted longitudinal bars per face, side bars, flange bars and stirrups at
// a spacing from a list by beam height and shear level.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/typed_format.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/bar_select.h>

#include "sectiondesign/beam_result_access.h"
#include "sectiondesign/liang_jm_ji_suan.h"

// Scaled demands go to m_WorkResult while the passed result keeps the unscaled ones: with a factor
// of 1.1, a demand of 1000 stays 1000 there and becomes 1100 here. BeamJMXuanJin then sizes bars
// from the scaled copy and writes the texts into the passed result, so scaling has to finish
// before the dispatch below.
int CLiangJMJiSuan::JMXuanJin(CLiangJMResult& result) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    const float f = d.m_fAsFactor;
    CLiangJMResult& w = m_WorkResult;
    WebTorsionBars(w) = WebTorsionBars(result) * f;
    for (int group = 0; group < 2; ++group) {
        TendonTotal(w, group) = TendonTotal(result, group) * f;
        TendonArea(w, group) = TendonArea(result, group) * f;
    }
    if (d.IsComposite()) {
        // The bounds match the loop over the top sides in BeamJMXuanJin. Changing one without the
        // other would select bars from a value left by an earlier run.
        for (int side = 1; side < (IsTwoLayer() ? 4 : 3); ++side) SideTotal(w, side) = SideTotal(result, side) * f;
    } else {
        TopTotal(w) = TopTotal(result) * f;
    }
    BottomTotal(w) = BottomTotal(result) * f;
    // Each entry is an accessor returning a reference, so one pointer serves for both reading and
    // writing. A demand that selection reads from m_WorkResult must be scaled here or above.
    for (float& (*field)(CLiangJMResult&) :
         {&TopArea, &TopFlangeBars, &TopFlangeTorsionBars, &BottomArea, &BottomFlangeBars, &BottomFlangeTorsionBars,
          &SideBars, &TotalStirrups, &ShearStirrups, &TorsionStirrups, &TopFlangeStirrups, &BottomFlangeStirrups})
        field(w) = field(result) * f;

    // Stays 0 when no branch matches, for example kind 0 with a beam type other than 0 or 1, so
    // such a member reports failure.
    int status = 0;
    if ((d.m_nKind == 0 && d.m_nBeamType == 0) || d.m_nKind == 1)
        status = BeamJMXuanJin(result);
    else if (d.m_nKind == 0 && d.m_nBeamType == 1)
        status = ShenBeamJMXuanJin(result);
    else if (d.m_nKind == 2 || d.m_nKind == 3)
        status = DieHeBoardJMXuanJin(result);
    else if (d.m_nKind == 4)
        status = ZhuangMaoJMXuanJin(result);
    if (status == 1) SelectStatus(result) = 1;
    float area = 0;
    // JS_As hands the area back through its argument, and Get_A_as needs it; both run even after a
    // failed selection.
    result.JS_As(area);
    result.m_XuanJin.Get_A_as(area, TendonPlacement(result));
    return status;
}

int CLiangJMJiSuan::BeamJMXuanJin(CLiangJMResult& result) {
    using namespace beamres;
    const CLiangJMData& d = *Data();
    CLiangJMResult& w = m_WorkResult;
    CLiangXuanJinRes& sel = result.m_XuanJin;
    const int placement = TendonPlacement(*Result());
    // One failed longitudinal selection turns this to 0, but the remaining ones still run, so the
    // other texts are filled in.
    int status = 1;
    // One longitudinal demand, taken by magnitude; nothing at or below the
    // zero tolerance.
    auto select = [&](double demand, int grade, int dMin, int dMax, std::string& text, int* selected) {
        // A demand within the tolerance leaves the text and the active flag untouched and does not
        // count as a failure.
        if (std::fabs(demand) <= m_fZero) return;
        const int ok = XuanZongJin(static_cast<float>(std::fabs(demand)), grade, dMin, dMax, text);
        if (selected) *selected = ok == 1 ? 1 : 0;
        if (ok == 0) status = 0;
    };
    auto side = [&](int k, double demand) {
        // The same diameter is passed as lower and upper limit, so only the number of bars is left
        // to choose.
        select(demand, d.Get_ZJGrade(k), d.m_nZJD[k], d.m_nZJD[k], sel.m_OneEdge[k].m_szOneEdgePJ,
               &sel.m_OneEdge[k].m_nActive);
    };
    if (d.IsComposite()) {
        // Every top side of the stages: the precast top, the first layer's
        // and, on two-layer beams, the second layer's.
        const int sides = IsTwoLayer() ? 4 : 3;
        for (int k = 1; k < sides; ++k) {
            // With tendon data present, placement 0 or 2 drops the ordinary bars of side 1 only;
            // placement 1 keeps them.
            const bool topTendons = d.m_bYYL && d.m_pYYLData && (placement == 0 || placement == 2);
            if (k == 1 && topTendons) continue;
            side(k, SideTotal(w, k));
        }
    } else if (!d.m_bYYL || placement == 1) {
        side(1, TopTotal(w));
    }
    if (!d.m_bYYL) side(0, BottomTotal(w));
    const int grade0 = d.Get_ZJGrade(0);
    // Side bars have no preset diameter and search a range instead: 12 to 20 for grade 1 and 12 to
    // 50 otherwise, with the grade of the bottom face.
    select(SideBars(w), grade0, 12, grade0 == 1 ? 20 : 50, sel.m_YaoJin.m_szPJ, nullptr);
    select(TopFlangeBars(w), d.Get_ZJGrade(1), d.m_nZJD[1], d.m_nZJD[1], sel.m_YiYuanJin[0].m_szPJ1, nullptr);
    select(BottomFlangeBars(w), grade0, d.m_nZJD[0], d.m_nZJD[0], sel.m_YiYuanJin[1].m_szPJ1, nullptr);

    auto stirrups = [&](float demand, std::string& text) {
        if (std::fabs(demand) > m_fZero) XuanGuJin(std::fabs(demand), text);
    };
    // Stirrup selection has no influence on the returned status.
    stirrups(TotalStirrups(w), sel.m_GuJin.m_szPJ);
    stirrups(TopFlangeStirrups(w), sel.m_YiYuanJin[0].m_szPJ2);
    stirrups(BottomFlangeStirrups(w), sel.m_YiYuanJin[1].m_szPJ2);
    return status;
}

int CLiangJMJiSuan::XuanZongJin(float As, int grade, int dMin, int dMax, std::string& text) {
    const CLiangJMData& d = *Data();
    CXuanZongJin selector;
    selector.m_nGrade = grade;
    selector.m_fD1 = static_cast<float>(dMin);
    selector.m_fD2 = static_cast<float>(dMax);
    const int smaller = std::min(dMin, dMax);
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    const int found = XuanZongJin_ByAs(selector, As, &n1, &d1, &n2, &d2, smaller);
    if (d.m_nKind != 4) {
        // At least one bar in every stirrup leg.
        const int missing = d.m_nGJLegs - n1 - n2;
        // The shortfall is made up with the smaller diameter. With 4 legs and 2 + 1 bars one is
        // missing: it joins the first group if that already has the smaller diameter, otherwise
        // the second group, whose diameter is then set to it.
        if (missing > 0) {
            if (d1 == smaller) {
                n1 += missing;
            } else {
                n2 += missing;
                d2 = smaller;
            }
        }
    } else if (n1 + n2 < 2) {
        if (n1 > 0)
            n1 = 2;
        else
            n2 = 2;
    }
    FormZongJinString(grade, n1, d1, n2, d2, text);
    // The text is written before this test, so callers must go by the return value; a first group
    // of 101 bars, additions included, reports 0.
    return found && n1 <= 100 ? 1 : 0;
}

int CLiangJMJiSuan::FormZongJinString(int grade, int n1, int d1, int n2, int d2, std::string& text) {
    CGangJin bars;
    bars.m_nType = GJ_COUNTED;
    bars.m_nGrade = grade;
    bars.n1 = n1;
    bars.d1 = d1;
    bars.n2 = n2;
    bars.d2 = d2;
    text = bars.ToString(0);
    return 1;
}

// The whole table is copied out, but only the first count entries are permitted, the last of them
// being the widest spacing for this height and shear level. XuanGuJin relies on that prefix being
// in ascending order.
int CLiangJMJiSuan::GetGJJianJu(int& count, std::array<int, 17>& spacings) {
    const CLiangJMData& d = *Data();
    spacings = kGJSpacings;
    const bool withLedge = d.m_nKind == 1 || (d.m_nKind == 0 && (d.m_nShape == 4 || d.m_nShape == 5));
    const float height = withLedge ? d.m_fh + d.m_fhf2 : d.m_fh;
    Con_Prop con;
    d.Get_ConProp(0, con);
    const double h0 = height - d.m_dAs[0];
    double vc = 0;
    // The 2011 setting bases the limit on ft, any other on fc and the height factor. Division by
    // 1000 brings both to the unit of m_fV.
    if (G_guifan == 2011) {
        vc = 0.7 * con.ft * d.m_fb * h0 / 1000;
    } else {
        float alfah = 1;
        m_Beam.Get_alfah(height, alfah);
        vc = 0.07 * alfah * con.fc * d.m_fb * h0 / 1000;
    }
    // The shear level compares the magnitude of the design shear.
    const bool high = vc / 1.1 < std::fabs(d.m_fV);
    const float h = d.m_fh;
    if (h <= 300)
        count = high ? 8 : 12;
    else if (h <= 500)
        count = high ? 12 : 15;
    else if (h <= 800)
        count = high ? 14 : 16;
    else if (h <= 1200)
        count = high ? (G_guifan == 2011 ? 16 : 15) : 17;
    else
        count = high ? 16 : 17;
    return 1;
}

int CLiangJMJiSuan::XuanGuJin(float Asv, std::string& text) {
    const CLiangJMData& d = *Data();
    const int diameter = d.m_nGJD[1];
    std::array<int, 17> spacings{};
    int count = 0;
    GetGJJianJu(count, spacings);
    const int largest = spacings[count - 1];
    int s = largest;
    if (Asv > 0) {
        // Asv is an area per 1000 of length. Two legs of diameter 8 give about 100.5, so a demand
        // of 500 yields 201.06; truncating to 201 keeps the spacing from exceeding the exact
        // value.
        const double exact = d.m_nGJLegs * std::numbers::pi * diameter * diameter / 4 / Asv * 1000;
        if (exact < largest) s = static_cast<int>(exact);
    }
    if (s < spacings[0]) {
        s = spacings[0];
    } else {
        // A spacing between two candidates takes the smaller one.
        for (int i = count - 1; i >= 0; --i) {
            // Since s is at least the first entry here, the downward scan finds a match by index 0
            // at the latest.
            if (spacings[i] <= s) {
                s = spacings[i];
                break;
            }
        }
    }
    FormGuJinString(diameter, s, text);
    return 1;
}

int CLiangJMJiSuan::FormGuJinString(int d, int s, std::string& text) {
    CGangJin stirrup;
    stirrup.m_nType = GJ_STIRRUP;
    stirrup.m_nGrade = Data()->Get_GJGrade();
    stirrup.n1 = 1;
    stirrup.d1 = d;
    stirrup.s1 = s;
    stirrup.n2 = 0;
    text = stirrup.ToString(0);
    return 1;
}

// Diameters are tried in list order, each with rising counts, and the first pair that exceeds the
// demand wins; list order therefore outranks the smallest surplus. Without tendon data the text is
// 1C18 and the result 0.
int CLiangJMJiSuan::XuanZongJinYYL(float Ap, std::string& text) {
    const CLiangJMData& d = *Data();
    int count = 1;
    double diameter = 18;
    int found = 0;
    if (const CBeamYYLData* y = d.m_pYYLData) {
        std::vector<double> diameters;
        if (y->m_bDiameterGiven)
            diameters.push_back(y->m_dDiameter);
        else
            y->Get_Rein_DAry(diameters);
        for (double dia : diameters) {
            diameter = dia;
            // The limit adds two floored counts, with gaps of 25 and 35 between bars. A width of
            // 300 and diameter 18 give 255 / 43 = 5 and 255 / 53 = 4, so at most 9.
            const int most = static_cast<int>(std::floor((d.m_fb - 45) / (dia + 25))) +
                             static_cast<int>(std::floor((d.m_fb - 45) / (dia + 35)));
            for (int n = 1; n <= most && !found; ++n) {
                count = n;
                // The comparison is strict, so an area equal to the demand moves on to the next
                // count.
                if (n * y->Get_YYLGJ_Ap(dia) > Ap) found = 1;
            }
            if (found) break;
        }
    }
    std::string dia = calcframe::FormatTyped("%.2f", diameter);
    // Two fixed decimals guarantee a point in the text, so stripping zeros cannot damage whole
    // numbers: 20.00 becomes 20. and then 20, while 15.20 becomes 15.2.
    dia.erase(dia.find_last_not_of('0') + 1);
    if (!dia.empty() && dia.back() == '.') dia.pop_back();
    text = calcframe::FormatTyped("%dC%s", count, dia);
    return found;
}
