/*
 * Stores the scalar results of a flexure design under fixed "Wan." keys and builds the line that
 * compares ξ with ξb. Each function works from its arguments alone and keeps nothing between
 * calls. The comparison lines carry document markup, with the colour mark added only when ξ
 * exceeds its limit.
 */
#include <coderules/flexure_vars.h>

#include <cmath>

#include <calcframe/typed_format.h>

#include <coderules/rule_common.h>

namespace coderules {

void SetFlexureFlag(CVarStore& store, std::string_view key, int value) {
    struct Label {
        const char* key;
        const char* label;
    };
    static const Label labels[] = {
        {"Wan.bDanJin", "是否按单筋计算 1-是 2-否(按双筋计算)"},
        {"Wan.bChaoJinYa", "受压侧是否超配筋,1-超,0-不超"},
        {"Wan.bGouZaoYa", "压筋是否构造配筋,1-是,0-不是"},
        {"Wan.bChaoJM", "是否超截面,1-超,0-不超"},
        {"Wan.bChaoJinLa", "受拉侧是否超配筋,1-超,0-不超"},
        {"Wan.bChaoJin", "是否超配筋,1-超,0-不超"},
        {"Wan.bGouZaoLa", "拉筋是否构造配筋,1-是,0-不是"},
    };
    // The match is by text; a key without a row in the table stores nothing and reports nothing,
    // so a new flag needs its row first.
    for (const auto& l : labels)
        if (l.key == key) store.SetVar(key, l.label, "%d", value);
}

void SetFlexureValues(CVarStore& store, float ksi, float ksib, float depth, float rouMin,
                      float rouMinYa, float rouMax) {
    store.SetVar("Wan.Ksai", "相对受压区高度ξ", "%.3f", ksi);
    store.SetVar("Wan.Ksaib", "相对界限受压区高度ξb", "%.3f", ksib);
    store.SetVar("Wan.h0", "截面有效高度(mm)", "%.0f", depth);
    // ξ = 0.25 with a depth of 460 stores 115.
    store.SetVar("Wan.x", "受压区高度(mm)", "%.0f", ksi * depth);
    store.SetVar("Wan.rou_min", "受拉钢筋最小配筋率", "%.4f", rouMin);
    store.SetVar("Wan.rou_min_ya", "受压钢筋最小配筋率", "%.4f", rouMinYa);
    store.SetVar("Wan.rou_max", "最大配筋率", "%.4f", rouMax);
}

std::string KsaiSingleText(float ksi, float ksib, float epsArg, bool capped) {
    // The excess test comes first, so a capped design prints "=" only while ξ stays within epsArg
    // of ξb.
    if (ksi > ksib + epsArg)
        return calcframe::FormatTyped(std::string(kFullSpace) + kColourMark + "ξ=x/h`0~" +
                                          kColourMark + "=%.3f > ξ`b~" + kColourMark + "=%.3f " +
                                          kColourMark + "超筋~",
                                      ksi, ksib);
    if (capped) return calcframe::FormatTyped("ξ=x/h`0~=%.3f = ξ`b~=%.3f", ksi, ksib);
    return calcframe::FormatTyped("ξ=x/h`0~=%.3f < ξ`b~=%.3f", ksi, ksib);
}

std::string KsaiDoubleText(float ksi, float ksib) {
    if (ksi > ksib + kKsiTolerance)
        return calcframe::FormatTyped(
            std::string(kFullSpace) + kColourMark + "ξ=x/h`0~=%.3f > ξ`b~=%.3f 超筋~", ksi, ksib);
    // With ξb = 0.518, a ξ of 0.518005 still prints "=", while 0.51802 takes the failure text
    // above.
    if (std::fabs(ksi - ksib) < kKsiTolerance)
        return calcframe::FormatTyped("ξ=x/h`0~=%.3f = ξ`b~=%.3f", ksi, ksib);
    return calcframe::FormatTyped("ξ=x/h`0~=%.3f < ξ`b~=%.3f", ksi, ksib);
}

}  // namespace coderules
