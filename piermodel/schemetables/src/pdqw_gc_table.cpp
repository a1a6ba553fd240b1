// The project table: rows, groups, tips and the values filled from tables.

#include "piermodel/pdqw_gc_table.h"

#include <array>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <ui/messages.h>

#include "piermodel/option_arrays.h"

namespace {

// Builds the project grid row by row from a CPDQWGongCheng and, after an edit, fills in the values
// that depend on the cell changed. Cells are bound to the project's own fields, so an edit has
// already landed there when AfterDataChange runs. Collapsed groups add no rows and row numbers
// shift with them, which is why AfterDataChange recognises a row by its caption. A caption changed
// in one method must therefore be changed in the other, leading spaces included.
constexpr const char* kCrane = "岸边起重机";
constexpr const char* const kGroupSigns[] = {"+", "-"};
constexpr const char* const kSafetyClasses[] = {"一级", "二级", "三级"};
constexpr std::array<double, 3> kImportance = {1.1, 1.0, 0.9};
// By intensity index; 7 and 8 degrees take their higher values.
constexpr std::array<double, 5> kAcceleration = {0.0, 0.05, 0.15, 0.3, 0.4};
// Characteristic period by design group (rows) and site class.
constexpr std::array<double, 15> kPeriod = {0.2,  0.25, 0.35, 0.45, 0.65, 0.25, 0.3, 0.4,
                                            0.55, 0.75, 0.3,  0.35, 0.45, 0.65, 0.9};
// Indexed by wind scale. The entry for scale 5 is 9.35, the middle of the 8.0 to 10.7 range that
// WindTip shows: (8.0 + 10.7) / 2.
constexpr std::array<double, 13> kWindSpeed = {0.1, 0.9, 2.4, 4.4, 6.7, 9.35, 12.3, 15.0, 19.0, 22.7, 26.5, 30.5, 32.6};

const char* const kImportanceTip =
    "依据规范表3.2.8-1\n"
    "┌────────┬────┬────┬────┐\n"
    "│安全等级│一级│二级│三级│\n"
    "├────────┼────┼────┼────┤\n"
    "│   γ0   │1.1 │1.0 │0.9 │\n"
    "└────────┴────┴────┴────┘\n"
    " 注: ①安全等级为一级的高桩码头结构，当安全有特殊要求时，γ0可适当提高；\n"
    "     ②自然条件复杂、维护有困难时，γ0可适当提高。\n";

const char* const kAccelerationTip =
    "依据《建筑抗震设计规范》GB 50011-2010\n"
    "┌──────────┬─────┬─────────┬─────────┬────┐\n"
    "│设防烈度  │  6  │    7    │    8    │ 9  │\n"
    "├──────────┼─────┼─────────┼─────────┼────┤\n"
    "│加速度值  │0.05g│0.1(0.15)g│0.2(0.3)g│0.4g│\n"
    "└──────────┴─────┴─────────┴─────────┴────┘\n";

std::string WindTip() {
    static const char* const kRanges[] = {"0.0～0.2",   "0.3～1.5",   "1.6～3.3",   "3.4~5.4",   "5.5～7.9",
                                          "8.0～10.7",  "10.8～13.8", "13.9～17.1", "17.2～20.7", "20.8～24.4",
                                          "24.5～28.4", "28.5～32.6", "> 32.6"};
    std::string tip = "风级划分表\n┌────┬──────────────┐\n│风级│风速(m/s)     │\n├────┼──────────────┤\n";
    // The bound 13 has to match the number of entries in kRanges, and kWindSpeed needs one speed
    // for each of these scales.
    for (int k = 0; k < 13; ++k) tip += calcframe::FormatTyped("│%4d│%-14s│\n", k, kRanges[k]);
    return tip + "└────┴──────────────┘\n";
}

// The pointers refer to the strings inside `options`, which must outlive them and stay unmodified;
// a temporary list would leave them dangling.
std::vector<const char*> Names(const auto& options) {
    std::vector<const char*> names;
    for (const std::string& s : options) names.push_back(s.c_str());
    return names;
}

// The name of a water level without its trailing "(m)".
std::string LevelName(const std::string& name) {
    // The length is tested first because size() - 3 would wrap round for a shorter name.
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "(m)") == 0 ? name.substr(0, name.size() - 3) : name;
}

}  // namespace

// Rebuilds the whole table, since the rows depend on the expanded groups and on the intensity
// chosen. The row count is zeroed before the null test, so a table without a project reports no
// rows.
int CPDQWGCTable::ReSetCellData() {
    m_nCountFlag = 0;
    ClearEasyTable();
    int positions[] = {0, 180, 300, -1};
    LieWid2LiePos(positions);
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pGC) return 0;
    CPDQWGongCheng& gc = *m_pGC;
    int row = 0;
    // Adds a group's caption row with its +/- cell and returns whether the group is expanded. The
    // caller adds the member rows only then, and `row` runs on across the groups.
    const auto group = [&](const std::string& caption, int* flag) {
        AddText(++row, 1, "%s", caption);
        AddCheck(row, 2, flag, kGroupSigns)->AddReact(4, 0, 0, 0);
        return *flag != 0;
    };
    const auto real = [&](const std::string& caption, double* value) {
        AddText(++row, 1, "%s", caption);
        return AddDouble(row, 2, value, "%.3f");
    };
    const auto choice = [&](const std::string& caption, int* value, const std::vector<const char*>& names) {
        AddText(++row, 1, "%s", caption);
        CETCell* cell = AddInt(row, 2, value, static_cast<int>(names.size()), names.data());
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };

    AddText(++row, 1, "%s", "工程名称");
    AddCString(row, 2, &gc.MingCheng);
    if (group("基本信息", &m_bBasic)) {
        choice("  码头结构安全等级", &gc.AnQuanDengJi, {std::begin(kSafetyClasses), std::end(kSafetyClasses)});
        CETCell* importance = real("  码头结构重要性系数", &gc.ZhongYaoXingXiShu);
        importance->SetLimit(0, 100000);
        importance->SetTiShi(kImportanceTip);
        real("  码头面高程(m)", &gc.MaTouMianGaoCheng);
        real("  码头前沿泥面高程(m)", &gc.QianYanNiMianGaoCheng);
    }
    if (group("水位(波浪)信息", &m_bWaterLevels)) {
        // Bounded by both lists, because each row needs a level from the project and a name from
        // G_strShuiWei.
        for (std::size_t i = 0; i < gc.ShuiWei.size() && i < pier::G_strShuiWei.size(); ++i) {
            CPDQWShuiWei& level = gc.ShuiWei[i];
            CETCell* cell = real("  " + pier::G_strShuiWei[i], &level.GaoCheng);
            // The index is carried in the button code: level 2 sends 20110428 + 2 = 20110430.
            cell->SetButton(1, kWaterLevelButton + static_cast<int>(i));
            const CPDQWBoLang& wave = level.BoLang;
            // The tip is formatted from the wave values of this moment, so after a wave edit it
            // shows the old ones until the table is rebuilt.
            cell->SetTiShi(calcframe::FormatTyped(
                "请点击右侧按钮定义波浪信息\n\n%s\n波浪重现期(年)：%d\n波高累积频率：  %.3f\n波高(m)：       %.3f\n"
                "周期：          %.3f\n波长(m)：       %.3f",
                LevelName(pier::G_strShuiWei[i]), wave.ChongXianQi, wave.LeiJiPinLv, wave.BoGao, wave.ZhouQi,
                wave.BoChang));
        }
    }
    if (group("水流信息", &m_bCurrent)) {
        real("  流向(度)", &gc.ShuiLiu.LiuXiang)->SetTiShi("与码头前沿线的顺时针夹角");
        real("  流速(m/s)", &gc.ShuiLiu.LiuSu);
    }
    if (group("地震信息", &m_bSeismic)) {
        CPDQWDiZhen& quake = gc.DiZhen;
        choice("  场地类别", &quake.ChangDiLeiBie, Names(pier::G_strCDLX));
        choice("  抗震设防烈度", &quake.SheFangLieDu, Names(pier::G_strDZSFLD));
        // Index 0 gets no acceleration row. Indexes 2 and 3 also offer a list, as the design table
        // gives two values for each of them.
        if (quake.SheFangLieDu > 0) {
            CETCell* acceleration = real("  设计基本地震加速度值(g)", &quake.JiaSuDu);
            acceleration->SetTiShi(kAccelerationTip);
            if (quake.SheFangLieDu == 2) acceleration->SetSelectList("0.1,0.15");
            if (quake.SheFangLieDu == 3) acceleration->SetSelectList("0.2,0.3");
        }
        choice("  设计地震分组", &quake.FenZu, Names(pier::G_strDZFZ));
        AddText(++row, 1, "%s", "  场地特征周期Tg(s)");
        // Plain text and not an edit cell: the period follows from site class and design group in
        // AfterDataChange.
        AddText(row, 2, "%.3f", quake.TeZhengZhouQi);
    }
    if (group("水信息", &m_bWater)) {
        CETCell* weight = real("  水重度(kN/m3)", &gc.Water.ZhongDu);
        weight->SetDisplayFactor(10);
        weight->SetLimit(0, 1000000);
        real("  设计水温(℃)", &gc.Water.WenDu);
    }
    if (group("风信息", &m_bWind)) {
        choice("  设计风级", &gc.Wind.FengJi, Names(pier::G_strFJ));
        real("  设计风速(m/s)", &gc.Wind.FengSu)->SetTiShi(WindTip());
    }
    if (group(calcframe::FormatTyped("%s信息", kCrane), &m_bCranes)) {
        const std::string tip = calcframe::FormatTyped("请点击右侧按钮定义%s信息", kCrane);
        for (int c = 0; c < 2; ++c) {
            double* value = &gc.MenJi[static_cast<std::size_t>(c)].GuiJu;
            CETCell* gauge = real(calcframe::FormatTyped("  %s%d轨距(m)", kCrane, c + 1), value);
            gauge->SetButton(1, c == 0 ? kCrane1Button : kCrane2Button);
            gauge->SetTiShi(tip);
        }
    }
    AddText(++row, 1, "%s", "工程概况");
    AddCString(row, 2, &gc.GaiKuang);
    m_nHangNum = row;
    Invalidate();
    return row;
}

// Runs after a cell has changed. Only the value column matters, and a caption not listed here
// changes nothing further.
void CPDQWGCTable::AfterDataChange(int row, int column) {
    if (column != 2 || !m_pGC) return;
    CPDQWGongCheng& gc = *m_pGC;
    const std::string caption = GetHangLieString(row, 1);
    CPDQWDiZhen& quake = gc.DiZhen;
    // Looks up a table entry but hands back `kept` for an index outside the table, so an unset
    // choice leaves the present value standing.
    const auto at = [](const auto& table, int index, double kept) {
        return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : kept;
    };
    if (caption == "  抗震设防烈度") {
        // Overwrites any acceleration entered before. Index 2 gives 0.15, after which 0.1 can
        // still be picked from the list; index 0 leaves the value alone.
        if (quake.SheFangLieDu > 0) quake.JiaSuDu = at(kAcceleration, quake.SheFangLieDu, quake.JiaSuDu);
    } else if (caption == "  设计地震分组" || caption == "  场地类别") {
        // The class is tested separately because `at` sees only the combined index, and a class of
        // 5 would slip into the next group's row. Class 2 with group 1 gives 2 + 5 * 1 = 7, so the
        // period is 0.4.
        if (quake.ChangDiLeiBie >= 0 && quake.ChangDiLeiBie < 5)
            quake.TeZhengZhouQi = at(kPeriod, quake.ChangDiLeiBie + 5 * quake.FenZu, quake.TeZhengZhouQi);
    } else if (caption == "  设计风级") {
        gc.Wind.FengSu = at(kWindSpeed, gc.Wind.FengJi, gc.Wind.FengSu);
    } else if (caption == "  码头结构安全等级") {
        gc.ZhongYaoXingXiShu = at(kImportance, gc.AnQuanDengJi, gc.ZhongYaoXingXiShu);
    } else if (caption == "  设计水温(℃)") {
        gc.Water.Calfv();
    }
}
