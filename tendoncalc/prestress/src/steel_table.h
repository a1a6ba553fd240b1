#pragma once
// The prestressing steels of JTS 151-2011 by kind (nSteelKind): modulus,
// fptk and fpy by grade index, and fpyc. N/mm².

#include <array>
#include <span>

namespace tendoncalc::detail {

struct SteelKind {
    double Ep;
    std::span<const double> fptk;  // by grade index
    std::span<const double> fpy;   // by grade index
    double fpyc;
};

inline constexpr double kStrandFptk[] = {1470, 1570, 1670, 1720, 1770, 1820, 1860, 1960};
inline constexpr double kStrandFpy[] = {1040, 1110, 1180, 1220, 1250, 1290, 1320, 1380};
inline constexpr double kWireFptk[] = {1470, 1570, 1670, 1770, 1860};
inline constexpr double kWireFpy[] = {1040, 1110, 1180, 1250, 1320};
inline constexpr double kBarFptk[] = {1080, 1230, 1420, 1570};
inline constexpr double kBarFpy[] = {760, 870, 1005, 1110};
inline constexpr double kThreadedFptk[] = {980, 1030, 1080, 1230};
inline constexpr double kThreadedFpy[] = {650, 685, 720, 820};
inline constexpr double kColdDrawnFptk[] = {500};
inline constexpr double kColdDrawnFpy[] = {420};

inline constexpr std::array<SteelKind, 5> kSteelKinds = {{
    {1.95e5, kStrandFptk, kStrandFpy, 390},      // strand
    {2.05e5, kWireFptk, kWireFpy, 410},          // stress-relieved wire
    {2.0e5, kBarFptk, kBarFpy, 400},             // steel bar
    {2.0e5, kThreadedFptk, kThreadedFpy, 400},   // threaded bar
    {1.8e5, kColdDrawnFptk, kColdDrawnFpy, 360}, // cold-drawn HRB400
}};

// The kind's record, or null outside 0..4.
inline const SteelKind* FindSteelKind(int kind) {
    return kind >= 0 && kind < static_cast<int>(kSteelKinds.size()) ? &kSteelKinds[kind] : nullptr;
}

// The row of the kind's grade list a grade index selects: the index itself,
// except for a kind of one grade, which takes it whatever the index.
// -1 when the index lies outside the list.
inline int SteelGradeRow(const SteelKind& kind, int grade) {
    const int count = static_cast<int>(kind.fptk.size());
    if (count == 1) return 0;
    return grade >= 0 && grade < count ? grade : -1;
}

}  // namespace tendoncalc::detail
