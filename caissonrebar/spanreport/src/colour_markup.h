#pragma once
// Colour markup of the report writer around a value or text: 0x01, the
// colour number ("02" a check that holds, "06" one that fails), the text,
// "~".

namespace caissonrebar {

inline constexpr const char* kPassText = "\x01" "02%s~";
inline constexpr const char* kFailText = "\x01" "06%s~";
inline constexpr const char* kPassValue = "\x01" "02%.3f~";
inline constexpr const char* kFailValue = "\x01" "06%.3f~";

}  // namespace caissonrebar
