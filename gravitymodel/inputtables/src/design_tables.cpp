/*
 * Fills the grids for the wharf's design data and applies the dependencies between entries. Each
 * fill sets up the columns, gives the cells the addresses of the model's fields, then sets the row
 * count and asks for a redraw. Three tables react to an edit: the safety grade sets the importance
 * factor, the wind scale sets the speed, and the seismic intensity sets the acceleration, which in
 * turn sets the angles. These derived values keep their own cells, so a value entered by hand
 * stays until the entry it depends on is edited again. The ship and material tables work on lists
 * and can also report duplicate names.
 */
#include "gravitymodel/design_tables.h"

#include <algorithm>
#include <array>
#include <cfloat>

#include <ui/messages.h>

#include "gravitymodel/option_lists.h"
#include "gravitymodel/table_fill.h"

namespace gravitymodel {

namespace {
constexpr double kBig = 100000.0;

// The top of each wind scale's speed range, m/s (scale 12 as scale 11).
constexpr std::array<double, 13> kScaleSpeed = {0.2, 1.5, 3.3, 5.4, 7.9, 10.7, 13.8, 17.1, 20.7, 24.4, 28.4, 32.6, 32.6};

// The seismic angles above and below water for an acceleration (g).
std::pair<double, double> SeismicAngles(double a) {
    // The extra 0.00001 keeps a value such as 0.1 in its own band despite rounding. A value
    // between two steps takes the higher band: 0.15 gives 2.3 and 4.5, while 0.16 already gives
    // 3.0 and 6.0.
    if (a <= 0.10001) return {1.5, 3.0};
    if (a <= 0.15001) return {2.3, 4.5};
    if (a <= 0.20001) return {3.0, 6.0};
    if (a <= 0.30001) return {4.5, 9.0};
    return {6.0, 12.0};
}
}  // namespace

// ---- base information ------------------------------------------------------

int CMTBaseInfoTable::ReSetCellData() {
    BeginTableFill(*this, {180, 300}, {});
    if (!m_pBaseInfo) return 0;
    CMTBaseInfo& b = *m_pBaseInfo;
    AddReact(5, ui::kMsgRefresh, 0, 0);
    AddText(1, 1, "码头名称");
    AddCString(1, 2, &b.WharfName);
    AddText(2, 1, "工程编号");
    AddCString(2, 2, &b.ProjectNumber);
    AddText(3, 1, "港口类别");
    AddChoice(*this, 3, 2, &b.PortType, G_strGKType)->SetState(kReadOnly);
    AddText(4, 1, "码头类型");
    AddChoice(*this, 4, 2, &b.WharfType, G_strMTType)->SetState(kReadOnly);
    AddText(5, 1, "码头结构安全等级");
    // No separate stored values are given here; AfterDataChange reads the grade as an index from
    // 0, with 0 for the first entry.
    AddChoice(*this, 5, 2, &b.SafetyGrade, {"一级", "二级", "三级"})->AddReact(4, 0, 0, 0);
    static const char* const kFactors[] = {"1.1", "1.0", "0.9"};
    AddText(6, 1, "码头结构重要性系数");
    CETCell* factor = AddDouble(6, 2, &b.ImportanceFactor, "%.3f", 3, kFactors);
    factor->SetLimit(0, kBig);
    factor->SetTiShiTable({"", {"安全等级", "重要性系数"}, {{"一级", "1.1"}, {"二级", "1.0"}, {"三级", "0.9"}}});
    AddLabelledValue(*this, 7, 1, "码头面高程(m)", &b.WharfTop);
    AddLabelledValue(*this, 8, 1, "码头前沿底高程(m)", &b.FrontBottom);
    AddLabelledValue(*this, 9, 1, "基床顶面高程(m)", &b.BedTop);
    AddText(10, 1, "起重机械轨道数");
    // The second list gives the values to store, so RailCount holds 2 or 3 and not the position in
    // the list.
    AddChoice(*this, 10, 2, &b.RailCount, {"2", "3"}, {"2", "3"});
    m_nHangNum = 10;
    SetIfInvalidate(1);
    return 1;
}

void CMTBaseInfoTable::AfterDataChange(int row, int column) {
    // Only an edit of the grade row goes further; an edit of the factor itself is therefore not
    // overwritten.
    if (!m_pBaseInfo || column != 2 || GetHangLieString(row, 1) != "码头结构安全等级") return;
    static constexpr double kFactor[3] = {1.1, 1.0, 0.9};
    const int grade = m_pBaseInfo->SafetyGrade;
    // The second grade is stored as 1 and gives 1.0. A grade outside 0 to 2 leaves the factor as
    // it was.
    if (grade >= 0 && grade < 3) m_pBaseInfo->ImportanceFactor = kFactor[grade];
}

// ---- winds -----------------------------------------------------------------

int CMTWindInfoTable::ReSetCellData() {
    BeginTableFill(*this, {65, 60, 80}, {"工况", "风级", "设计风速\n(m/s)"});
    if (!m_pGongCheng) return 0;
    m_nHangHeight = kTitledRowHeight;
    static const std::vector<std::vector<std::string>> kScales = {
        {"0", "0.0～0.2"},   {"1", "0.3～1.5"},   {"2", "1.6～3.3"},   {"3", "3.4～5.4"},   {"4", "5.5～7.9"},
        {"5", "8.0～10.7"},  {"6", "10.8～13.8"}, {"7", "13.9～17.1"}, {"8", "17.2～20.7"}, {"9", "20.8～24.4"},
        {"10", "24.5～28.4"}, {"11", "28.5～32.6"}, {"12", "> 32.6"}};
    const ui::TipTable scales{"", {"风力等级", "相当风速(m/s)"}, kScales};
    for (int i = 0; i < 3; ++i) {
        CMTWindInfo& wind = m_pGongCheng->Winds[static_cast<std::size_t>(i)];
        const int row = i + 1;
        // A condition without an entry in the name list gets a blank label, and its scale and
        // speed can still be edited.
        AddText(row, 1, "%s", i < static_cast<int>(G_strWindGK.size()) ? G_strWindGK[static_cast<std::size_t>(i)] : "");
        AddChoice(*this, row, 2, &wind.Scale, G_strFJ)->AddReact(4, 0, 0, 0);
        CETCell* speed = AddDouble(row, 3, &wind.Speed, "%.3f");
        speed->SetLimit(0, kBig);
        speed->SetTiShi("风级划分表\n");
        speed->SetTiShiTable(scales);
    }
    m_nHangNum = 3;
    SetIfInvalidate(1);
    return 1;
}

void CMTWindInfoTable::AfterDataChange(int row, int column) {
    // The row is used as an index into the winds, so it is held to the three rows the fill
    // creates.
    if (!m_pGongCheng || column != 2 || row < 1 || row > 3) return;
    CMTWindInfo& wind = m_pGongCheng->Winds[static_cast<std::size_t>(row - 1)];
    // The scale indexes the table directly: scale 7 gives 17.1 m/s. Scale 12 has no upper end to
    // its range and takes the 32.6 of scale 11. A scale outside the table leaves the speed
    // unchanged.
    if (wind.Scale >= 0 && wind.Scale < static_cast<int>(kScaleSpeed.size()))
        wind.Speed = kScaleSpeed[static_cast<std::size_t>(wind.Scale)];
}

// ---- water levels ----------------------------------------------------------

int CMTSWInfoTable::ReSetCellData() {
    if (m_nMode == 0)
        BeginTableFill(*this, {35, 72, 50, 55, 50, 50, 60},
                       {"序号", "水位", "高程(m)", "重现期\n(a)", "H(1%)\n(m)", "周期\n(s)", "剩余水头\n(m)"});
    else
        BeginTableFill(*this, {35, 72, 80, 70, 80}, {"序号", "水位", "重现期\n(a)", "H\n(m)", "周期\n(s)"});
    if (!m_pGongCheng) return 0;
    m_nHangHeight = kTitledRowHeight;
    // Design high, design low and user-defined only for the construction wave.
    const std::vector<int> levels = m_nMode == 2 ? std::vector<int>{1, 2, 4} : std::vector<int>{0, 1, 2, 3, 4};
    // Picks which of a level's waves is edited: index 1 for mode 0, index 2 for mode 1 and index 0
    // for the construction wave. The header order of the modes is thus not the order of storage.
    const std::size_t wave = m_nMode == 0 ? 1 : (m_nMode == 1 ? 2 : 0);
    int row = 0;
    // The level is the index into the model and the name list, while the row only counts what is
    // shown. In mode 2, row 3 shows level 4.
    for (int level : levels) {
        CMTShuiWeiInfo& w = m_pGongCheng->ShuiWei[static_cast<std::size_t>(level)];
        CMTBoLang& b = w.Waves[wave];
        ++row;
        AddText(row, 1, "%d", row);
        AddText(row, 2, "%s", G_strShuiWei[static_cast<std::size_t>(level)]);
        // A running column is needed because the elevation exists only in mode 0: the return
        // period lands in column 4 there and in column 3 otherwise.
        int col = 3;
        if (m_nMode == 0) AddDouble(row, col++, &w.Elevation, "%.3f")->SetTiShi("水位高程(m)");
        CETCell* period = AddInt(row, col++, &b.ReturnPeriod);
        period->SetLimit(0, kBig);
        CETCell* height = AddDouble(row, col++, &b.Height, "%.3f");
        height->SetLimit(0, kBig);
        CETCell* seconds = AddDouble(row, col++, &b.Period, "%.1f");
        // In mode 0 a wave period of zero is refused, with 0.1 s as the smallest entry; the other
        // modes accept zero.
        seconds->SetLimit(m_nMode == 0 ? 0.1 : 0.0, kBig);
        if (m_nMode == 0) {
            period->SetTiShi("波浪重现期(a)");
            height->SetTiShi("波高(m)");
            seconds->SetTiShi("波浪周期(s)");
            // The first two levels take no residual head, so they show dashes and their
            // ResidualHead cannot be edited here.
            if (level < 2)
                AddText(row, col, "---");
            else
                AddDouble(row, col, &w.ResidualHead, "%.3f")->SetLimit(0, DBL_MAX);
        }
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// ---- current ---------------------------------------------------------------

int CMTShuiLiuInfoTable::ReSetCellData() {
    BeginTableFill(*this, {135, 55}, {});
    if (!m_pShuiLiu) return 0;
    AddReact(5, ui::kMsgRefresh, 0, 0);
    // The rows do not follow the order of this array. From top to bottom they show elements 1, 2,
    // 3, 5, 4, 6 and 0, so each speed is followed by its own angle and the density comes last.
    auto& v = m_pShuiLiu->Values;
    AddLabelledValue(*this, 1, 1, "水温(°C)", &v[1]);
    CETCell* viscosity = AddLabelledValue(*this, 2, 1, "运动粘性系数(10^-4~m^2~/s)", &v[2]);
    viscosity->SetLimit(0, kBig);
    // The table is only a reference for the user; editing the temperature does not change the
    // viscosity here.
    viscosity->SetTiShiTable({"水的运动粘性系数表", {"水温(°C)", "运动粘性系数(10^-4~m^2~/s)"},
                              {{"0", "1.79"}, {"5", "1.52"}, {"10", "1.31"}, {"15", "1.14"},
                               {"20", "1.00"}, {"25", "0.89"}, {"30", "0.80"}, {"40", "0.66"}}});
    AddLabelledValue(*this, 3, 1, "水流流速(涨潮)(m/s)", &v[3])->SetLimit(0, kBig);
    CETCell* flood = AddLabelledValue(*this, 4, 1, "流向角(涨潮)(°)", &v[5]);
    flood->SetLimit(0, 90);
    flood->SetTiShi("水流方向与船舶纵轴之间的夹角");
    AddLabelledValue(*this, 5, 1, "水流流速(落潮)(m/s)", &v[4])->SetLimit(0, kBig);
    CETCell* ebb = AddLabelledValue(*this, 6, 1, "流向角(落潮)(°)", &v[6]);
    ebb->SetLimit(0, 180);
    ebb->SetTiShi("水流方向与船舶纵轴之间的夹角");
    AddLabelledValue(*this, 7, 1, "水的密度(t/m^3~)", &v[0])->SetLimit(0, kBig);
    m_nHangNum = 7;
    SetIfInvalidate(1);
    return 1;
}

// ---- ice -------------------------------------------------------------------

int CMTBingHZTable::ReSetCellData() {
    BeginTableFill(*this, {35, 80, 80, 120}, {"序号", "重现期(a）", "设计冰厚(m)", "单轴抗压强度σc\n(MPa)"});
    if (!m_pGongCheng) return 0;
    m_nHangHeight = kTitledRowHeight;
    // Holds the stored count within the record array, so that a bad count cannot index past its
    // end.
    const int rows = std::clamp(m_pGongCheng->IceCount, 0, CMTGongCheng::kMaxIce);
    for (int i = 0; i < rows; ++i) {
        CMTIceLoadInfo& ice = m_pGongCheng->Ice[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        CETCell* period = AddInt(row, 2, &ice.ReturnPeriod);
        period->SetLimit(1, kBig);
        period->SetSelectList("1,5,10,20,25,50,100      ");
        AddDouble(row, 3, &ice.Thickness, "%.3f")->SetLimit(0, kBig);
        AddDouble(row, 4, &ice.SigmaC, "%.3f")->SetLimit(0, kBig);
    }
    m_nHangNum = rows;
    SetIfInvalidate(1);
    return 1;
}

// ---- ships -----------------------------------------------------------------

int CMTShipInfoTable::ReSetCellData() {
    BeginTableFill(*this, {30, 75, 75, 65, 55, 55, 55, 57, 57, 57},
                   {"序号", "船名", "船型", "载重吨(t)", "总长(m)", "型宽(m)", "型深(m)", "满载吃水\n(m)",
                    "压载吃水\n(m)", "半载吃水\n(m)"});
    m_nHangHeight = kTitledRowHeight;
    AddReact(5, ui::kMsgRefresh, 0, 0);
    int row = 0;
    for (CMTShipInfo* ship : m_aShips) {
        // Null entries are skipped without using up a number, so a row is not necessarily the list
        // index plus one. With a null between two ships, the ship at index 2 appears on row 2.
        if (!ship) continue;
        ++row;
        AddText(row, 1, "%d", row);
        AddChar(row, 2, &ship->Name, static_cast<int>(CMTShipInfo::kNameBytes));
        AddChoice(*this, row, 3, &ship->ShipType, G_strShipType);
        AddDouble(row, 4, &ship->Deadweight, "%.0f")->SetLimit(0, DBL_MAX);
        int col = 5;
        // The order of these addresses has to match the titles of columns 5 to 10.
        for (double* v : {&ship->Length, &ship->Breadth, &ship->Depth, &ship->DraughtFull, &ship->DraughtBallast,
                          &ship->DraughtHalf})
            AddDouble(row, col++, v, "%.3f")->SetLimit(0, kBig);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// Compares each pair of entries once and passes over null ones. The same ship entered twice in the
// list also counts as a duplicate.
int CMTShipInfoTable::CheckSame() const {
    for (std::size_t i = 0; i < m_aShips.size(); ++i)
        for (std::size_t j = i + 1; j < m_aShips.size(); ++j)
            if (m_aShips[i] && m_aShips[j] && m_aShips[i]->Name == m_aShips[j]->Name) return 1;
    return 0;
}

// ---- seismic ---------------------------------------------------------------

int CMTDiZhenTable::ReSetCellData() {
    if (m_bShort)
        BeginTableFill(*this, {150, 110}, {});
    else
        BeginTableFill(*this, {180, 300}, {});
    if (!m_pDiZhen) return 0;
    CMTDiZhenInfo& d = *m_pDiZhen;
    int row = 1;
    AddText(row, 1, "抗震设防烈度");
    // The stored values are 1 to 3 for 7 to 9 degrees; the acceleration lists below and
    // AfterDataChange rely on this coding.
    AddChoice(*this, row, 2, &d.Intensity, {"7度", "8度", "9度"}, {"1", "2", "3"})->AddReact(4, 0, 0, 0);
    // The short form leaves out two rows, so the angles are on rows 2 and 3 there and on rows 4
    // and 5 in the full form.
    if (!m_bShort) {
        CETCell* a = AddLabelledValue(*this, ++row, 1, "设计基本地震加速度值(g)", &d.Acceleration);
        a->AddReact(4, 0, 0, 0);
        // The suggestions are chosen from the intensity at the time of the fill, so they follow a
        // changed intensity only after a refill. Intensity 3 gets no list.
        if (d.Intensity == 1) a->SetSelectList("0.1,0.15");
        if (d.Intensity == 2) a->SetSelectList("0.2,0.3");
        a->SetTiShiTable({"", {"抗震设防烈度", "6", "7", "8", "9"},
                          {{"设计基本地震加速度值", "0.05g", "0.1(0.15)g", "0.2(0.3)g", "0.4g"}}});
        AddLabelledValue(*this, ++row, 1, "综合影响系数", &d.CombinedFactor);
    }
    CETCell* above = AddLabelledValue(*this, ++row, 1, "水上地震角θ(°)", &d.AngleAbove);
    CETCell* below = AddLabelledValue(*this, ++row, 1, "水下地震角θ(°)", &d.AngleBelow);
    if (!m_bShort) {
        const ui::TipTable angles{"", {"设计基本地震加速度值", "0.1g", "0.15g", "0.2g", "0.3g", "0.4g"},
                                  {{"水上地震角θ(°)", "1.5", "2.3", "3.0", "4.5", "6.0"},
                                   {"水下地震角θ(°)", "3.0", "4.5", "6.0", "9.0", "12.0"}}};
        above->SetTiShiTable(angles);
        below->SetTiShiTable(angles);
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

void CMTDiZhenTable::AfterDataChange(int row, int column) {
    if (!m_pDiZhen || column != 2) return;
    // The label identifies the row, because row numbers differ between the short and the full
    // form.
    const std::string label = GetHangLieString(row, 1);
    CMTDiZhenInfo& d = *m_pDiZhen;
    if (label == "抗震设防烈度") {
        // Indexed by the stored intensity. Where the fill offers two accelerations, this takes the
        // larger one, such as 0.3 for intensity 2. Entry 0 belongs to a value the choice does not
        // offer.
        static constexpr double kAcceleration[4] = {0.05, 0.15, 0.3, 0.4};
        if (d.Intensity >= 0 && d.Intensity <= 3) d.Acceleration = kAcceleration[d.Intensity];
    }
    // Runs after the acceleration is set, so an intensity edit reaches the angles in the same
    // call: intensity 2 gives 0.3 g and then 4.5 and 9.0 degrees. This also works in the short
    // form, where the acceleration has no cell.
    if (label == "抗震设防烈度" || label == "设计基本地震加速度值(g)")
        std::tie(d.AngleAbove, d.AngleBelow) = SeismicAngles(d.Acceleration);
}

// ---- materials -------------------------------------------------------------

int CMTMatTable::ReSetCellData() {
    static const std::vector<std::string> kTitles = {
        "序号", "材料名称", "重度(kN/m3)\n水上", "重度(kN/m3)\n水下", "饱和重度\n(kN/m3)", "内摩擦角(°)\n水上",
        "内摩擦角(°)\n水下", "黏聚力(kPa)\n水上", "黏聚力(kPa)\n水下"};
    // The titles are ordered so that modes 0 and 1 can take the first four or the first seven; the
    // number of widths has to match the number of titles taken.
    if (m_nMode == 0)
        BeginTableFill(*this, {40, 100, 120, 120}, {kTitles.begin(), kTitles.begin() + 4});
    else if (m_nMode == 1)
        BeginTableFill(*this, {40, 100, 77, 77, 70, 83, 83}, {kTitles.begin(), kTitles.begin() + 7});
    else
        BeginTableFill(*this, {40, 100, 100, 100, 100, 83, 83, 83, 83}, kTitles);
    m_nHangHeight = kTitledRowHeight;
    int row = 0;
    // Entries are used without a null check, so whoever adds to the list must not put in an empty
    // pointer.
    for (const auto& m : m_aMats) {
        ++row;
        AddText(row, 1, "%d", row);
        AddChar(row, 2, &m->Name, static_cast<int>(CMTMaterial::kNameBytes));
        AddDouble(row, 3, &m->GamaAbove, "%.3f");
        AddDouble(row, 4, &m->GamaBelow, "%.3f");
        // Outside mode 1 the row ends after column 4; the further columns of the full layout stay
        // without cells.
        if (m_nMode != 1) continue;
        AddDouble(row, 5, &m->GamaSat, "%.3f");
        // The friction angles are members of the fill type only. Another kind of material in the
        // list still shows its unit weights, with columns 6 and 7 left empty.
        if (auto* fill = dynamic_cast<CMTMaterial_TL*>(m.get())) {
            AddDouble(row, 6, &fill->FaiAbove, "%.3f");
            AddDouble(row, 7, &fill->FaiBelow, "%.3f");
        }
    }
    m_nHangNum = row;
    SetIfInvalidate(1);
    return 1;
}

// Takes an index from 0, so the material on row 3 has index 2. The table keeps ownership, and the
// pointer is good only until that material is deleted or the list is cleared.
CMTMaterial* CMTMatTable::GetMatData(int index) const {
    if (index < 0 || index >= static_cast<int>(m_aMats.size())) return nullptr;
    return m_aMats[static_cast<std::size_t>(index)].get();
}

// Erasing also destroys the material, while the grid's cells were given addresses inside it, so
// the table has to be filled again before those cells are used. The other materials keep their
// addresses, but those after the deleted one move down by one index.
void CMTMatTable::DeleteMat(int index) {
    if (index < 0 || index >= static_cast<int>(m_aMats.size())) return;
    m_aMats.erase(m_aMats.begin() + index);
}

// Destroys the materials but leaves the grid and its row count alone; as after a deletion, a
// refill must follow.
void CMTMatTable::ClearMatData() { m_aMats.clear(); }

// Compares each pair once and, like the fill, expects the list to hold no null entries.
int CMTMatTable::CheckSame() const {
    for (std::size_t i = 0; i < m_aMats.size(); ++i)
        for (std::size_t j = i + 1; j < m_aMats.size(); ++j)
            if (m_aMats[i]->Name == m_aMats[j]->Name) return 1;
    return 0;
}

}  // namespace gravitymodel
