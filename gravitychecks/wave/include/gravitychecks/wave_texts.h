#pragma once
// The wave states and the clause numbers of the port hydrology code that
// the wave-force rules and their report lines cite.

#include <array>
#include <string>

#include "gravitychecks_export.h"

// The wave state in front of a vertical wall.
enum MT_WAVE_STATE { MT_WAVE_STANDING = 0, MT_WAVE_FAR_BREAKING = 1, MT_WAVE_NEAR_BREAKING = 2 };

// "立波", "远破波", "近破波", in state order.
GRAVITYCHECKS_EXPORT extern const std::array<std::string, 3> G_strWaveState;

// The clause, formula and table numbers the reports cite, in the code's
// order ("8.1.4.2" twice; the code has no entries 8.1.4.1 (3) or
// 8.1.6.1 (3) to cite).
GRAVITYCHECKS_EXPORT extern const std::array<std::string, 50> G_strJTS145Clause;

// Positions in G_strJTS145Clause of the numbers the rules cite.
namespace jts145 {
inline constexpr int kCode = 0;           // "JTS145-2-2013"
inline constexpr int k8_1_1 = 1;
inline constexpr int k8_1_2 = 2;
inline constexpr int k8_1_2_1_1 = 4;      // "8.1.2.1 (1)"
inline constexpr int k8_1_2_1_2 = 5;
inline constexpr int k8_1_2_1_3 = 6;
inline constexpr int k8_1_2_2_1 = 8;
inline constexpr int k8_1_2_2_2 = 9;
inline constexpr int k8_1_3 = 10;
inline constexpr int k8_1_3_1_1 = 13;
inline constexpr int k8_1_3_1_2 = 14;
inline constexpr int k8_1_3_1_3 = 15;
inline constexpr int k8_1_3_1_4 = 16;
inline constexpr int k8_1_3_1_5 = 17;
inline constexpr int k8_1_3_2_1 = 19;
inline constexpr int k8_1_3_2_2 = 20;
inline constexpr int k8_1_3_2_3 = 21;
inline constexpr int k8_1_3_2_4 = 22;
inline constexpr int k8_1_4 = 23;
inline constexpr int k8_1_4_1_1 = 26;
inline constexpr int k8_1_4_1_2 = 27;
inline constexpr int k8_1_4_1_4 = 28;
inline constexpr int k8_1_4_1_5 = 29;
inline constexpr int k8_1_4_1_6 = 30;
inline constexpr int k8_1_4_2 = 31;
inline constexpr int k8_1_6 = 33;
inline constexpr int k8_1_6_1_1 = 35;
inline constexpr int k8_1_6_1_2 = 36;
inline constexpr int k8_1_6_1_4 = 37;
inline constexpr int k8_1_6_1_5 = 38;
inline constexpr int k8_1_6_3_1 = 40;
inline constexpr int k8_1_6_3_2 = 41;
inline constexpr int k8_1_9 = 43;
inline constexpr int k8_1_9_eq2 = 44;     // "8.1.9-2"
inline constexpr int k8_1_9_eq3 = 45;     // "8.1.9-3"
inline constexpr int k8_1_9_1_1 = 46;
inline constexpr int k8_1_9_1_2 = 47;
inline constexpr int k8_1_9_1_3 = 48;
}  // namespace jts145
