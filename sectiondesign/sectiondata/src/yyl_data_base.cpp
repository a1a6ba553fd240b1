/*
 * Looks up strengths, areas and diameters of prestressing steel in fixed tables, and stores the
 * prestress settings as text records. The steel kind selects a table and the class a row in it, so
 * both have to be set before a lookup; a class out of range moves to the nearest row, while an
 * unknown kind leaves the caller's output as it was. Saving and loading walk the same lines in the
 * same order, and the version number read first decides whether loading goes on and which layout
 * one of the lines has.
 */
#include "sectiondesign/yyl_data.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>

#include "sectiondesign/detail/record_reader.h"

namespace {

using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;

// Written by SaveData and the newest version LoadData accepts. A change to the line layout needs a
// higher number and a branch in LoadData that still reads the older layout.
constexpr int kBaseVersion = 2;

struct SteelClass {
    float fyk;  // fptk
    float fy;
};

// The compressive strength and the modulus are held once per kind because they do not vary with
// the class. The span only views its array, which has static storage here.
struct SteelKindTable {
    std::span<const SteelClass> classes;
    float fy1;
    float Es;
};

// Row order is the class number: class 6 gives 1860 and 1320. The diameter lists in Get_Rein_D_GJX
// follow the same order.
constexpr SteelClass kStrandClasses[] = {{1470, 1040}, {1570, 1110}, {1670, 1180}, {1720, 1220},
                                         {1770, 1250}, {1820, 1290}, {1860, 1320}, {1960, 1380}};
constexpr SteelClass kWireClasses[] = {{1470, 1040}, {1570, 1110}, {1670, 1180}, {1770, 1250}, {1860, 1320}};
constexpr SteelClass kSteelBarClasses[] = {{1080, 760}, {1230, 870}, {1420, 1005}, {1570, 1110}};
constexpr SteelClass kThreadedBarClasses[] = {{980, 650}, {1030, 685}, {1080, 720}, {1230, 820}};
constexpr SteelClass kColdDrawnClasses[] = {{500, 420}};

// Indexed directly by m_nSteelKind, so a row inserted in the middle would shift the kinds after
// it.
const SteelKindTable kSteelKinds[] = {
    {kStrandClasses, 390, 195000},
    {kWireClasses, 410, 205000},
    {kSteelBarClasses, 400, 200000},
    {kThreadedBarClasses, 400, 200000},
    {kColdDrawnClasses, 360, 180000},
};

// Nominal strand areas by diameter.
constexpr double kStrandD[] = {5.0, 5.8, 6.2, 6.5, 8.0, 8.6, 8.74, 9.5, 10.0,
                               10.8, 11.1, 12.0, 12.7, 12.9, 15.2, 15.7, 17.8, 18.0};
constexpr double kStrandArea[] = {9.82, 13.2, 19.8, 21.2, 25.1, 37.7, 38.6, 54.8, 39.3,
                                  58.9, 74.2, 56.5, 98.7, 84.8, 140, 150, 191, 223};
// The diameter and area tables are parallel: an index found in one is used in the other.
static_assert(std::size(kStrandD) == std::size(kStrandArea));
constexpr double kStrandTol = 0.00001;

// The class index within the list of `count` classes (the nearest end).
int ClassIndex(int steelClass, std::size_t count) {
    // With five wire classes, class 9 becomes 4 and class -1 becomes 0. The count must be at least
    // 1, or the upper bound would fall below the lower one.
    return std::clamp(steelClass, 0, static_cast<int>(count) - 1);
}

void SortUnique(std::vector<double>& list) {
    // std::unique drops only neighbouring equals, so the sort has to come first.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace

// Sets four values and leaves the record's other fields, such as n, alone. With an unknown kind
// nothing is written, so the caller's earlier values stand.
void CYYLDataBase::Get_Rein_Prop(Rein_Prop& prop) const {
    if (m_nSteelKind < 0 || m_nSteelKind >= static_cast<int>(std::size(kSteelKinds))) return;
    const SteelKindTable& kind = kSteelKinds[m_nSteelKind];
    const SteelClass& c = kind.classes[ClassIndex(m_nClass, kind.classes.size())];
    prop.fyk = c.fyk;
    prop.fy = c.fy;
    prop.fy1 = kind.fy1;
    prop.Es = kind.Es;
}

double CYYLDataBase::Get_YYLGJ_Ap(double d) const {
    // Other kinds are treated as a solid round bar: d = 5 gives about 19.63.
    if (m_nSteelKind != kStrand) return std::numbers::pi * d * d / 4.0;
    constexpr std::size_t n = std::size(kStrandD);
    // Diameters outside the table take the area of the nearest end.
    if (d < kStrandD[0] + kStrandTol) return kStrandArea[0];
    if (d > kStrandD[n - 1] - kStrandTol) return kStrandArea[n - 1];
    // Between two table diameters the smaller one's area.
    for (std::size_t k = 0; k + 1 < n; ++k)
        if (d < kStrandD[k + 1] - kStrandTol) return kStrandArea[k];
    // Reached when none of the comparisons above held, as with a NaN diameter.
    return kStrandArea[n - 1];
}

// The strand and wire lists replace the contents, while the other kinds append to them. A caller
// who wants only the diameters of the current kind should pass an empty list.
void CYYLDataBase::Get_Rein_DAry(std::vector<double>& list) const {
    switch (m_nSteelKind) {
    case kStrand: Get_Rein_D_GJX(list); break;
    case kWire: Get_Rein_D_GS(list); break;
    case kSteelBar: Get_Rein_D_GB(list); break;
    case kThreadedBar: Get_Rein_D_LW(list); break;
    case kColdDrawn:
        list.insert(list.end(), {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50});
        break;
    default: break;
    }
}

void CYYLDataBase::Get_Rein_D_GJX(std::vector<double>& list) const {
    static const std::vector<double> kByClass[] = {
        {8, 8.6, 10, 10.8, 12, 12.9, 15.2},
        {5, 5.8, 6.2, 6.5, 8, 8.6, 8.74, 10, 10.8, 12, 12.9, 15.2},
        {8.74, 15.2},
        {5, 5.8, 6.2, 6.5, 8, 8.6, 9.5, 10, 10.8, 11.1, 12, 12.7, 12.9, 15.2, 17.8, 18},
        {15.7},
        {15.2},
        {5, 5.8, 6.2, 6.5, 8, 8.6, 8.74, 9.5, 10, 10.8, 11.1, 12, 12.7, 12.9, 15.2, 15.7, 17.8},
        {5, 5.8, 6.2, 6.5, 8, 8.6, 9.5, 10, 10.8, 11.1, 12.7, 12.9, 15.2},
    };
    // The assignment copies, so the sort works on the caller's list and the shared static one
    // stays as it is.
    list = kByClass[ClassIndex(m_nClass, std::size(kByClass))];
    SortUnique(list);
}

void CYYLDataBase::Get_Rein_D_GS(std::vector<double>& list) const {
    list = {4, 4.8, 5, 6, 6.25, 7, 8, 9, 10, 12};
    SortUnique(list);
}

void CYYLDataBase::Get_Rein_D_GB(std::vector<double>& list) const {
    list.insert(list.end(), {6, 7, 7.1, 8, 9, 10, 10.7, 11, 12, 12.6, 13, 14, 16});
}

void CYYLDataBase::Get_Rein_D_LW(std::vector<double>& list) const {
    list.insert(list.end(), {18, 25, 32, 40, 50});
}

// The base block: version; method, kind, class; anchorage deformation and
// distance; temperature difference; over-tensioning switch, factor,
// relaxation type; time-dependent loss switch, creep, shrinkage, σl5
// environment kind; crack-control grade, tensile limit coefficient,
// total-loss-given switch.
int CYYLDataBase::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Printf("%d\n", kBaseVersion);
    f->Printf("%d,%d,%d\n", m_nMethod, m_nSteelKind, m_nClass);
    f->Printf("%f,%f\n", m_dAnchorDeform, m_dAnchorDist);
    f->Printf("%f\n", m_dDeltaT);
    f->Printf("%d,%f,%d\n", m_bOverTension, m_dOverTensionFactor, m_nRelaxType);
    // %f writes six decimals, so a shrinkage value of 0.00034 is stored as 0.000340.
    f->Printf("%d,%f,%f,%d\n", m_bTimeLoss, m_dPhi, m_dEpsCs, m_nEnvKind);
    f->Printf("%d,%f,%d\n", m_nCrackGrade, m_dAlphaCt, m_bTotalLossGiven);
    return 1;
}

// An empty fault text means the version is accepted. The newer flag is kept apart from the text so
// that a version above the limit can be told from other faults.
bool CYYLDataBase::TakeVersion(const calcframe::TextFile& file, int version, int newest) {
    m_strLoadFault = sectiondesign::detail::VersionFaultText(file, version, 1, newest);
    m_bLoadNewer = version > newest;
    return m_strLoadFault.empty();
}

// Values are read straight into the members, with no scratch copy, so a return of 0 after the
// version check can leave some of them already replaced.
int CYYLDataBase::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    RecordReader r(f, kLineBuffer);
    int version = 0;
    r.Scan("%d", &version);
    // Without a complete first line the version would still be 0, so the load stops before judging
    // it.
    if (!r.Complete()) return 0;
    if (!TakeVersion(*f, version, kBaseVersion)) return 0;
    // The stored steel kind and strength ratio stand; a block whose lines
    // lack them (older files) takes cold-drawn HRB400 and 0.9.
    m_nSteelKind = kColdDrawn;
    m_dOverTensionFactor = 0.9;
    // The two defaults above must be set before these scans; set afterwards, they would overwrite
    // the stored values.
    r.Scan("%d,%d,%d", &m_nMethod, &m_nSteelKind, &m_nClass);
    r.Scan("%g,%g", &m_dAnchorDeform, &m_dAnchorDist);
    r.Scan("%g", &m_dDeltaT);
    r.Scan("%d,%g,%d", &m_bOverTension, &m_dOverTensionFactor, &m_nRelaxType);
    if (version < 2) {
        double dropped = 0;
        // Version 1 has one more value at the front of this line: from "5,1,2,0.0003,0" the 5 is
        // dropped and the switch becomes 1.
        r.Scan("%g,%d,%g,%g,%d", &dropped, &m_bTimeLoss, &m_dPhi, &m_dEpsCs, &m_nEnvKind);
    } else {
        r.Scan("%d,%g,%g,%d", &m_bTimeLoss, &m_dPhi, &m_dEpsCs, &m_nEnvKind);
    }
    r.Scan("%d,%g,%d", &m_nCrackGrade, &m_dAlphaCt, &m_bTotalLossGiven);
    return r.Complete() ? 1 : 0;
}
