/*
 * Supplies the input tables with long prompt texts, steel grade names and the label of a row. Each
 * prompt is built on its first call and handed out by reference from then on, so cells can be
 * refilled often without composing the text again. The two αct prompts join their own rows to one
 * shared table head. The grade names come back as spans over constant arrays, so callers neither
 * copy nor own them.
 */
#include "table_prompts.h"

#include <calcframe/easy_table.h>

namespace tendoncalc::tables {

// A missing cell gives an empty string, which matches no real label. This lets a table recognise a
// row by its text when its number shifts with the rows shown above it.
std::string LabelOf(const CEasyTableWnd& t, int row) {
    const CETCell* cell = t.GetCell(row, 1);
    return cell ? cell->Text() : std::string();
}

namespace {
// Head of the αct tables: steel kind, then the zones of fresh-water and
// sea-water ports.
constexpr const char* kAlphaCtHead =
    "┌──────────┬──────────────┬───────────────────┐\n"
    "│          │    淡水港    │       海水港      │\n"
    "│ 钢筋种类 ├────┬────┬────┼────┬────┬────┬────┤\n"
    "│          │水上│水位│水下│大气│浪溅│水位│水下│\n"
    "│          │ 区 │变动│ 区 │ 区 │ 区 │变动│ 区 │\n"
    "│          │    │ 区 │    │    │    │ 区 │    │\n";
}  // namespace

// The static is initialised once, even with several threads, and lives until the program ends, so
// the returned reference stays valid. The rows below the head must keep its column widths, 10 for
// the steel and 4 for each zone, with a Chinese character counting as two; otherwise the vertical
// lines no longer meet.
const std::string& AlphaCtPrompt2011() {
    static const std::string text = std::string("  依据规范表3.3.4取值。\n") + kAlphaCtHead +
                                    "├──────────┼────┼────┼────┼────┼────┼────┼────┤\n"
                                    "│冷拉HRB400│0.5 │0.5 │0.8 │0.5 │0.3 │0.5 │0.8 │\n"
                                    "│   钢筋   │    │    │    │    │    │    │    │\n"
                                    "├──────────┼────┼────┼────┼────┼────┼────┼────┤\n"
                                    "│钢丝、钢绞│0.3 │0.3 │0.5 │0.3 │ -- │0.3 │0.5 │\n"
                                    "│线、螺纹钢│    │    │    │    │    │    │    │\n"
                                    "│    筋    │    │    │    │    │    │    │    │\n"
                                    "└──────────┴────┴────┴────┴────┴────┴────┴────┘\n";
    return text;
}

// Shares the head with the 2011 prompt, so a change to the zones there affects both editions. The
// opening line ties the values to crack grade B; the input table offers this prompt when
// nCrackGrade is 1.
const std::string& AlphaCtPrompt1998() {
    static const std::string text =
        std::string("  裂缝控制等级为B级的构件验算抗裂时使用,按规范表3.3.2取值。\n") + kAlphaCtHead +
        "├──────────┼────┼────┼────┼────┼────┼────┼────┤\n"
        "│冷拉Ⅱ、Ⅲ│0.5 │0.8 │ 1  │0.5 │0.3 │0.5 │1.0 │\n"
        "│、Ⅳ级钢筋│    │    │    │    │    │    │    │\n"
        "├──────────┼────┼────┼────┼────┼────┼────┼────┤\n"
        "│碳素钢丝、│0.3 │0.5 │0.8 │0.3 │ -- │0.3 │0.5 │\n"
        "│钢绞线、热│    │    │    │    │    │    │    │\n"
        "│处理钢筋、│    │    │    │    │    │    │    │\n"
        "│冷轧带肋钢│    │    │    │    │    │    │    │\n"
        "│    筋    │    │    │    │    │    │    │    │\n"
        "└──────────┴────┴────┴────┴────┴────┴────┴────┘\n";
    return text;
}

// One literal drawn by hand, with column widths of 20, 9 and 8. Any edited value needs its padding
// adjusted so that each line keeps the same width.
const std::string& SigconPrompt2011() {
    static const std::string text =
        "依据规范表6.1.2\n"
        "                   张拉控制应力值\n"
        "┌────────────────────┬──────────────────┐\n"
        "│                    │     张拉方法     │\n"
        "│        钢种        ├─────────┬────────┤\n"
        "│                    │  先张法 │ 后张法 │\n"
        "├────────────────────┼─────────┼────────┤\n"
        "│消除应力钢丝、钢绞线│0.75fptk │0.75fptk│\n"
        "├────────────────────┼─────────┼────────┤\n"
        "│   钢棒、螺纹钢筋   │0.70fptk │0.65fptk│\n"
        "├────────────────────┼─────────┼────────┤\n"
        "│    冷拉热轧钢筋    │0.90fpyk │   —    │\n"
        "└────────────────────┴─────────┴────────┘\n"
        "注：消除应力钢丝、钢绞线、钢棒、螺纹钢筋的张拉控制应\n"
        "    力不应小于0.4 fptk。冷拉热轧钢筋的张拉控制应力不\n"
        "    宜小于0.5 fpyk 。\n";
    return text;
}

// The left column is split in two for some anchorages and merged for others, so the corner
// characters change from line to line; a new row must use the joints that fit both its neighbours.
const std::string& AnchorSlipPrompt2011() {
    static const std::string text =
        "依据规范表6.2.2：\n"
        "┌──────────────────────────────────┬──────┐\n"
        "│            锚 具 种 类           │a(mm) │\n"
        "├────────────────┬─────────────────┼──────┤\n"
        "│带螺帽的锚具(包 │螺帽缝隙         │  1   │\n"
        "│括钢丝束的锥形螺├─────────────────┼──────┤\n"
        "│杆锚具、筒式锚具│每块后加垫板的缝隙│  1   │\n"
        "│等)             │                 │      │\n"
        "├────────────────┴─────────────────┼──────┤\n"
        "│钢丝束的镦头锚具                  │  1   │\n"
        "├──────────────────────────────────┼──────┤\n"
        "│钢丝束的钢制锥形锚具              │  5   │\n"
        "├────────────────┬─────────────────┼──────┤\n"
        "│夹片式锚具      │有顶压时         │  5   │\n"
        "│                ├─────────────────┼──────┤\n"
        "│                │无顶压时         │ 6～8 │\n"
        "├────────────────┴─────────────────┼──────┤\n"
        "│单根螺纹钢筋的锥形锚夹具          │  5   │\n"
        "└──────────────────────────────────┴──────┘\n"
        "注：表中a 值也可以根据实测数据确定。\n";
    return text;
}

}  // namespace tendoncalc::tables

namespace tendoncalc::tables {

namespace {
// A position in these arrays is the stored grade index, so inserting or reordering entries would
// change the meaning of saved data.
const char* const kStrandGrades[] = {"1470", "1570", "1670", "1720", "1770", "1820", "1860", "1960"};
const char* const kWireGrades[] = {"1470", "1570", "1670", "1770", "1860"};
// These are surface sorts, not strengths. The diameter cell of steel kind 2 branches on the same
// index: 1 selects the spiral-groove bar here and the picks 7.1, 9, 10.7 and 12.6 there.
const char* const kBarSorts[] = {"光圆", "螺旋槽", "螺旋肋", "带肋"};
const char* const kThreadedGrades[] = {"PSB785", "PSB830", "PSB930", "PSB1080"};
}  // namespace

// The span takes its length from the array, so a new entry needs no separate count. Kind 4 and
// unknown kinds share the empty result, which callers must test before indexing.
std::span<const char* const> SteelGradeTexts2011(int kind) {
    switch (kind) {
    case 0: return kStrandGrades;
    case 1: return kWireGrades;
    case 2: return kBarSorts;
    case 3: return kThreadedGrades;
    default: return {};
    }
}

}  // namespace tendoncalc::tables
