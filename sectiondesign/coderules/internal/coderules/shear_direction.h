#pragma once
// The direction of a column's shear design, from the direction word both
// editions pass ("X向", "Y向", else the whole section of a circle), and the
// result keys and texts that follow it.

#include <string_view>

namespace coderules {

enum class ShearDirection { kX, kY, kWhole };

inline ShearDirection ShearDirectionOf(const char* dir) {
    const std::string_view word = dir ? dir : "";
    if (word == "X向") return ShearDirection::kX;
    if (word == "Y向") return ShearDirection::kY;
    return ShearDirection::kWhole;
}

// One of three texts by direction.
inline const char* ByDirection(ShearDirection d, const char* x, const char* y, const char* whole) {
    return d == ShearDirection::kX ? x : d == ShearDirection::kY ? y : whole;
}

inline const char* StirrupAreaKey(ShearDirection d) {
    return ByDirection(d, "Zhu.Jian.RTF.Avx", "Zhu.Jian.RTF.Avy", "Zhu.Jian.RTF.Av");
}
inline const char* StirrupAreaDescription(ShearDirection d) {
    return ByDirection(d, "X向箍筋面积计算", "Y向箍筋面积计算", "圆箍筋面积计算");
}
inline const char* SectionSizeKey(ShearDirection d) {
    return ByDirection(d, "Zhu.Jian.RTF.JieMian_X", "Zhu.Jian.RTF.JieMian_Y", "Zhu.Jian.RTF.JieMian_O");
}
inline const char* StirrupMinimumKey(ShearDirection d) {
    return ByDirection(d, "Zhu.Jian.bGouZao_X", "Zhu.Jian.bGouZao_Y", "Zhu.Jian.bGouZao_O");
}
// The shear symbol of the section-size texts.
inline const char* ShearSymbol(ShearDirection d) { return ByDirection(d, "V`x~", "V`y~", "V`c~"); }

}  // namespace coderules
