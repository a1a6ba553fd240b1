#pragma once
// The numbering of actions and combinations: action type, combination type,
// load type (what physical load an action is; the factor tables switch on
// it) and wharf type, with the display names of the first two.

#include <array>
#include <string>

#include "gravitychecks_export.h"

using MT_ACTION_TYPE = int;   // 0 permanent, 1 variable, 2 seismic, 3 accidental
using MT_ACTCOMB_TYPE = int;  // 0 persistent, 1 transient, 2 seismic, 3 accidental
using MT_LOAD_TYPE = int;     // 0 to 29, see mtload
using MATOU_TYPE = int;       // 0 quay wall, nonzero pier

// "永久作用", "可变作用", "地震作用", "偶然作用".
extern const std::array<std::string, 4> G_strActionType;
// "持久组合", "短暂组合", "地震组合", "偶然组合".
GRAVITYCHECKS_EXPORT extern const std::array<std::string, 4> G_strActCombType;

namespace mtaction {
inline constexpr int kPermanent = 0;
inline constexpr int kVariable = 1;
inline constexpr int kSeismic = 2;
inline constexpr int kAccidental = 3;
}  // namespace mtaction

namespace mtcomb {
inline constexpr int kPersistent = 0;
inline constexpr int kTransient = 1;
inline constexpr int kSeismic = 2;
inline constexpr int kAccidental = 3;
}  // namespace mtcomb

// Load types. Numbers 4, 6, 7, 16, 18, 19, 22, 27 and 28 have factors in the
// code tables but no load of the system carries them.
namespace mtload {
inline constexpr int kSelfWeight = 0;             // 结构及填料自重
inline constexpr int kTopFillWeight = 1;          // 结构上部填料自重
inline constexpr int kEarthPressure = 2;          // 填料土压力, 施工期填料土压力
inline constexpr int kSeismicEarthPressure = 3;   // 填料地震土压力
inline constexpr int kResidualWater = 5;          // 剩余水压力
inline constexpr int kUserLoadEarth = 8;          // earth pressure of a user or construction load
inline constexpr int kStorageEarth = 9;           // 堆货%d土压力
inline constexpr int kRearRailEarth = 10;         // 起重机后轨土压力
inline constexpr int kUserLoadSeismicEarth = 11;  // seismic earth pressure of a user load
inline constexpr int kStorageSeismicEarth = 12;   // 堆货%d地震土压力
inline constexpr int kRearRailSeismicEarth = 13;  // 起重机后轨地震土压力
inline constexpr int kStorage = 14;               // 堆货荷载%d
inline constexpr int kCraneWheel = 15;            // 起重机前轨轮压, 起重机后轨轮压
inline constexpr int kMooring = 17;               // 系缆力
inline constexpr int kWaveForce = 20;             // 波浪力
inline constexpr int kWaveUplift = 21;            // 浮托力
inline constexpr int kSeismicH = 23;              // 结构水平地震惯性力
inline constexpr int kSeismicV = 24;              // 结构竖向地震惯性力
inline constexpr int kFillSeismicH = 25;          // 结构上填料水平地震惯性力
inline constexpr int kFillSeismicV = 26;          // 结构上填料竖向地震惯性力
inline constexpr int kUserLoad = 29;              // 自定义分布荷载%d, 自定义集中荷载%d; γ editable
}  // namespace mtload

// The name at `index` of an option list, "" outside it (stored indices come
// from files).
template <class List>
const std::string& OptionName(const List& names, int index) {
    static const std::string none;
    return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                        : none;
}
