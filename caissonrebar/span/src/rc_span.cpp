// The design span: section design and crack checks of its three positions,
// its axial force and its blocks.

#include "caissonrebar/rc_span.h"

#include <cmath>

#include <calcframe/field_scan.h>
#include <winport/format.h>

#include "../../records/src/record_lines.h"
#include "caissonrebar/section_fields.h"

namespace {

// The cover row of a position: mid-span row 0, the supports row 1.
const double* CoverRow(const double cover[2][2], int p) { return cover[p == 1 ? 0 : 1]; }

// The design shear of a position: none at mid-span, the magnitude of the
// support's shear otherwise.
float PositionShear(const CMTRCSpanRes& res, int p) {
    if (p == 1) return 0.0f;
    // m_V holds the two supports only, so position 0 reads entry 0 and position 2 reads entry 1.
    // The sign is dropped: a support shear of -85 kN goes in as 85.
    return static_cast<float>(std::fabs(res.m_V[p == 0 ? 0 : 1].m_dValue));
}

// The pointer picks the beam or column overload of ChosenBars, which lets one body serve both
// result types. Both chosen-bar records get the same area and bar text from the crack record.
template <class Result>
void GiveBars(Result& result, const CMTCrackRes& crack, CZongJinOneEdge& (*bars)(Result&, int)) {
    for (int i = 0; i < 2; ++i) {
        bars(result, i).m_dArea = crack.m_dAs;
        bars(result, i).m_szOneEdgePJ = crack.m_strRein;
    }
}

// Must agree with GetN and CrackRow on what kind 1 means. For kind 1 the single short-term value
// is used, for the others the last of the service values.
double ServiceValue(const CMTNeiLi_M& m, int kind) { return kind == 1 ? m.m_dServiceShort : m.m_dService[2]; }

}  // namespace

int CMTRCSpan::CalAs(CLiangJMData& data, const double cover[2][2], CMTRCSpanRes& res,
                     const caissonrebar::ISectionDriver* driver) {
    using namespace caissonrebar::beamfields;
    const caissonrebar::ISectionDriver& run = caissonrebar::DriverOrReal(driver);
    // Set on each call because a crack check on the same data leaves the mode at 1.
    CalcMode(data) = 0;
    int all = 1;
    for (int p = 0; p < 3; ++p) {
        DesignMoment(data) = static_cast<float>(res.m_M[p].m_dValue);
        DesignShear(data) = PositionShear(res, p);
        const double* row = CoverRow(cover, p);
        BarEdge(data, 0) = row[0];
        BarEdge(data, 1) = row[1];
        // A fresh result for each position keeps one position's areas out of the next, while the
        // section data is reused and overwritten.
        CLiangJMResult result;
        result.AttachData(&data);
        // A failed position only clears the return value; its results are still stored and the
        // loop goes on to the next one.
        if (run.DesignBeam(data, result) != 1) all = 0;
        CMTReinRes& rein = res.m_Rein[p];
        rein.m_dAsNeed[0] = AreaFirst(result);
        rein.m_dAsNeed[1] = AreaSecond(result);
        rein.m_dAsv = p == 1 ? 0.0 : Stirrups(result);
        const double rhoMin = winport::Atof(Numbers(result)[kRhoMin]);
        // The minimum is taken on the full b by h section: a ratio of 0.002 on 1000 by 500 mm
        // gives 1000 mm².
        const double asMin = rhoMin * (static_cast<double>(Height(data)) * Width(data));
        // A moment of exactly zero counts as positive, so face 1 gets the minimum. The other face
        // keeps the area the design returned.
        const int tension = DesignMoment(data) < 0 ? 0 : 1;
        if (rein.m_dAsNeed[tension] < asMin) rein.m_dAsNeed[tension] = asMin;
        rein.m_dKsi = winport::Atof(Numbers(result)[kKsi]);
        // Mid-span was designed with zero shear, so its verdict is fixed at 1 here, just as its
        // stirrups are fixed at 0 above.
        rein.m_bShearOK = p == 1 ? 1 : ShearFlag(result);
    }
    return all;
}

int CMTRCSpan::CalAs(CZhuJMData& data, const double cover[2][2], CMTRCSpanRes& res,
                     const caissonrebar::ISectionDriver* driver) {
    using namespace caissonrebar::columnfields;
    const caissonrebar::ISectionDriver& run = caissonrebar::DriverOrReal(driver);
    CalcMode(data) = 0;
    int all = 1;
    for (int p = 0; p < 3; ++p) {
        DesignAxial(data) = static_cast<float>(res.m_N.m_dValue);
        DesignMoment(data) = static_cast<float>(res.m_M[p].m_dValue);
        // These two force fields are cleared so that values left in the caller's data do not enter
        // the design.
        ForceThird(data) = 0.0f;
        ForceFifth(data) = 0.0f;
        DesignShear(data) = PositionShear(res, p);
        BarEdge(data, 0) = static_cast<float>(cover[0][0]);
        BarEdge(data, 1) = static_cast<float>(cover[0][1]);
        CZhuJMResult result;
        result.AttachData(&data);
        if (run.DesignColumn(data, result) != 1) all = 0;
        CMTReinRes& rein = res.m_Rein[p];
        // The areas are crossed compared with the beam. Edge 0 of a column is asXia and received
        // the face 0 cover, so face 0 takes AsReqXia, which AreaSecond returns. No minimum is
        // applied in this overload, and m_dKsi keeps its earlier value.
        rein.m_dAsNeed[1] = AreaFirst(result);
        rein.m_dAsNeed[0] = AreaSecond(result);
        rein.m_dAsv = p == 1 ? 0.0 : Stirrups(result);
        rein.m_bShearOK = p == 1 ? 1 : ShearFlag(result);
    }
    return all;
}

namespace {

// What the section's crack check found at one position, judged against the
// allowed width.
template <class Result, class Data>
void TakeCrack(CMTCrackRes& crack, Result& result, Data& data, double allowedWidth) {
    using namespace caissonrebar::beamfields;
    using namespace caissonrebar::columnfields;
    // Both field namespaces are open here; the type of the result or data selects the accessor.
    crack.m_dAte = Ate(result);
    crack.m_dRouTe = RhoTe(result);
    crack.m_dSigmaS = SigmaS(result);
    crack.m_dWmax = Wmax(result);
    // A width equal to the limit passes: 0.2 against 0.2 gives 1.
    crack.m_bOK = crack.m_dWmax <= allowedWidth ? 1 : 0;
    crack.m_dAlpha3 = Alpha3(data);
}

}  // namespace

int CMTRCSpan::CalCrack(CLiangJMData& data, const double cover[2][2], double allowedWidth, CMTRCSpanRes& res,
                        int keepSign, const caissonrebar::ISectionDriver* driver) const {
    using namespace caissonrebar::beamfields;
    const caissonrebar::ISectionDriver& run = caissonrebar::DriverOrReal(driver);
    CalcMode(data) = 1;
    const int kind = m_Comb.m_nKind;
    const int row = CrackRow(kind);
    const double sign = keepSign ? 1.0 : -1.0;
    for (int p = 0; p < 3; ++p) {
        // Kind 1 works on elements 0 to 2, other kinds on 6 to 8. The record is input and output
        // at once: its bars are read before the check and its crack values are written after it.
        CMTCrackRes& crack = res.m_Crack[3 * row + p];
        const CMTNeiLi_M& moment = res.m_M[p];
        const double* covers = CoverRow(cover, p);
        // Covers and moment signs have to turn together, as this mirrors the section. With
        // keepSign 0, covers 50 and 40 and a moment of -120 are sent as 40 and 50 with +120.
        BarEdge(data, 0) = keepSign ? covers[0] : covers[1];
        BarEdge(data, 1) = keepSign ? covers[1] : covers[0];
        CLiangJMResult result;
        result.AttachData(&data);
        // The bars must be in the result before the driver runs, since the crack check reads them
        // from there.
        GiveBars(result, crack, &ChosenBars);
        const double ms = ServiceValue(moment, kind);
        ServiceMoment(data) = static_cast<float>(sign * ms);
        DesignMoment(data) = static_cast<float>(sign * moment.m_dValue);
        run.CrackBeam(data, result);
        crack.m_dN = 0.0;
        // The stored moment keeps its own sign even when the negated one was sent.
        crack.m_dM = ms;
        TakeCrack(crack, result, data, allowedWidth);
    }
    return 1;
}

int CMTRCSpan::CalCrack(CZhuJMData& data, const double cover[2][2], double allowedWidth, CMTRCSpanRes& res,
                        const caissonrebar::ISectionDriver* driver) const {
    using namespace caissonrebar::columnfields;
    const caissonrebar::ISectionDriver& run = caissonrebar::DriverOrReal(driver);
    CalcMode(data) = 1;
    const int kind = m_Comb.m_nKind;
    const int row = CrackRow(kind);
    for (int p = 0; p < 3; ++p) {
        CMTCrackRes& crack = res.m_Crack[3 * row + p];
        BarEdge(data, 0) = static_cast<float>(cover[0][0]);
        BarEdge(data, 1) = static_cast<float>(cover[0][1]);
        CZhuJMResult result;
        result.AttachData(&data);
        // The result carries its own copy of the face direction, which has to be set before the
        // check runs.
        CrackDirection(result) = FaceDirection(data);
        GiveBars(result, crack, &ChosenBars);
        ServiceAxial(data) = static_cast<float>(ServiceValue(res.m_N, kind));
        ServiceMoment(data) = static_cast<float>(ServiceValue(res.m_M[p], kind));
        ServiceSecond(data) = 0.0f;
        run.CrackColumn(data, result);
        // Both forces are read back from the section data, so the record holds them in single
        // precision.
        crack.m_dN = ServiceAxial(data);
        crack.m_dM = ServiceMoment(data);
        TakeCrack(crack, result, data, allowedWidth);
    }
    return 1;
}

void CMTRCSpan::GetN(const CGRQWGJResultOneZH& comb) {
    CMTNeiLi_N& n = m_Res.m_N;
    n.m_dValue = comb.GetSd_CZL(0);
    // The kind comes from the span's bending combination, not from the argument, so that the
    // column crack check later finds the value it looks up. Only the service values of that kind
    // are written; the others stay as they were.
    if (m_Comb.m_nKind == 1) {
        n.m_dServiceShort = comb.GetSd_SY(0, 0);
    } else {
        for (int i = 0; i < 3; ++i) n.m_dService[i] = comb.GetSd_SY(0, i);
    }
}

void CMTRCSpanRes::CopyReinResBase(const CMTReinRes rein[3]) {
    for (int p = 0; p < 3; ++p) m_Rein[p].CopyReinResBase(rein[p]);
}

int CMTRCSpanRes::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    m_N.SaveData(f);
    for (const CMTNeiLi_M& m : m_M) m.SaveData(f);
    for (const CMTNeiLi_V& v : m_V) v.SaveData(f);
    for (int p = 0; p < 3; ++p) {
        m_Rein[p].SaveData(f);
        // Crack records are written position by position, in the order 0, 3, 6, 1, 4, 7, 2, 5, 8.
        // LoadData follows the same order, so the two loops must change together.
        for (int r = 0; r < 3; ++r) m_Crack[p + 3 * r].SaveData(f);
    }
    return 1;
}

int CMTRCSpanRes::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    // Reading goes into a copy, and the first failure stops further reads, so the set is replaced
    // whole or not at all.
    CMTRCSpanRes read = *this;
    int ok = read.m_N.LoadData(f);
    for (CMTNeiLi_M& m : read.m_M) ok = ok && m.LoadData(f) == 1;
    for (CMTNeiLi_V& v : read.m_V) ok = ok && v.LoadData(f) == 1;
    for (int p = 0; p < 3 && ok; ++p) {
        ok = read.m_Rein[p].LoadData(f) == 1;
        for (int r = 0; r < 3 && ok; ++r) ok = read.m_Crack[p + 3 * r].LoadData(f) == 1;
    }
    if (!ok) return 0;
    *this = read;
    return 1;
}

int CMTRCSpan::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    f->Printf("%f\n", m_dL);
    m_Comb.SaveData(f);
    m_Res.SaveData(f);
    m_CombN.SaveData(f);
    return 1;
}

int CMTRCSpan::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 0;
    double length = m_dL;
    {
        // The watch covers the length line only; a non-finite number there rejects the block. If
        // no line comes, length keeps the current m_dL.
        calcframe::NonFiniteWatch nonFinite;
        if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%g", &length);
        if (!nonFinite.First().empty()) return 0;
    }
    // The parts are read in the order SaveData wrote them, and the members are assigned only after
    // all three have loaded.
    CGRQWGJResultOneZH comb = m_Comb;
    CMTRCSpanRes res = m_Res;
    CGRQWGJResultOneZH combN = m_CombN;
    if (comb.LoadData(f) != 1 || res.LoadData(f) != 1 || combN.LoadData(f) != 1) return 0;
    m_dL = length;
    m_Comb = std::move(comb);
    m_Res = std::move(res);
    m_CombN = std::move(combN);
    return 1;
}
