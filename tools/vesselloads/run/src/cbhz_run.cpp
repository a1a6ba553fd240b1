// The ship-load run: check, the loads of every design ship while a
// document is written, the maxima and the used mooring force.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <calcframe/easy_input.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <gravitymodel/option_lists.h>
#include <gravitymodel/report_header.h>
#include <toolframe/tool_values.h>

#include "cbhz_document.h"
#include "vesselloads/cbhz_run.h"

namespace vesselloads {

namespace {

// Below this a direction factor of the mooring line counts as zero.
constexpr double kSmallAngleFactor = 1e-12;

using toolframe::ToolRange;

// The refusal of the first field outside its range (toolframe::
// FirstFieldFault), its label after `owner`; empty when all hold.
std::string FieldFault(const std::string& owner, std::initializer_list<toolframe::ToolField> fields) {
    const std::string fault = toolframe::FirstFieldFault(fields);
    // An empty fault must stay empty, with neither owner nor full stop added, because the callers
    // take any non-empty text as a refusal.
    return fault.empty() ? fault : owner + fault + "。";
}

// The first field of the current, a level's waves or the winds that no sea
// can have or the formulas cannot take.
std::string ConditionFault(const CChuanBoHeZaiData& data) {
    // The speeds stand at 3 (flood) and 4 (ebb) and the angles at 5 and 6. The list below pairs
    // each speed with its angle, so its indexes run 3, 5, 4, 6; that order decides which fault is
    // named first.
    const auto& v = data.ShuiLiu.Values;
    std::string fault = FieldFault("水流信息的", {{"水的密度", v[0], ToolRange::Positive},
                                                 {"水温", v[1]},
                                                 {"运动粘性系数", v[2], ToolRange::Positive},
                                                 {"水流流速(涨潮)", v[3], ToolRange::NonNegative},
                                                 {"流向角(涨潮)", v[5]},
                                                 {"水流流速(落潮)", v[4], ToolRange::NonNegative},
                                                 {"流向角(落潮)", v[6]}});
    // The fault.empty() test in the loop head ends the search at the first fault; without it the
    // next level's result would overwrite the text already found.
    for (int l = 0; l < CChuanBoHeZaiData::kLevels && fault.empty(); ++l) {
        const auto& level = data.ShuiWei[static_cast<std::size_t>(l)];
        const std::string name = gravitymodel::G_strShuiWei[static_cast<std::size_t>(l)] + "的";
        fault = FieldFault(name, {{"高程", level.Elevation}, {"剩余水头", level.ResidualHead}});
        // The third wave is the one the tables show and the formulas take.
        const auto& wave = level.Waves[2];
        // The wave is looked at only when the level's own fields hold, since this assignment would
        // otherwise replace their fault.
        if (fault.empty())
            fault = FieldFault(name + "波浪", {{"波高", wave.Height, ToolRange::NonNegative},
                                               {"周期", wave.Period}});
    }
    for (std::size_t w = 0; w < data.Winds.size() && fault.empty(); ++w)
        fault = FieldFault(gravitymodel::G_strWindGK[w] + "的",
                           {{"设计风速", data.Winds[w].Speed, ToolRange::NonNegative}});
    return fault;
}

// The first field of a design ship's sizes and factors that no ship can have
// or the formulas cannot take.
std::string ShipFault(const std::string& name, const CPDQW_CBHZ& block) {
    // The search runs from the hull through each load state to the mooring, squeeze and impact
    // factors, and each stage starts only while no fault is known. A ship with several bad fields
    // is thus refused for the first one in this order.
    const CPDQWShip& ship = block.ShipA;
    std::string fault = FieldFault(name + "的", {{"船长", ship.Info.Length, ToolRange::Positive},
                                                 {"型宽", ship.Info.Breadth},
                                                 {"型深", ship.Info.Depth, ToolRange::Positive},
                                                 {"载重量", ship.DW, ToolRange::NonNegative},
                                                 {"方形系数Cb", ship.Cb, ToolRange::NonNegative}});
    for (int state = 0; state < kLoadStates && fault.empty(); ++state) {
        const CPDQWShip_Param& p = ship.States[static_cast<std::size_t>(state)];
        fault = FieldFault(name + "的" + gravitymodel::G_strShipZK[static_cast<std::size_t>(state)],
                           {{"吃水", ship.Draught(state)},
                            {"排水量", p.Displacement, ToolRange::NonNegative},
                            {"水面以上横向受风面积", p.Axw, ToolRange::NonNegative},
                            {"水面以上纵向受风面积", p.Ayw, ToolRange::NonNegative},
                            {"集装箱横向受风面积", p.ContainerAxw, ToolRange::NonNegative},
                            {"集装箱纵向受风面积", p.ContainerAyw, ToolRange::NonNegative},
                            {"集装箱堆箱高度", p.StackHeight, ToolRange::NonNegative}});
    }
    if (fault.empty())
        fault = FieldFault(name + "的", {{"α", block.XLL.Alpha},
                                         {"β", block.XLL.Beta},
                                         {"挤靠力不均匀系数Kj", block.JKL.Kj, ToolRange::NonNegative},
                                         {"挤靠力不均匀系数K'j", block.JKL.Kj2, ToolRange::NonNegative},
                                         {"护舷接触长度", block.JKL.ContactLength, ToolRange::NonNegative},
                                         {"有效动能系数ρ", block.KA.Rho, ToolRange::NonNegative},
                                         {"船舶靠岸法向速度Vn", block.KA.Vn, ToolRange::NonNegative},
                                         {"撞击力系数k", block.XB.k, ToolRange::NonNegative},
                                         {"墩式码头撞击力不均匀系数K1", block.XB.K1, ToolRange::NonNegative},
                                         {"岸壁式码头撞击力不均匀系数K2", block.XB.K2, ToolRange::NonNegative}});
    return fault;
}

}  // namespace

// Merges one level into the ship's record and is called once per level on the same record. Three
// kinds of field behave differently: those with a level in their index keep every level, those
// indexed by load state alone keep the last level taken, and N with its components keeps the
// largest level.
void ShipResultRecord::Take(const ShipLevelValues& v, int mode) {
    const int l = v.Level;
    for (int t = 0; t < kTideCount; ++t)
        for (int s = 0; s < kLoadStates; ++s) {
            const ShipCurrentCase& c = v.Current[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
            // One flat index stands for level, tide and state; the summary reads the arrays back
            // through the same CurrentCell, so both sides must keep the argument order.
            const std::size_t cell = CPDQW_CBHZ::CurrentCell(l, t, s);
            BB[cell] = c.BB;
            S[cell] = c.S;
            Cxsc[cell] = c.Cxsc;
            Cxmc[cell] = c.Cxmc;
            Cxc[cell] = c.Cxc;
            Cyc[cell] = c.Cyc;
            Fxsc[cell] = c.Fxsc;
            Fxmc[cell] = c.Fxmc;
            Fyc[cell] = c.Fyc;
            for (int w = 0; w < kWindDirections; ++w)
                CaseN[CaseCell(l, t, s, w)] =
                    v.Mooring[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)][static_cast<std::size_t>(w)].N;
        }
    // The wind fields and E0 have a slot per load state and none per level, so each call
    // overwrites what the level before it left.
    for (std::size_t s = 0; s < kLoadStates; ++s) {
        const ShipWindState& w = v.Wind[s];
        ContainerAxw[s] = w.ContainerAxw;
        ContainerAyw[s] = w.ContainerAyw;
        HeightAboveWater[s] = w.HeightAboveWater;
        Kx1[s] = w.Kx1;
        Ky1[s] = w.Ky1;
        K2[s] = w.K2;
        Fxw[s] = w.Fxw;
        Fyw[s] = w.Fyw;
        E0[s] = v.E0[s];
        const std::size_t cell = CPDQW_CBHZ::ImpactCell(l, static_cast<int>(s));
        const ShipImpactState& impact = v.Impact[s];
        // The wave length belongs to the level, yet it is stored for each state so that the impact
        // tables can read it with the same cell as Cm, VB and Ew0.
        WaveLength[cell] = v.WaveLength;
        k[cell] = impact.k;
        Cm[cell] = impact.Cm;
        VB[cell] = impact.VB;
        Ew0[cell] = impact.Ew0;
        EwPier[cell] = impact.EwPier;
        EwGroup[cell] = impact.EwGroup;
    }
    Nmin = v.Nmin;
    // The components move together with N, so they stay those of one and the same level. The
    // comparison is strict: if the record holds 300 and two levels of 450 follow, the first of the
    // two stays.
    if (v.N > N) {
        N = v.N;
        Nx = v.Nx;
        Ny = v.Ny;
        Nz = v.Nz;
    }
    // From here each array has one slot per level. The squeeze factor goes to Kj2 in mode 1 and to
    // Kj in any other mode, so the array not chosen keeps what the reset of the record gave it.
    const auto level = static_cast<std::size_t>(l);
    SumFx[level] = v.GoverningSumFx;
    (mode == 1 ? Kj2 : Kj)[level] = v.SqueezeFactor;
    Squeeze[level] = v.Squeeze;
}

// Every slot gets its record here because CalcShipLoads dereferences it without a null test.
CChuanBoHeZaiJiSuan::CChuanBoHeZaiJiSuan() {
    for (auto& record : m_records) record = std::make_unique<ShipResultRecord>();
}

// The cast gives null when m_pData is unset or of another type, which is why the methods that call
// this test the pointer before they use it.
CChuanBoHeZaiData* CChuanBoHeZaiJiSuan::Data() const { return dynamic_cast<CChuanBoHeZaiData*>(m_pData); }

CChuanBoHeZaiResult* CChuanBoHeZaiJiSuan::Result() const { return dynamic_cast<CChuanBoHeZaiResult*>(m_pResult); }

// Works in two stages. Invalid numbers and values outside their range end the check at the first
// message, since later tests would compute with them; the physical checks after that go through
// fail and carry on, so one run can report several. Returns 1 only when nothing was refused.
int CChuanBoHeZaiJiSuan::CheckData() {
    CChuanBoHeZaiData* data = Data();
    if (!data) return 0;
    int ok = 1;
    // Captures ok by reference, so a single failure makes the final result 0 while the remaining
    // checks still run and report.
    auto fail = [&ok](const std::string& text) {
        tell_error(0, text);
        ok = 0;
    };
    if (const char* invalid = toolframe::FirstInvalidField({{"码头前沿底高程(m)", data->FrontBottom},
                                                            {"系缆点距离(m)", data->MooringDistance},
                                                            {"系缆点高度(m)", data->MooringHeight}})) {
        tell_error(0, std::string(invalid) + "的值无效。");
        return 0;
    }
    auto shipName = [data](int s) {
        return "船型" + std::to_string(s + 1) + "(" + data->Ships[static_cast<std::size_t>(s)].ShipA.Info.Name + ")";
    };
    // Values no sea or ship can have and that the formulas cannot take are
    // refused before any other check computes with them (a width, draught
    // or period of 0 or less by the checks below).
    std::string fault = ConditionFault(*data);
    for (int s = 0; s < data->UsedShips() && fault.empty(); ++s)
        fault = ShipFault(shipName(s), data->Ships[static_cast<std::size_t>(s)]);
    if (!fault.empty()) {
        tell_error(0, fault);
        return 0;
    }
    // The angles of the first block serve every ship.
    if (data->UsedShips() > 0) {
        double Nx = 0.0, Ny = 0.0, Nz = 0.0;
        // A unit force turns the components into bare direction factors: Nx = sinα·cosβ and Ny =
        // cosα·cosβ. Their hypotenuse is cosβ; for α 30° and β 15° they are 0.483 and 0.837, which
        // gives 0.966.
        data->Ships[0].XLL.CalComponents(1.0, Nx, Ny, Nz);
        const double cosBeta = std::hypot(Nx, Ny);
        // β must be tested first, because at 90° both horizontal factors vanish and the α messages
        // would blame the wrong angle. A tolerance is needed since the cosine of 90° comes out
        // near 6e-17 in floating point, not as 0. The mooring force is divided by these factors.
        if (cosBeta < kSmallAngleFactor)
            fail(shipName(0) + "的系缆与水平面夹角β不能为90°。");
        else if (std::fabs(Nx) < kSmallAngleFactor)
            fail(shipName(0) + "的系缆水平投影与前沿线夹角α不能为0°。");
        else if (std::fabs(Ny) < kSmallAngleFactor)
            fail(shipName(0) + "的系缆水平投影与前沿线夹角α不能为90°。");
    }
    for (int l = 0; l < CChuanBoHeZaiData::kLevels; ++l) {
        const auto& level = data->ShuiWei[static_cast<std::size_t>(l)];
        const std::string& name = gravitymodel::G_strShuiWei[static_cast<std::size_t>(l)];
        // Water depth is the level's elevation minus the front bottom, so an elevation equal to
        // the bottom is refused too. With a level of 2.0 and a bottom of -12.0 the depth is 14.0.
        if (level.Elevation <= data->FrontBottom) fail(name + "不高于码头前沿底高程，水深为0。");
        if (level.Waves[2].Period <= 0.0) fail(name + "的波浪周期应大于0。");
    }
    for (int s = 0; s < data->UsedShips(); ++s) {
        const CPDQW_CBHZ& block = data->Ships[static_cast<std::size_t>(s)];
        const CPDQWShip& ship = block.ShipA;
        const std::string name = shipName(s);
        if (ship.Info.Breadth <= 0.0) fail(name + "的型宽应大于0。");
        for (int state = 0; state < kLoadStates; ++state)
            if (ship.Draught(state) <= 0.0)
                fail(name + "的" + gravitymodel::G_strShipZK[static_cast<std::size_t>(state)] + "吃水应大于0。");
        // The mooring formula divides by n, the number of bollards that share the force, so at
        // least one is required.
        if (block.XLL.n < 1) fail(name + "的受力系船柱数目应大于0。");
    }
    return ok;
}

// Runs every used ship without a document and puts the largest mooring force into the result. It
// returns 1 even when there is no data, so the return value does not tell whether anything was
// computed.
int CChuanBoHeZaiJiSuan::JiSuan() {
    CChuanBoHeZaiData* data = Data();
    if (!data) return 1;
    // A reference into the first block, not a copy; the loop skips ship 0 for the angles, so the
    // source does not change while the others take it over.
    const CPDQW_CBHZ_XLL& first = data->Ships[0].XLL;
    for (int s = 0; s < data->UsedShips(); ++s) {
        CPDQW_CBHZ& block = data->Ships[static_cast<std::size_t>(s)];
        if (s > 0) {
            block.XLL.Alpha = first.Alpha;
            block.XLL.Beta = first.Beta;
        }
        // Both this and the shared angles are written before the copies in the next loop are
        // taken, so they survive the restore there. CreateJss does not repeat these steps.
        block.ShipA.FullDisplacement = block.ShipA.States[0].Displacement;
    }
    // The shell saves the result file before it writes the documents: the
    // run without a document gives the file its mooring force.
    double Nmax = 0.0, Fjmax = 0.0, E0max = 0.0, Ewmax = 0.0;
    for (int s = 0; s < data->UsedShips(); ++s) {
        // The level computation gets the block by non-const reference, so a copy is put back
        // afterwards and the run leaves the user's input as it was.
        const CPDQW_CBHZ kept = data->Ships[static_cast<std::size_t>(s)];
        CalcShipLoads(nullptr, s, Nmax, Fjmax, E0max, Ewmax, 1);
        data->Ships[static_cast<std::size_t>(s)] = kept;
    }
    // With no ship in use the forces in the result stay as they are, rather than being set to 0.
    if (data->UsedShips() > 0) {
        SetComputedForce(Nmax);
        // The used force starts equal to the computed one; a brief document can replace it later
        // with a typed value.
        SetUsedForce(Nmax);
    }
    return 1;
}

// The four maxima are running values across ships: the caller sets them to 0 before the first ship
// and passes the same variables on, so ships of 300 and 450 leave Nmax at 450. An index outside
// the used ships returns without touching them or the record. Without a writer, brief has no
// effect.
void CChuanBoHeZaiJiSuan::CalcShipLoads(CRTF* writer, int ship, double& Nmax, double& Fjmax, double& E0max,
                                        double& Ewmax, int brief) {
    CChuanBoHeZaiData* data = Data();
    if (!data || ship < 0 || ship >= data->UsedShips()) return;
    CPDQW_CBHZ& block = data->Ships[static_cast<std::size_t>(ship)];
    ShipResultRecord& record = *m_records[static_cast<std::size_t>(ship)];
    // The reset is needed because Take only raises N. If an earlier run left 500 and this one
    // reaches 300, the old 500 would otherwise stay in the record.
    record = ShipResultRecord{};
    m_bComputed = true;
    if (writer && brief) WriteBriefHead(writer);
    for (int l = 0; l < CChuanBoHeZaiData::kLevels; ++l) {
        ShipLevelValues values;
        ComputeShipLevel(*data, block, l, values);
        // Must follow ComputeShipLevel, which fills values. The levels go in ascending order, so
        // the last one decides the fields that have no level index.
        record.Take(values, block.JKL.Mode);
        Nmax = std::max(Nmax, values.N);
        Fjmax = std::max(Fjmax, values.Squeeze);
        E0max = std::max(E0max, values.E0Max);
        Ewmax = std::max(Ewmax, values.EwMax);
        if (!writer) continue;
        if (brief)
            WriteBriefLine(writer, values);
        else
            WriteDetailedLevel(writer, block, ship, values);
    }
}

void CChuanBoHeZaiJiSuan::SetComputedForce(double N) {
    CChuanBoHeZaiResult* result = Result();
    CChuanBoHeZaiData* data = Data();
    if (!result || !data) return;
    auto& R = result->m_ShipLoad.R;
    R[kRecordComputedN] = N;
    // The three slots after N take its components, split with the first block's angles, as these
    // serve all ships. For N = 450, α 30° and β 15° they are about 217.3, 376.4 and 116.5.
    data->Ships[0].XLL.CalComponents(N, R[kRecordComputedN + 1], R[kRecordComputedN + 2], R[kRecordComputedN + 3]);
}

// Fills a second group of four slots, so a force typed by the user never overwrites the computed
// one.
void CChuanBoHeZaiJiSuan::SetUsedForce(double N) {
    CChuanBoHeZaiResult* result = Result();
    CChuanBoHeZaiData* data = Data();
    if (!result || !data) return;
    auto& R = result->m_ShipLoad.R;
    R[kRecordUsedN] = N;
    data->Ships[0].XLL.CalComponents(N, R[kRecordUsedN + 1], R[kRecordUsedN + 2], R[kRecordUsedN + 3]);
}

// The summary branch only prints records, while the brief and detailed branches compute every ship
// again and refill them. Each path that passes Push_ENV must reach a Pop_ENV, including the early
// return. The result is 1 in all cases, even without a writer or data.
int CChuanBoHeZaiJiSuan::CreateJss(int report, CRTF* writer) {
    CChuanBoHeZaiData* data = Data();
    if (!writer || !data) return 1;
    writer->Push_ENV();
    gravitymodel::OutPutJSSHead(writer, "船舶荷载计算", {"《港口工程荷载规范》JTS 144-1-2010"});
    if (report == kSummaryReport) {
        WriteSummary(writer, *data, *this);
        writer->Pop_ENV();
        return 1;
    }
    // Any report value other than the summary and the brief one yields the detailed document.
    const int brief = report == kBriefReport ? 1 : 0;
    WriteConditions(writer, *data);
    writer->InsertText("\n\n");
    writer->InsertText("二、计算结果\n");
    double Nmax = 0.0, Fjmax = 0.0, E0max = 0.0, Ewmax = 0.0;
    for (int s = 0; s < data->UsedShips(); ++s) {
        writer->InsertText("\n");
        writer->InsertText(" 2.%d 船型%d荷载计算\n", s + 1, s + 1);
        // The document computes on the block; the block goes back as it was.
        const CPDQW_CBHZ kept = data->Ships[static_cast<std::size_t>(s)];
        CalcShipLoads(writer, s, Nmax, Fjmax, E0max, Ewmax, brief);
        data->Ships[static_cast<std::size_t>(s)] = kept;
    }
    if (data->UsedShips() > 0) {
        SetComputedForce(Nmax);
        // Only the brief document sets the used force. A detailed one renews the computed force
        // and leaves the used force from the run or an earlier brief document.
        if (brief) {
            double used = Nmax;
            // A MooringPrompt of 0 means the user is asked; any other value takes the computed
            // force silently.
            if (data->MooringPrompt == 0) {
                CEasyInput form(125, 100);
                form.AddText("系缆力计算值", calcframe::FormatTyped("%.3f", Nmax));
                form.AddDouble("系缆力交互值", &used, "%.3f");
                // The form edits used directly, so anything but a confirmed input sets it back.
                // With Nmax 450 and a confirmed 500, the result holds 450 as computed and 500 as
                // used.
                if (form.DoInput("系缆力交互") != 1) used = Nmax;
            }
            SetUsedForce(used);
        }
    }
    // Has to come after the forces are set, since it is handed the result object, which can be
    // null, along with the maxima.
    WriteClosingLines(writer, *data, Result(), Nmax, Fjmax, E0max, Ewmax);
    writer->Pop_ENV();
    return 1;
}

}  // namespace vesselloads
