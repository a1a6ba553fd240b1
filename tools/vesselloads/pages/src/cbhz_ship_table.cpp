// The parameter table of one design ship.

#include <cfloat>
#include <string>

#include <ui/messages.h>
#include <winport/format.h>

#include "vesselloads/cbhz_pages.h"

namespace {

using vesselloads::CPDQW_CBHZ;
using vesselloads::CPDQWShip_Param;

constexpr ui::Colour kSectionColour = 0xFF9696;
constexpr ui::Colour kWhite = 0xFFFFFF;
// These values index ship.States, so they follow the order of the stored array: full, half,
// ballast, light. The rows are shown in a different order, set by stateOrder.
constexpr int kFull = 0;
constexpr int kHalf = 1;
constexpr int kBallast = 2;
constexpr int kLight = 3;

constexpr const char* kDisplacementButtonTip = "可直接交互或点击右侧按钮计算排水量";

// Shown as the tip of the bollard count; this page does not compare the entered count with it. A
// ship 180 m long, for example, falls under 151-200 and reads 4 bollards at 30 m.
constexpr const char* kBollardTable =
    "依据规范表10.2.2\n"
    "不同船长受力系船柱数目及间距\n"
    "┌──────────┬────┬─────┬─────┬─────┬─────┬──────────┐\n"
    "│船舶总长(m)         │<=100   │101-150   │151-200   │201-250   │251-300   │>300                │\n"
    "├──────────┼────┼─────┼─────┼─────┼─────┼──────────┤\n"
    "│受力系船柱数目(个)  │2       │3         │4         │5-6       │7-8       │按泊位长度确定      │\n"
    "├──────────┼────┼─────┼─────┼─────┼─────┼──────────┤\n"
    "│系船柱间距(m)       │20      │25        │30        │30        │30        │30                  │\n"
    "└──────────┴────┴─────┴─────┴─────┴─────┴──────────┘";

constexpr const char* kBerthingSpeedTable =
    "依据规范表10.4.4-1\n"
    "海船法向靠岸速度\n"
    "┌──────────────┬──────────┬──────────┐\n"
    "│满载排水量W(t)              │有掩护Vn(m/s)       │无掩护Vn(m/s)       │\n"
    "├──────────────┼──────────┼──────────┤\n"
    "│W <= 1000                   │0.20-0.25           │0.25-0.45           │\n"
    "│1000 < W <= 5000            │0.15-0.20           │0.20-0.40           │\n"
    "│5000 < W <= 10000           │0.12-0.17           │0.17-0.35           │\n"
    "│10000 < W <= 30000          │0.10-0.15           │0.15-0.30           │\n"
    "│30000 < W <= 50000          │0.10-0.12           │0.12-0.25           │\n"
    "│50000 < W <= 100000         │0.08-0.10           │0.10-0.20           │\n"
    "│W > 100000                  │0.06-0.08           │0.08-0.15           │\n"
    "└──────────────┴──────────┴──────────┘";

constexpr const char* kQuayImpactTable =
    "依据规范表J.0.6\n"
    "岸壁式码头撞击不均匀系数\n"
    "┌──────────────┬──────┐\n"
    "│船舶吨级DW(t)               │K2          │\n"
    "├──────────────┼──────┤\n"
    "│DW <= 50000                 │0.36        │\n"
    "│50000 < DW <= 100000        │0.25        │\n"
    "│DW > 100000                 │0.20        │\n"
    "└──────────────┴──────┘";

// The label of a state's row ("(满载)", "(压载)", "(半载)").
std::string StateLabel(const char* head, int state, const char* unit) {
    // Pass full, ballast or half. Any other value, kLight included, falls through to the half-load
    // name.
    const char* name = state == kFull ? "(满载)" : state == kBallast ? "(压载)" : "(半载)";
    return std::string(head) + name + unit;
}

}  // namespace

// Rebuilds the whole table from the ship block and returns 1, or returns 0 before touching the
// table when no ship is set. Rows 1 to 7 are fixed; later rows are counted from a, because a
// container ship can add rows in between.
int CChuanXingCanShuTable::ReSetCellData() {
    if (!m_pShip) return 0;
    CPDQW_CBHZ& block = *m_pShip;
    vesselloads::CPDQWShip& ship = block.ShipA;
    ClearEasyTable();
    int positions[] = {0, 200, 101, 200, 101, -1};
    LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgRefresh, 0, 0);

    // Columns 2 to 4 get empty cells just to carry the heading colour across the row.
    auto section = [this](int row, const std::string& text) {
        CETCell* head = AddText(row, 1, "%s", text);
        head->SetBkColor(kSectionColour);
        head->SetTextColor(kWhite);
        for (int column = 2; column <= 4; ++column) AddText(row, column, "")->SetBkColor(kSectionColour);
    };
    auto label = [this](int row, int column, const std::string& text) {
        CETCell* cell = AddText(row, column, "%s", text);
        if (column != 1) cell->SetTextColor(vesselloads::kLabelTextColour);
    };
    // The cell is given the address of the field, not its number, and its lower limit is zero. It
    // is returned so that the caller can add a tip or a pick list.
    auto value = [this](int row, int column, double* target) {
        CETCell* cell = AddDouble(row, column, target, "%.3f");
        cell->SetLimit(0, DBL_MAX);
        return cell;
    };
    auto button = [&](int row, int column, double* target, int code, const std::string& tip) {
        CETCell* cell = value(row, column, target);
        cell->SetButton(1, code);
        cell->SetTiShi(tip);
    };

    section(1, winport::Format("基本参数(计算船长:%.3fm)", ship.Info.Length));
    label(2, 1, "船舶载重量(t)");
    value(2, 2, &ship.DW);
    label(2, 3, "船舶满载排水量(t)");
    button(2, 4, &ship.States[kFull].Displacement, vesselloads::kFullDisplacementCode,
           std::string("满载排水量(Δf), \n") + kDisplacementButtonTip);
    label(3, 1, "船舶空载排水量(t)");
    button(3, 2, &ship.States[kLight].Displacement, vesselloads::kLightDisplacementCode,
           std::string("空载排水量(Δi), \n") + kDisplacementButtonTip);
    // By the formula in the tip, 30000 t full and 9000 t light give 21000 / 3 + 9000 = 16000 t in
    // ballast. The half-load tip below gives 21000 / 2 + 9000 = 19500 t.
    label(3, 3, "船舶压载排水量(t)");
    button(3, 4, &ship.States[kBallast].Displacement, vesselloads::kBallastDisplacementCode,
           std::string("压载排水量(Δi) = (满载排水量-空载排水量)/3 + 空载排水量, \n") + kDisplacementButtonTip);
    label(4, 1, "船舶半载排水量(t)");
    button(4, 2, &ship.States[kHalf].Displacement, vesselloads::kHalfDisplacementCode,
           std::string("半载排水量(Δi) = (满载排水量-空载排水量)/2 + 空载排水量, \n") + kDisplacementButtonTip);

    section(5, "系缆力参数");
    const char* cbTip = "油轮、散货船及河驳Cb值取0.825;\n杂货船、河船Cb值取0.625\n该参数影响水流力纵向分力。";
    // Port type 1 is the river case, which also needs a ship kind. The document reads ShipKind 1
    // as a barge, so the order of kinds must stay. Cb moves to column 4 to make room.
    if (block.SLL.PortType == 1) {
        static const char* kinds[] = {"客船", "驳船"};
        label(6, 1, "水流力计算船型");
        AddInt(6, 2, &block.SLL.ShipKind, 2, kinds);
        label(6, 3, "方形系数Cb");
        value(6, 4, &ship.Cb)->SetTiShi(cbTip);
    } else {
        label(6, 1, "方形系数Cb");
        value(6, 2, &ship.Cb)->SetTiShi(cbTip);
    }
    static const char* projectionKinds[] = {"散货船", "油船"};
    label(7, 1, "计算横向投影面积船型");
    AddInt(7, 2, &block.SLL.ProjectionKind, 2, projectionKinds);
    const bool container = ship.Info.ShipType == vesselloads::CPDQWShip::kContainerShipType;
    if (container) {
        label(7, 3, "考虑集装箱船以上受风面积");
        AddCheck(7, 4, &ship.ContainerWind)->AddReact(4, 0, 0, 0);
    }

    // a is the last row filled. It stays 7 without container wind; with it, two rows for each of
    // three states bring it to 13.
    int a = 7;
    constexpr int stateOrder[] = {kFull, kBallast, kHalf};
    if (container && ship.ContainerWind) {
        for (int state : stateOrder) {
            CPDQWShip_Param& param = ship.States[static_cast<std::size_t>(state)];
            label(++a, 1, StateLabel("集装箱横向受风面积", state, "(m^2~)"));
            value(a, 2, &param.ContainerAxw);
            label(a, 3, StateLabel("集装箱纵向受风面积", state, "(m^2~)"));
            value(a, 4, &param.ContainerAyw);
            label(++a, 1, StateLabel("集装箱堆箱高度", state, "(m)"));
            value(a, 2, &param.StackHeight)
                ->SetTiShi("计算风压高度变化修正系数用。\n集装箱船型船舶水面以上高度=船型深-吃水深度+集装箱高度。");
        }
    }
    // k follows the display order and picks both the state and the button code, so kAxwCodes and
    // kAywCodes must run full, ballast, half, unlike States. a is not advanced here: the rows are
    // 8 to 10, or 14 to 16 after container rows.
    for (std::size_t k = 0; k < 3; ++k) {
        const int state = stateOrder[k];
        CPDQWShip_Param& param = ship.States[static_cast<std::size_t>(state)];
        label(a + 1 + static_cast<int>(k), 1, StateLabel("水面以上横向受风面积", state, "(m^2~)"));
        button(a + 1 + static_cast<int>(k), 2, &param.Axw, vesselloads::kAxwCodes[k], "可直接交互或点击右侧按钮计算");
        label(a + 1 + static_cast<int>(k), 3, StateLabel("水面以上纵向受风面积", state, "(m^2~)"));
        button(a + 1 + static_cast<int>(k), 4, &param.Ayw, vesselloads::kAywCodes[k], "可直接交互或点击右侧按钮计算");
    }

    label(a + 4, 1, "受力系船柱数目n");
    CETCell* bollards = AddInt(a + 4, 2, &block.XLL.n);
    bollards->SetLimit(1, 2147483647);
    bollards->SetSelectList("2,3,4,5,6,7,8");
    bollards->SetTiShi(kBollardTable);
    label(a + 4, 3, "系船柱受力分布不均匀系数K");
    // K is text, not an input: GetK derives it from n while the table is built, so a new n shows
    // its K after the next rebuild.
    AddText(a + 4, 4, "%.3f", vesselloads::CPDQW_CBHZ_XLL::GetK(block.XLL.n));

    section(a + 5, "挤靠力参数");
    label(a + 6, 1, "挤靠力不均匀系数K'`j~");
    value(a + 6, 2, &block.JKL.Kj2);
    label(a + 6, 3, "接触的橡胶护舷组数或个数n");
    AddInt(a + 6, 4, &block.JKL.n)->SetLimit(0, 2147483647);

    section(a + 7, "靠岸撞击力参数");
    label(a + 8, 1, "有效动能系数ρ");
    value(a + 8, 2, &block.KA.Rho);
    label(a + 8, 3, "船舶靠岸法向速度Vn(m/s)");
    CETCell* speed = value(a + 8, 4, &block.KA.Vn);
    // The list holds the distinct bounds from both columns of kBerthingSpeedTable. A sheltered
    // ship of 20000 t, for example, reads 0.10 to 0.15.
    speed->SetSelectList("0.06,0.08,0.10,0.12,0.15,0.17,0.20,0.25,0.30,0.35,0.40,0.45");
    speed->SetTiShi(kBerthingSpeedTable);

    section(a + 9, "系泊撞击力参数");
    // A quay takes K2 alone, a pier takes K1 and the pier count. The document chooses between them
    // by XB.Pier, so that flag must agree with m_nWharfType for the factor entered here to be the
    // one printed.
    if (m_nWharfType == 0) {
        label(a + 10, 1, "岸壁式码头撞击力不均匀系数K`2~");
        CETCell* k2 = value(a + 10, 2, &block.XB.K2);
        k2->SetSelectList("0.36,0.25,0.20");
        k2->SetTiShi(kQuayImpactTable);
    } else {
        label(a + 10, 1, "墩式码头撞击力不均匀系数K`1~");
        CETCell* k1 = value(a + 10, 2, &block.XB.K1);
        k1->SetTiShi("当n=2-3时，取1.6-2.0，当n=4时，取2.0。");
        k1->SetSelectList("1.6,2.0");
        label(a + 10, 3, "靠船墩数目n");
        AddInt(a + 10, 4, &block.XB.n)->SetLimit(0, 2147483647);
    }
    // Both wharf branches end on row a + 10, so the row count is 17, or 23 with container rows.
    // Update it together with any row added above.
    m_nHangNum = a + 10;
    return 1;
}
