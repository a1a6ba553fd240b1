// The summary document of the ship loads: the tables of every ship from the
// records the last brief or detailed document left.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/option_lists.h>
#include <quaytables/rtf_table.h>

#include "cbhz_document.h"
#include "vesselloads/cbhz_run.h"

namespace vesselloads {

namespace {

// Indexed by tide like CurrentSpeed and CurrentAngle: 0 is the flood, 1 the ebb. Changing the
// order here would put wrong headings over right numbers.
constexpr std::array<const char*, 2> kTides = {"涨潮", "落潮"};
constexpr int kLabelWide = 3500;
constexpr int kStateWide = 1300;

const std::string& Level(int level) { return gravitymodel::G_strShuiWei[static_cast<std::size_t>(level)]; }
const std::string& State(int state) { return gravitymodel::G_strShipZK[static_cast<std::size_t>(state)]; }
// Three decimals for ordinary table values; the wind factors, the viscosity and the Reynolds
// number have formats of their own.
std::string Num(double value) { return calcframe::FormatTyped("%.3f", value); }

struct Cell {
    int width;
    std::string text;
};

// One row of cells: texts go in as arguments (the document fits a row wider
// than the page when it is written).
void Row(CRTFTable& table, const std::vector<Cell>& cells) {
    table.StartRow(0, 25, 0, 0);
    for (const Cell& cell : cells) table.AddCell(cell.width, "%s", cell.text);
    table.EndRow();
}

// A label and one value per (tide, state) column.
template <class Value>
void ValueRow(CRTFTable& table, const std::string& label, const std::vector<int>& tides, Value value) {
    // The tide is the outer loop and the load state the inner one. CurrentTable builds its head
    // rows in the same order, and a change on one side alone would shift values under the wrong
    // column. Passing one tide instead of two halves the number of columns.
    std::vector<Cell> cells = {{kLabelWide, label}};
    for (int t : tides)
        for (int s = 0; s < kLoadStates; ++s) cells.push_back({kStateWide, value(t, s)});
    Row(table, cells);
}

// Bundles what the tables of one ship need. It holds references only, so the data and the record
// must outlive it; WriteSummary builds a new one for each ship.
struct SummaryContext {
    const CChuanBoHeZaiData& data;
    const CPDQW_CBHZ& block;
    const ShipResultRecord& record;
};

// The same difference that CheckData requires to be above 0 before a run.
double Depth(const CChuanBoHeZaiData& data, int level) {
    return data.ShuiWei[static_cast<std::size_t>(level)].Elevation - data.FrontBottom;
}

double CurrentSpeed(const CChuanBoHeZaiData& data, int tide) { return data.ShuiLiu.Values[tide == 0 ? 3 : 4]; }
double CurrentAngle(const CChuanBoHeZaiData& data, int tide) { return data.ShuiLiu.Values[tide == 0 ? 5 : 6]; }
// Both limits count as oblique: 15° and 165° give true, 10° and 170° give false. The result
// selects which set of coefficients and rows a current table shows.
bool Oblique(double theta) { return !(theta < 15.0 || theta > 165.0); }

// Writes the current loads of one level for the given tides. Forces and stored coefficients come
// from the record, while a few intermediate factors the record does not keep are worked out again
// from the inputs. All tides passed in must be on the same side of Oblique, because the first one
// alone decides the rows for every column.
void CurrentTable(CRTF* writer, const SummaryContext& c, int l, const std::vector<int>& tides) {
    const CPDQWShip& ship = c.block.ShipA;
    const CChuanBoHeZaiData& data = c.data;
    const ShipResultRecord& r = c.record;
    const double d = Depth(data, l);
    // The factor converts the entered viscosity to the m2/s of the table, so an input of 0.01
    // becomes 1e-6. The Reynolds number below needs this converted value.
    const double nu = data.ShuiLiu.Values[2] * 1e-4;
    // Port type 0 selects the sea formula for the coefficient b, any other type the river formula,
    // which needs the ship kind and the ratio of length to breadth instead of Cb.
    const bool sea = c.block.SLL.PortType == 0;
    const int kind = c.block.SLL.ShipKind;
    // Fixes the level, so the rows below only have to name tide and state.
    auto cell = [l](int t, int s) { return CPDQW_CBHZ::CurrentCell(l, t, s); };
    CRTFTable table(writer);
    std::vector<Cell> head = {{kLabelWide, "船舶载重吨"}};
    for (std::size_t k = 0; k < tides.size() * kLoadStates; ++k) head.push_back({kStateWide, Num(ship.DW)});
    Row(table, head);
    std::vector<Cell> tideRow = {{kLabelWide, ""}};
    for (int t : tides)
        for (int s = 0; s < kLoadStates; ++s) tideRow.push_back({kStateWide, kTides[static_cast<std::size_t>(t)]});
    Row(table, tideRow);
    ValueRow(table, "水流方向与船舶纵轴之间的夹角θ", tides, [&](int t, int) { return Num(CurrentAngle(data, t)); });
    ValueRow(table, "装载状态", tides, [](int, int s) { return State(s); });
    auto D = [&](int s) { return ship.Draught(s); };
    ValueRow(table, "系靠船结构前沿水深d(m)", tides, [&](int, int) { return Num(d); });
    ValueRow(table, "船舶吃水D(m)", tides, [&](int, int s) { return Num(D(s)); });
    // A draught of 0 prints 0 instead of dividing by it. A depth of 14 and a draught of 10 give
    // 1.400.
    ValueRow(table, "相对水深d/D", tides, [&](int, int s) { return Num(D(s) != 0.0 ? d / D(s) : 0.0); });
    // Ten times the entered density is the figure shown in kN/m3, which takes gravity as 10: 1.025
    // becomes 10.25.
    const double rho = 10.0 * data.ShuiLiu.Values[0];
    // Along the ship the lateral force is given separately for bow and stern, with b and the
    // Reynolds number for the longitudinal part. In the oblique case there is one lateral and one
    // longitudinal coefficient for the whole ship.
    if (!Oblique(CurrentAngle(data, tides.front()))) {
        ValueRow(table, "水流力船首横向分力系数Cxsc", tides, [&](int t, int s) { return Num(r.Cxsc[cell(t, s)]); });
        ValueRow(table, "船尾横向分力系数Cxmc", tides, [&](int t, int s) { return Num(r.Cxmc[cell(t, s)]); });
        ValueRow(table, "海水密度ρ(kN/m3)", tides, [&](int, int) { return Num(rho); });
        ValueRow(table, "设计水流速V(m/s)", tides, [&](int t, int) { return Num(CurrentSpeed(data, t)); });
        ValueRow(table, "船舶吃水线以下的横向投影面积B'", tides, [&](int t, int s) { return Num(r.BB[cell(t, s)]); });
        ValueRow(table, "水流对船首横向分力Fxsc(kN)", tides, [&](int t, int s) { return Num(r.Fxsc[cell(t, s)]); });
        ValueRow(table, "水流对船尾横向分力Fxmc(kN)", tides, [&](int t, int s) { return Num(r.Fxmc[cell(t, s)]); });
        ValueRow(table, "船长L(m)", tides, [&](int, int) { return Num(ship.Info.Length); });
        ValueRow(table, "船宽B(m)", tides, [&](int, int) { return Num(ship.Info.Breadth); });
        ValueRow(table, "船舶方形系数Cb", tides, [&](int, int) { return Num(ship.Cb); });
        ValueRow(table, "船舶吃水线以下的表面积S(m2)", tides, [&](int t, int s) { return Num(r.S[cell(t, s)]); });
        ValueRow(table, "吃水线长度L(m)", tides, [&](int, int) { return Num(ship.Info.Length); });
        ValueRow(table, "B/D", tides, [&](int, int s) { return Num(D(s) != 0.0 ? ship.Info.Breadth / D(s) : 0.0); });
        // Take stores no b, so it is calculated again here from the ship and the depth. The
        // current angle enters only in the sea formula.
        ValueRow(table, "系数b", tides, [&](int t, int s) {
            const double LB = ship.Info.Breadth != 0.0 ? ship.Info.Length / ship.Info.Breadth : 0.0;
            return Num(sea ? CPDQW_CBHZ_SLL::Getb_Hai(CurrentAngle(data, t), D(s), ship.Info.Breadth, ship.Cb)
                           : CPDQW_CBHZ_SLL::Getb_He(d, D(s), kind, LB));
        });
        ValueRow(table, "水的运动粘性系数v(m2/s)", tides,
                 [&](int, int) { return calcframe::FormatTyped("%.3e", nu); });
        // Re is length times speed over viscosity: 200 m, 0.5 m/s and 1e-6 m2/s give 1e+08. A
        // viscosity that is not positive prints 0.
        ValueRow(table, "水流对船舶作用的雷诺数Re", tides, [&](int t, int) {
            return calcframe::FormatTyped("%.5g", nu > 0.0 ? ship.Info.Length * CurrentSpeed(data, t) / nu : 0.0);
        });
    } else {
        // These four depend on the depth and the draught alone, so they differ by load state but
        // repeat for each tide.
        ValueRow(table, "a1", tides, [&](int, int s) { return Num(CPDQW_CBHZ_SLL::Geta1(d, D(s))); });
        ValueRow(table, "b1", tides, [&](int, int s) { return Num(CPDQW_CBHZ_SLL::Getb1(d, D(s))); });
        ValueRow(table, "a2", tides, [&](int, int s) { return Num(CPDQW_CBHZ_SLL::Geta2(d, D(s))); });
        ValueRow(table, "b2", tides, [&](int, int s) { return Num(CPDQW_CBHZ_SLL::Getb2(d, D(s))); });
        ValueRow(table, "水流力横向分力系数Cxc", tides, [&](int t, int s) { return Num(r.Cxc[cell(t, s)]); });
        ValueRow(table, "水流力纵向分力系数Cyc", tides, [&](int t, int s) { return Num(r.Cyc[cell(t, s)]); });
        ValueRow(table, "船舶吃水线以下的横向投影面积B'", tides, [&](int t, int s) { return Num(r.BB[cell(t, s)]); });
        const double degree = std::numbers::pi / 180.0;
        // Beyond 90° the cosine turns negative, hence the absolute value: an area of 2000 at 120°
        // gives 1000. The sine in the next row needs none, as it is positive over the whole
        // oblique range from 15° to 165°.
        ValueRow(table, "Axc", tides, [&](int t, int s) {
            return Num(std::fabs(r.BB[cell(t, s)] * std::cos(CurrentAngle(data, t) * degree)));
        });
        ValueRow(table, "Ayc", tides,
                 [&](int t, int s) { return Num(r.BB[cell(t, s)] * std::sin(CurrentAngle(data, t) * degree)); });
        ValueRow(table, "海水密度ρ(kN/m3)", tides, [&](int, int) { return Num(rho); });
        ValueRow(table, "设计水流速V(m/s)", tides, [&](int t, int) { return Num(CurrentSpeed(data, t)); });
        // The record has no separate field for the total lateral force; in the oblique case this
        // row takes it from Fxsc.
        ValueRow(table, "水流力横向分力Fxc(kN)", tides, [&](int t, int s) { return Num(r.Fxsc[cell(t, s)]); });
        ValueRow(table, "水流力纵向分力Fyc(kN)", tides, [&](int t, int s) { return Num(r.Fyc[cell(t, s)]); });
        table.EndTable();
        // Returning here keeps the two longitudinal rows after the branch from being printed
        // twice, since this branch has already shown Cyc and Fyc. It therefore has to end the
        // table itself.
        return;
    }
    ValueRow(table, "水流力纵向分力系数Cyc", tides, [&](int t, int s) { return Num(r.Cyc[cell(t, s)]); });
    ValueRow(table, "水流力纵向分力Fyc(kN)", tides, [&](int t, int s) { return Num(r.Fyc[cell(t, s)]); });
    table.EndTable();
}

// Takes no level, because the record keeps the wind values per load state only; WriteSummary
// prints the same table under every level. Hull areas come from the ship's input, container areas
// and forces from the record.
void WindTable(CRTF* writer, const SummaryContext& c) {
    const CPDQWShip& ship = c.block.ShipA;
    const ShipResultRecord& r = c.record;
    constexpr int wide = 1200;
    CRTFTable table(writer);
    // The condition and its speed stand in the first of the three state columns; the blank cells
    // keep these rows as wide as those below.
    Row(table, {{kLabelWide, "工况"}, {wide, gravitymodel::G_strWindGK[0]}, {wide, ""}, {wide, ""}});
    Row(table, {{kLabelWide, "设计风速(m/s)"}, {wide, Num(c.data.Winds[0].Speed)}, {wide, ""}, {wide, ""}});
    Row(table, {{kLabelWide, "装载状态"}, {wide, State(0)}, {wide, State(1)}, {wide, State(2)}});
    auto row = [&](const std::string& label, auto value) {
        std::vector<Cell> cells = {{kLabelWide, label}};
        for (std::size_t s = 0; s < kLoadStates; ++s) cells.push_back({wide, value(s)});
        Row(table, cells);
    };
    // The reduction and height factors get four decimals, one more than Num gives.
    auto factor = [](double value) { return calcframe::FormatTyped("%.4f", value); };
    row("集装箱堆高的受风面积A'xw(m2)", [&](std::size_t s) { return Num(r.ContainerAxw[s]); });
    row("船舶水面以上受风面积Axw(m2)", [&](std::size_t s) { return Num(ship.States[s].Axw); });
    // The total area is hull plus containers, so 3000 and 1200 show as 4200. It is added up here
    // because the record keeps only the container part.
    row("横向受风面积Axw(m2)", [&](std::size_t s) { return Num(ship.States[s].Axw + r.ContainerAxw[s]); });
    row("船舶水面以上受风面积Ayw(m2)", [&](std::size_t s) { return Num(ship.States[s].Ayw); });
    row("集装箱堆高的受风面积A'yw(m2)", [&](std::size_t s) { return Num(r.ContainerAyw[s]); });
    row("纵向受风面积Ayw(m2)", [&](std::size_t s) { return Num(ship.States[s].Ayw + r.ContainerAyw[s]); });
    row("风压不均匀折减系数ζ1x", [&](std::size_t s) { return factor(r.Kx1[s]); });
    row("风压不均匀折减系数ζ1y", [&](std::size_t s) { return factor(r.Ky1[s]); });
    row("船舶水面以上高度", [&](std::size_t s) { return Num(r.HeightAboveWater[s]); });
    row("风压高度变化修正系数ζ2", [&](std::size_t s) { return factor(r.K2[s]); });
    row("横向风压力Fxw(kN)", [&](std::size_t s) { return Num(r.Fxw[s]); });
    row("纵向风压力Fyw(kN)", [&](std::size_t s) { return Num(r.Fyw[s]); });
    table.EndTable();
}

void MooringTables(CRTF* writer, const SummaryContext& c, int l) {
    const CPDQW_CBHZ& block = c.block;
    const ShipResultRecord& r = c.record;
    const CChuanBoHeZaiData& data = c.data;
    {
        CRTFTable table(writer);
        // K and n are printed first because the last row of each table below uses them in its
        // formula for N.
        Row(table, {{2000, "受力不均匀系数K"},
                    {1000, Num(CPDQW_CBHZ_XLL::GetK(block.XLL.n))},
                    {2000, "受力系船柱数目n"},
                    {1000, calcframe::FormatTyped("%d", block.XLL.n)}});
        table.EndTable();
    }
    writer->InsertText("\n");
    // A fourth heading number under the section that WriteSummary opens just before the call; for
    // the first level it reads 2.1.3.1.
    writer->InsertText("%d.%d.%d.%d %s\n", 2, l + 1, 3, 1, gravitymodel::G_strWindGK[0]);
    constexpr int labelWide = 5000;
    constexpr int wide = 1000;
    const double speed = data.Winds[0].Speed;
    auto cell = [l](int t, int s) { return CPDQW_CBHZ::CurrentCell(l, t, s); };
    // One table per wind direction (lateral, then longitudinal), so that
    // each fits the page.
    for (int w = 0; w < kWindDirections; ++w) {
        CRTFTable table(writer);
        // Wind direction 0 blows across the ship and puts the speed in Vx, direction 1 along it
        // and puts it in Vy. At 20 m/s the first table is headed Vx=20.000m/s,Vy=0.000m/s.
        const std::string head = w == 0 ? calcframe::FormatTyped("Vx=%.3fm/s,Vy=%.3fm/s", speed, 0.0)
                                        : calcframe::FormatTyped("Vx=%.3fm/s,Vy=%.3fm/s", 0.0, speed);
        std::vector<Cell> heads = {{labelWide, ""}};
        std::vector<Cell> tides = {{labelWide, ""}};
        std::vector<Cell> states = {{labelWide, "状态"}};
        // The three head rows are filled together, tide outside and state inside, and the row
        // helper below walks in the same order so that values meet their headings.
        for (int t = 0; t < kTideCount; ++t)
            for (int s = 0; s < kLoadStates; ++s) {
                heads.push_back({wide, head});
                tides.push_back({wide, calcframe::FormatTyped("%s%.3f", kTides[static_cast<std::size_t>(t)],
                                                              CurrentAngle(data, t))});
                states.push_back({wide, State(s)});
            }
        Row(table, heads);
        Row(table, tides);
        Row(table, states);
        auto row = [&](const std::string& label, auto value) {
            std::vector<Cell> cells = {{labelWide, label}};
            for (int t = 0; t < kTideCount; ++t)
                for (int s = 0; s < kLoadStates; ++s) cells.push_back({wide, Num(value(t, s))});
            Row(table, cells);
        };
        // Switches of 1 or 0 that drop the wind component not acting in this direction, so both
        // tables can share the same rows.
        const double windX = w == 0 ? 1.0 : 0.0;
        const double windY = w == 1 ? 1.0 : 0.0;
        row("水流对船首横向分力Fxsc(kN)", [&](int t, int s) { return r.Fxsc[cell(t, s)]; });
        row("水流对船尾横向分力Fxmc(kN)", [&](int t, int s) { return r.Fxmc[cell(t, s)]; });
        row("风压力横向分力Fxw(kN)", [&](int, int s) { return windX * r.Fxw[static_cast<std::size_t>(s)]; });
        // With 40 at the bow, 20 at the stern and a wind force of 300, the lateral table shows 360
        // and the longitudinal one 60.
        row("ΣFx＝Fxsc＋Fxmc＋Fxw(kN)", [&](int t, int s) {
            return r.Fxsc[cell(t, s)] + r.Fxmc[cell(t, s)] + windX * r.Fxw[static_cast<std::size_t>(s)];
        });
        row("水流纵向分力Fyc(kN)", [&](int t, int s) { return r.Fyc[cell(t, s)]; });
        row("风压力纵向分力Fyw(kN)", [&](int, int s) { return windY * r.Fyw[static_cast<std::size_t>(s)]; });
        row("ΣFy＝Fyc＋Fyw(kN)",
            [&](int t, int s) { return r.Fyc[cell(t, s)] + windY * r.Fyw[static_cast<std::size_t>(s)]; });
        // N is read from the stored case rather than derived from the sums above; the indexes must
        // match those under which Take saved it.
        row("N＝K/n(ΣFx/sinαcosβ＋ΣFy/cosαcosβ)(kN)",
            [&](int t, int s) { return r.CaseN[ShipResultRecord::CaseCell(l, t, s, w)]; });
        table.EndTable();
    }
}

// The largest case force of a level and where it occurs (the first of
// equal ones).
void LargestCase(const ShipResultRecord& r, int l, double& N, int& tide, int& state) {
    // Starting from a real case instead of 0 keeps N, tide and state consistent whatever the sign
    // of the forces.
    N = r.CaseN[ShipResultRecord::CaseCell(l, 0, 0, 0)];
    tide = 0;
    state = 0;
    // With the strict comparison this loop order settles ties: state outermost, then tide, then
    // wind. If flood in state 1 equals ebb in state 0, the ebb case is named because it comes
    // first. The wind direction itself is not reported.
    for (int s = 0; s < kLoadStates; ++s)
        for (int t = 0; t < kTideCount; ++t)
            for (int w = 0; w < kWindDirections; ++w)
                if (r.CaseN[ShipResultRecord::CaseCell(l, t, s, w)] > N) {
                    N = r.CaseN[ShipResultRecord::CaseCell(l, t, s, w)];
                    tide = t;
                    state = s;
                }
}

// Shows the largest case of each level, then the minimum by the code and the force selected for
// the ship with its three components.
void MooringSummary(CRTF* writer, const SummaryContext& c) {
    const ShipResultRecord& r = c.record;
    {
        CRTFTable table(writer);
        Row(table, {{2200, "水位"}, {2000, "最大系缆力N"}, {2000, "出现情况"}});
        for (int l = 0; l < CPDQW_CBHZ::kLevels; ++l) {
            double N = 0.0;
            int tide = 0;
            int state = 0;
            LargestCase(r, l, N, tide, state);
            Row(table, {{2200, Level(l)},
                        {2000, Num(N)},
                        {2000, calcframe::FormatTyped("%s%s", kTides[static_cast<std::size_t>(tide)], State(state))}});
        }
        // The minimum comes from no tide or state, hence the dashes in the last column.
        Row(table, {{2200, "荷载规范10.2.5规定"}, {2000, Num(r.Nmin)}, {2000, "---"}});
        table.EndTable();
    }
    CRTFTable table(writer);
    // This is the N that Take kept, the largest of the level forces, and not a maximum taken over
    // the rows above. A force typed in at the brief document's prompt is stored in the result
    // object, so it does not appear here.
    Row(table, {{5000, "计算选用系缆力"}, {2000, Num(r.N)}});
    Row(table, {{5000, "横向分力Nx＝Nsinαcosβ"}, {2000, Num(r.Nx)}});
    Row(table, {{5000, "纵向分力Ny＝Ncosαcosβ"}, {2000, Num(r.Ny)}});
    Row(table, {{5000, "竖向分力Nz＝Nsinβ"}, {2000, Num(r.Nz)}});
    table.EndTable();
}

void SqueezeTable(CRTF* writer, const SummaryContext& c) {
    const ShipResultRecord& r = c.record;
    constexpr int wide = 1300;
    CRTFTable table(writer);
    std::vector<Cell> head = {{4000, "水位"}};
    for (int l = 0; l < CPDQW_CBHZ::kLevels; ++l) head.push_back({wide, Level(l)});
    Row(table, head);
    // The rows read Kj2, which Take fills in mode 1 only.
    if (c.block.JKL.Mode == 1) {
        auto row = [&](const std::string& label, auto value) {
            std::vector<Cell> cells = {{4000, label}};
            for (std::size_t l = 0; l < CPDQW_CBHZ::kLevels; ++l) cells.push_back({wide, value(l)});
            Row(table, cells);
        };
        row("ΣFx", [&](std::size_t l) { return Num(r.SumFx[l]); });
        row("挤靠力不均匀系数Kj'", [&](std::size_t l) { return Num(r.Kj2[l]); });
        row("与船舶接触的橡胶护弦的组数或个数n",
            [&](std::size_t) { return calcframe::FormatTyped("%d", c.block.JKL.n); });
        // The value comes from the record; the label gives its formula. A factor of 1.3, a ΣFx of
        // 1000 and 10 fender groups make 130.
        row("F'j=K'j∑Fx/n", [&](std::size_t l) { return Num(r.Squeeze[l]); });
    }
    table.EndTable();
}

// Uses load state 0, the full ship, for both displacement and energy. The displacement is printed
// a second time as the mass M of the formula: ρ 0.8, M 10000 and Vn 0.1 give 0.4 · 10000 · 0.01 =
// 40.
void BerthingTable(CRTF* writer, const SummaryContext& c) {
    const double m = c.block.ShipA.States[0].Displacement;
    CRTFTable table(writer);
    Row(table, {{5000, "满载排水量Δf"}, {2000, Num(m)}});
    Row(table, {{5000, "有效动能系数ρ"}, {2000, Num(c.block.KA.Rho)}});
    Row(table, {{5000, "船舶质量M"}, {2000, Num(m)}});
    Row(table, {{5000, "船舶靠岸法向速度Vn"}, {2000, Num(c.block.KA.Vn)}});
    Row(table, {{5000, "船舶靠岸时的有效撞击能量E0＝ρ/2MVn2"}, {2000, Num(c.record.E0[0])}});
    table.EndTable();
}

// The energy the wharf takes from a moored ship: per pier on a pier wharf,
// per fender group on a quay wall.
double UsedImpact(const ShipResultRecord& r, bool pier, std::size_t cell) {
    return pier ? r.EwPier[cell] : r.EwGroup[cell];
}

void ImpactTables(CRTF* writer, const SummaryContext& c) {
    const CPDQWShip& ship = c.block.ShipA;
    const ShipResultRecord& r = c.record;
    // The wharf kind of the first ship's block applies to every ship; it selects the factor rows
    // and which of the two stored energies is shown.
    const bool pier = c.data.Ships[0].XB.Pier == 1;
    // A working copy, because the context is const and the structure factors are read from this
    // object after DealTypeXS has been called on it.
    CPDQW_CBHZ_ZJL_XB factors = c.block.XB;
    factors.DealTypeXS(factors.Pier);
    for (int l = 0; l < CPDQW_CBHZ::kLevels; ++l) {
        writer->InsertText("%d.%d %s\n", 5, l + 1, Level(l));
        const auto& wave = c.data.ShuiWei[static_cast<std::size_t>(l)].Waves[2];
        CRTFTable table(writer);
        Row(table, {{4000, "装载状态"}, {2000, State(0)}, {2000, State(1)}, {2000, State(2)}});
        // Each value function gets both the state and the record's cell: ship properties are
        // looked up by state, computed results by cell, which also carries the level.
        auto row = [&](const std::string& label, auto value) {
            std::vector<Cell> cells = {{4000, label}};
            for (int s = 0; s < kLoadStates; ++s) cells.push_back({2000, value(s, CPDQW_CBHZ::ImpactCell(l, s))});
            Row(table, cells);
        };
        row("码头结构形式影响系数αm", [&](int, std::size_t) { return Num(factors.Alpham); });
        row("码头结构形式影响系数βm", [&](int, std::size_t) { return Num(factors.Betam); });
        row("与船舶计算装载度相对应的平均吃水D", [&](int s, std::size_t) { return Num(ship.Draught(s)); });
        row("船舶宽度B", [&](int, std::size_t) { return Num(ship.Info.Breadth); });
        row("码头前水深d", [&](int, std::size_t) { return Num(Depth(c.data, l)); });
        row("船舶附加水体影响系数Cm", [&](int, std::size_t k) { return Num(r.Cm[k]); });
        row("码头结构影响系数α", [&](int, std::size_t) { return Num(factors.Alpha); });
        row("码头结构影响系数β", [&](int, std::size_t) { return Num(factors.Beta); });
        row("码头结构影响系数γ", [&](int, std::size_t) { return Num(factors.Gamma); });
        row("计算波高H", [&](int, std::size_t) { return Num(wave.Height); });
        row("波浪平均周期T", [&](int, std::size_t) { return Num(wave.Period); });
        row("波长L", [&](int, std::size_t k) { return Num(r.WaveLength[k]); });
        row("系泊船舶在横浪作用下的法向撞击速度VB", [&](int, std::size_t k) { return Num(r.VB[k]); });
        row("船舶质量m", [&](int s, std::size_t) { return Num(ship.States[static_cast<std::size_t>(s)].Displacement); });
        row("系泊船舶有效撞击能量Ewo", [&](int, std::size_t k) { return Num(r.Ew0[k]); });
        // A pier wharf shares the energy among n piers and shows K1 and n, while a quay wall shows
        // K2 alone.
        if (pier) {
            row("墩式码头撞击力不均匀系数K1", [&](int, std::size_t) { return Num(c.block.XB.K1); });
            row("靠船墩数目n", [&](int, std::size_t) { return calcframe::FormatTyped("%d", c.block.XB.n); });
        } else {
            row("岸壁式码头撞击力不均匀系数K2", [&](int, std::size_t) { return Num(c.block.XB.K2); });
        }
        row("Ew", [&](int, std::size_t k) { return Num(UsedImpact(r, pier, k)); });
        table.EndTable();
        writer->InsertText("\n");
    }
    // The 6 here and in the mooring summary heading is fixed and does not follow kLevels, so a
    // change in the number of levels must renumber both.
    writer->InsertText("%d.%d 横摇撞击力汇总表\n", 5, 6);
    CRTFTable table(writer);
    Row(table, {{3000, "水位"}, {3000, "最大横摇撞击力"}});
    double largest = 0.0;
    for (int l = 0; l < CPDQW_CBHZ::kLevels; ++l) {
        double level = 0.0;
        // Takes the worst load state of the level: energies of 30, 45 and 20 print 45. The largest
        // over all levels goes into the closing row, and since both maxima start at 0, a negative
        // value would show as 0.
        for (int s = 0; s < kLoadStates; ++s) level = std::max(level, UsedImpact(r, pier, CPDQW_CBHZ::ImpactCell(l, s)));
        largest = std::max(largest, level);
        Row(table, {{3000, Level(l)}, {3000, Num(level)}});
    }
    Row(table, {{3000, "最大横摇撞击力"}, {3000, Num(largest)}});
    table.EndTable();
}

}  // namespace

// Goes through the used ships and writes five sections for each, with numbering that starts again
// at 1. Inputs come from data and results from the records CalcShipLoads filled, so the two agree
// only while the data is unchanged since that run. Nothing here writes to either.
void WriteSummary(CRTF* writer, const CChuanBoHeZaiData& data, const CChuanBoHeZaiJiSuan& calc) {
    for (int s = 0; s < data.UsedShips(); ++s) {
        const CPDQW_CBHZ& block = data.Ships[static_cast<std::size_t>(s)];
        const gravitymodel::CMTShipInfo& ship = block.ShipA.Info;
        // The record has the same 0-based index as the ship block; a mismatch would print one
        // ship's loads under another's name.
        const SummaryContext c{data, block, calc.Record(s)};
        writer->InsertText("船型%d计算荷载\n\n", s + 1);
        writer->InsertText("%d 设计船型\n", 1);
        {
            CRTFTable table(writer);
            Row(table, {{1600, "船型"}, {1200, "载重吨(t)"}, {1000, "总长(m)"}, {1000, "型宽(m)"}, {1000, "型深(m)"},
                        {1400, "满载吃水(m)"}, {1400, "半载吃水(m)"}, {1400, "压载吃水(m)"}});
            Row(table, {{1600, ship.Name}, {1200, Num(ship.Deadweight)}, {1000, Num(ship.Length)},
                        {1000, Num(ship.Breadth)}, {1000, Num(ship.Depth)}, {1400, Num(ship.DraughtFull)},
                        {1400, Num(ship.DraughtHalf)}, {1400, Num(ship.DraughtBallast)}});
            table.EndTable();
        }
        writer->InsertText("\n");
        writer->InsertText("%d 系缆力汇总\n", 2);
        for (int l = 0; l < CPDQW_CBHZ::kLevels; ++l) {
            writer->InsertText("%d.%d %s\n", 2, l + 1, Level(l));
            writer->InsertText("%d.%d.%d 水流系缆力\n", 2, l + 1, 1);
            // One table holds both tides only when they need the same rows. Angles of 10° and 170°
            // are both not oblique and share a table; 10° and 60° differ, so each tide gets its
            // own.
            if (Oblique(CurrentAngle(data, 0)) == Oblique(CurrentAngle(data, 1))) {
                CurrentTable(writer, c, l, {0, 1});
            } else {
                CurrentTable(writer, c, l, {0});
                CurrentTable(writer, c, l, {1});
            }
            writer->InsertText("\n");
            writer->InsertText("%d.%d.%d 风成系缆力\n", 2, l + 1, 2);
            WindTable(writer, c);
            writer->InsertText("\n");
            writer->InsertText("%d.%d.%d 系缆力\n", 2, l + 1, 3);
            // Runs after the current and wind tables of the level, whose forces it adds up into
            // ΣFx and ΣFy.
            MooringTables(writer, c, l);
            writer->InsertText("\n");
        }
        writer->InsertText("%d.%d 系缆力汇总表\n", 2, 6);
        MooringSummary(writer, c);
        writer->InsertText("\n");
        writer->InsertText("%d 挤靠力\n", 3);
        SqueezeTable(writer, c);
        writer->InsertText("\n");
        writer->InsertText("%d 撞击力\n", 4);
        BerthingTable(writer, c);
        writer->InsertText("\n");
        writer->InsertText("%d 系泊船舶在波浪作用下的横摇撞击力\n", 5);
        ImpactTables(writer, c);
        writer->InsertText("\n\n");
    }
}

}  // namespace vesselloads
