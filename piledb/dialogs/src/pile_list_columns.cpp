// The pile list's columns by kind and the texts of one row.

#include <winport/format.h>

#include "shaftcatalog/pile_dialogs.h"

namespace shaftcatalog {

// Supplies the list's columns, title and row texts for the two pile kinds: kind 0 selects the
// large pile set and any other value the PHC set. A title and its text are linked by position
// alone, so a column added, moved or removed in one place needs the same change in the other.
const std::vector<PileListColumn>& PileListColumnsOf(int kind) {
    // Built once and returned by reference, so callers may keep the reference.
    static const std::vector<PileListColumn> large = {
        {"管桩\r\n型号", 91},         {"外径(mm)", 70},           {"内径(mm)", 70},
        {"截面积(m2)", 81},           {"单位长度重量(kN/m)", 136}, {"截面惯性矩(m4)", 109},
        {"预留孔数", 66},             {"预留孔直径(mm)", 107},     {"钢绞线股数", 82},
        {"单股钢绞线直径(mm)", 140},  {"钢绞线抗拉强度标准值(MPa)", 180}, {"混凝土有效预压应力(MPa)", 170}};
    static const std::vector<PileListColumn> phc = {
        {"管桩型号", 91},     {"外径(mm)", 75},     {"型号", 42},
        {"壁厚(mm)", 69},     {"主筋直径(mm)", 98}, {"主筋数量(根)", 98},
        {"主筋中心位置圆直径(mm)", 158}, {"混凝土有效预压应力(MPa)", 167}, {"单位质量(t/m)", 100},
        {"截面配筋率(%)", 104}};
    return kind == 0 ? large : phc;
}

const char* PileListTitleOf(int kind) { return kind == 0 ? "大管桩规格表" : "PHC管桩规格表"; }

std::vector<std::string> PileListTexts(const CPileRecord& record) {
    const CPileSpecification& s = record.typeRow;
    auto real = [](double value) { return winport::Format("%.2f", value); };
    // Area and inertia are in m² and m⁴ and need four decimals: an inertia of 0.0123 would read
    // 0.01 with two.
    if (s.kind == 0)
        return {s.type,
                real(s.outerD),
                real(s.innerD),
                winport::Format("%.4f", s.area),
                real(s.mass),
                winport::Format("%.4f", s.inertia),
                winport::Format("%d", s.holeNum),
                real(s.holeD),
                winport::Format("%d", s.steelNum),
                real(s.steelD),
                real(s.fptk),
                real(s.sigmaPc)};
    // Ten texts for the ten PHC titles. The field mass appears here under t/m with three decimals,
    // but under kN/m with two for kind 0.
    return {s.type,
            real(s.outerD),
            s.model,
            real(s.thickness),
            real(s.steelD),
            winport::Format("%d", s.steelNum),
            real(s.steelDp),
            real(s.sigmaPc),
            winport::Format("%.3f", s.mass),
            real(s.roul)};
}

}  // namespace shaftcatalog
