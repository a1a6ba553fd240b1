#pragma once
// What the column rule classes of both editions share inside the library:
// the fall-back calculation length and the descriptions of their named
// results.

namespace coderules {

// A calculation length of 0 or below is reported and designed as 3 m, the
// column data's default (mm).
inline constexpr float kColumnFallbackLength = 3000.0f;
inline constexpr const char* kColumnLengthError = "柱计算长度错误 !";

// Descriptions of the "Zhu.Wan." results of the one-way cases.
inline constexpr const char* kLaYaTypeDescription = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
inline constexpr const char* kLaYaTypeRtfDescription = "拉压类型大小偏心";
inline constexpr const char* kAsOneWayDescription = "单向对称配筋面积";
inline constexpr const char* kAsAxialDescription = "轴心受力全截面配筋面积";

}  // namespace coderules
