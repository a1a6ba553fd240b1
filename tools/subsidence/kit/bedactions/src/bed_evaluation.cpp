// The load items of the included actions on the wall's bed.

#include <algorithm>
#include <string>

#include <calcframe/typed_format.h>
#include <gravitymodel/fenbuli.h>

#include "subsidence/bed_actions.h"
#include "subsidence/bed_host_reads.h"

namespace subsidence {

namespace {

using Kind = gravitymodel::CGRQWDuanMianHeZai::LOAD_TYL_TYPE;
// Load type of the passive earth pressure.
constexpr MT_LOAD_TYPE kPassiveEarth = 4;
// The calculation level of the structure bottom and of the bed bottom.
constexpr int kStructureBottom = 1;
// Used only for the bed-thickness addition, which compares the earth pressure at this level with
// that at the structure bottom.
constexpr int kBedBottom = 2;
// Calculation lengths up to this value count as zero, which keeps the mooring force from being
// divided by nothing.
constexpr double kNoWidth = 1e-5;

// A plain cast without a range check: the combination's water level must already be a valid level
// index.
gravitymodel::MT_SHUIWEI Level(const CGRQWWDJSActionCombination& c) {
    return static_cast<gravitymodel::MT_SHUIWEI>(c.waterLevel);
}

bool Transient(const CGRQWWDJSActionCombination& c) { return c.combType == mtcomb::kTransient; }
bool Seismic(const CGRQWWDJSActionCombination& c) { return c.combType == mtcomb::kSeismic; }

// The item again with another name and value.
CWenDingResLoad Named(const CWenDingResLoad& item, const std::string& name, double value) {
    // Working on a copy keeps the caller's item unchanged, so one item can serve several lists
    // while its types and factors go along with each entry.
    CWenDingResLoad copy = item;
    copy.SetName(name);
    copy.value = value;
    return copy;
}

}  // namespace

bool CBedActionEvaluator::MomentAboutHeel(const CGRQWWDJSActionCombination& combination) {
    // The self-weight and the wave uplift both ask this function, so their moments always refer to
    // the same edge. Changing the rule in one place only would mix moments about toe and heel.
    return Transient(combination) && combination.hasBackfill == 0;
}

// Appends to the lists without clearing them; whoever calls it decides whether they start empty.
// Each action passes through the handlers below until one claims its load type.
int CBedActionEvaluator::EvaluateBedActions(int condition, const CGRQWWDJSActionCombination& combination,
                                            double xToe, double baseLevel, double calcLength,
                                            CDiJiYingLiResultOne& lists) const {
    for (const std::unique_ptr<CMTAction>& action : combination.actions) {
        if (!action->participates) continue;
        CWenDingResLoad item;
        item.SetName(action->name);
        item.dominant = action->dominant;
        item.actionType = action->actionType;
        item.loadType = action->loadType;
        item.partialFactor = action->partialFactor;
        // Seismic combinations take their own combination factor; the partial and quasi-permanent
        // factors come from the same fields in every kind.
        item.combFactor = Seismic(combination) ? action->seismicCombFactor : action->combFactor;
        item.quasiPermFactor = action->quasiPermFactor;
        // The chain stops at the first handler that returns 1. A handler also returns 1 when it
        // owns the type but has nothing to add, so such an action does not fall through to
        // AddOtherAction.
        if (AddEarthPressureAction(condition, combination, *action, item, lists) ||
            AddWaveAction(condition, combination, *action, item, lists) ||
            AddSelfWeightAction(condition, combination, *action, item, lists) ||
            AddSeismicInertiaAction(condition, combination, *action, item, lists))
            continue;
        AddOtherAction(condition, combination, *action, item, xToe, baseLevel, calcLength, lists);
    }
    return 1;
}

// Turns the load type into a pressure kind, a name and an index, fetches the matching pressure
// profile from the section, and takes its horizontal and vertical resultants in separate passes.
// The horizontal pass feeds the overturning moment, the vertical pass the resisting one.
int CBedActionEvaluator::AddEarthPressureAction(int condition, const CGRQWWDJSActionCombination& combination,
                                                const CMTAction& action, CWenDingResLoad& item,
                                                CDiJiYingLiResultOne& lists) const {
    const MT_LOAD_TYPE type = action.loadType;
    std::string name;
    Kind kind = Kind::TYL_TianTu;
    int index = action.actionTag;
    switch (type) {
    case mtload::kEarthPressure:
    case mtload::kSeismicEarthPressure:
        name = "填料土压力";
        break;
    case kPassiveEarth:
        // The type is claimed without adding anything, so passive pressure never enters the lists
        // from here.
        return 1;
    case mtload::kUserLoadEarth:
    case mtload::kUserLoadSeismicEarth: {
        // The strip count splits the shared numbering and must come from the list the assembly
        // used: construction loads in a transient combination, custom loads otherwise. With 2
        // strips, index 3 is a point load; it is named number 3 - 2 + 1 = 2 and looked up at index
        // 1.
        const int n = static_cast<int>(Transient(combination) ? HostConstructionStrips(project_, condition).size()
                                                              : HostCustomStrips(project_, condition).size());
        if (index < n) {
            name = calcframe::FormatTyped("自定义分布荷载%d土压力", index + 1);
            kind = Kind::TYL_FenBu;
        } else {
            name = calcframe::FormatTyped("自定义集中荷载%d土压力", index - n + 1);
            kind = Kind::TYL_JiZhong;
            index -= n;
        }
        break;
    }
    case mtload::kStorageEarth:
    case mtload::kStorageSeismicEarth:
        name = calcframe::FormatTyped("堆货%d土压力", index + 1);
        kind = Kind::TYL_DuiHuo;
        break;
    case mtload::kRearRailEarth:
    case mtload::kRearRailSeismicEarth:
        name = "起重机后轨土压力";
        kind = Kind::TYL_MenJi;
        break;
    default:
        return 0;
    }
    // One load can have several profiles. Water level, condition, the transient flag and the
    // seismic flag together with the index select the one that fits this combination.
    const gravitymodel::CMTTuYaLi* profile = section_.HeZai.GetTYLPtr(
        kind, Level(combination), condition, Transient(combination) ? 1 : 0, Seismic(combination) ? 1 : 0, index);
    // Without a profile the action adds nothing but still counts as handled.
    if (!profile) return 1;
    double E = 0, M = 0;
    section_.GetTYLEAll(profile, kStructureBottom, 1, E, M);
    const std::string horizontal = name + "水平分力";
    lists.AddHk(Named(item, horizontal, E));
    lists.AddMo(Named(item, name, M));
    if (bedThicknessEarth) {
        double E2 = 0, M2 = 0;
        section_.GetTYLEAll(profile, kBedBottom, 1, E2, M2);
        // Only the share of the bed thickness is stored: 120 down to the bed bottom less 100 down
        // to the structure bottom gives 20. E must still hold the horizontal force here, so this
        // block has to stay ahead of the reset below.
        lists.AddHk_TYLJC(Named(item, horizontal, E2 - E));
    }
    // The same variables serve the vertical pass, so they start again from zero.
    E = M = 0;
    section_.GetTYLEAll(profile, kStructureBottom, 2, E, M);
    lists.AddVk(Named(item, name + "竖向分力", E));
    lists.AddMR(Named(item, name, M));
    return 1;
}

int CBedActionEvaluator::AddWaveAction(int, const CGRQWWDJSActionCombination& combination, const CMTAction& action,
                                       CWenDingResLoad& item, CDiJiYingLiResultOne& lists) const {
    const bool uplift = action.loadType == mtload::kWaveUplift;
    if (!uplift && action.loadType != mtload::kWaveForce) return 0;
    // Wave actions add nothing in a seismic combination, though the type is still claimed.
    if (Seismic(combination)) return 1;
    // Outside transient combinations the wave state is 2 when the combination's flag is set and 1
    // otherwise. A transient one uses state 0, and without backfill it also switches from trough
    // to crest.
    int state = combination.waveState ? 2 : 1;
    int trough = 1;
    if (Transient(combination)) {
        state = 0;
        trough = combination.hasBackfill ? 1 : 0;
    }
    const bool resists = !MomentAboutHeel(combination);
    double F = 0, M = 0;
    section_.GetBLLEAll(kStructureBottom, state, trough, Level(combination), resists ? 1 : 0, uplift ? 1 : 0, F, M);
    if (uplift) {
        // Downward loads are positive in the vertical list, so uplift enters with its sign turned:
        // 30 becomes -30. About the toe its moment likewise reduces the resisting side; about the
        // heel it is added to the overturning side instead.
        lists.AddVk(Named(item, "浮托力", -F));
        if (resists)
            lists.AddMR(Named(item, "浮托力", -M));
        else
            lists.AddMo(Named(item, "浮托力", M));
    } else {
        // The name follows the trough flag: suction at a trough, pressure at a crest. Either way
        // the moment goes to the overturning list.
        const std::string name = trough == 1 ? "波吸力" : "波压力";
        lists.AddHk(Named(item, name, F));
        lists.AddMo(Named(item, name, M));
    }
    return 1;
}

int CBedActionEvaluator::AddSelfWeightAction(int, const CGRQWWDJSActionCombination& combination,
                                             const CMTAction& action, CWenDingResLoad& item,
                                             CDiJiYingLiResultOne& lists) const {
    const MT_LOAD_TYPE type = action.loadType;
    if (type != mtload::kSelfWeight && type != mtload::kTopFillWeight) return 0;
    double V = 0, M = 0;
    // The moment reference: the front toe, but the heel for a transient
    // combination without backfill (the bed stress then measures ξ from
    // the heel).
    section_.GetJGZZEAll(kStructureBottom, static_cast<gravitymodel::GRQWJIEGOU_TYPE>(structureType_),
                         Level(combination), Transient(combination) ? 1 : 0, MomentAboutHeel(combination) ? 0 : 1,
                         type == mtload::kSelfWeight ? 1 : 0, V, M);
    // Force and moment are negated before they are stored. The action's own name is kept, since
    // this method serves both the structure's weight and that of the fill above it.
    lists.AddVk(Named(item, item.name, -V));
    lists.AddMR(Named(item, item.name, -M));
    return 1;
}

int CBedActionEvaluator::AddSeismicInertiaAction(int, const CGRQWWDJSActionCombination& combination,
                                                 const CMTAction& action, CWenDingResLoad& item,
                                                 CDiJiYingLiResultOne& lists) const {
    const MT_LOAD_TYPE type = action.loadType;
    // The range test relies on the four inertia load types having consecutive values, from the
    // structure's horizontal one to the fill's vertical one. A new type placed between them would
    // be taken for inertia.
    if (type < mtload::kSeismicH || type > mtload::kFillSeismicV) return 0;
    const bool horizontal = type == mtload::kSeismicH || type == mtload::kFillSeismicH;
    const bool structure = type == mtload::kSeismicH || type == mtload::kSeismicV;
    double F = 0, M = 0;
    section_.GetJGGXLEAll(kStructureBottom, static_cast<gravitymodel::GRQWJIEGOU_TYPE>(structureType_),
                          Level(combination), horizontal ? 1 : 0, structure ? 1 : 0, F, M);
    if (horizontal)
        lists.AddHk(Named(item, item.name, F));
    else
        lists.AddVk(Named(item, item.name, F));
    // The moment goes to the overturning list for the vertical inertia force as well as for the
    // horizontal one.
    lists.AddMo(Named(item, item.name, M));
    return 1;
}

void CBedActionEvaluator::AddOtherAction(int condition, const CGRQWWDJSActionCombination& combination,
                                         const CMTAction& action, CWenDingResLoad& item, double xToe,
                                         double baseLevel, double calcLength, CDiJiYingLiResultOne& lists) const {
    const int index = action.actionTag;
    // This plane is taken at the base level and limits how much of a surcharge counts as standing
    // on the structure.
    const double plane = section_.GetTYLX(baseLevel);
    switch (action.loadType) {
    case mtload::kResidualWater: {
        double Pw = 0, Mw = 0;
        // A water level outside the project's list reads as elevation 0 and head 0 here.
        gravitymodel::CMTShengYuSYL::Get_PwAndMw(HostWaterElevation(project_, combination.waterLevel),
                                                 HostResidualHead(project_, combination.waterLevel),
                                                 HostWaterUnitWeight(project_), baseLevel, Pw, Mw);
        lists.AddHk(Named(item, "剩余水压力", Pw));
        lists.AddMo(Named(item, "剩余水压力", Mw));
        break;
    }
    case mtload::kMooring: {
        // Evaluated in every combination that lists it.
        if (calcLength <= kNoWidth) break;
        const HostMooring m = HostMooringOf(section_);
        const double xArm = m.x - xToe;
        // The lever arm runs from the base up to the bollard. A wharf top at 5, a bollard 0.5
        // above it and a base at -10 give 15.5, so a horizontal force of 200 over a length of 20
        // adds 155 to the moment.
        const double yArm = HostWharfTop(project_) + m.height - baseLevel;
        lists.AddHk(Named(item, "系缆力水平分力", m.horizontal / calcLength));
        lists.AddVk(Named(item, "系缆力竖向分力", m.vertical / calcLength));
        lists.AddMo(Named(item, "系缆力", (xArm * m.vertical + yArm * m.horizontal) / calcLength));
        break;
    }
    case mtload::kCraneWheel: {
        const HostCrane crane = HostCraneOf(section_, condition, plane);
        // The clamp keeps a working case outside the table from reading past the arrays; it takes
        // the nearest case instead.
        const std::size_t wc = static_cast<std::size_t>(std::clamp(combination.craneCase, 0, HostCrane::kCases - 1));
        const bool front = index == 0;
        const char* rail = front ? "前轨" : "后轨";
        const double x = front ? crane.frontX : crane.rearX;
        const double V = front ? crane.frontV[wc] : crane.rearV[wc];
        const double H = front ? crane.frontH[wc] : crane.rearH[wc];
        lists.AddVk(Named(item, calcframe::FormatTyped("起重机%s竖向轮压", rail), V));
        lists.AddHk(Named(item, calcframe::FormatTyped("起重机%s水平轮压", rail), H));
        // The vertical wheel load resists with its distance from the toe, while the horizontal one
        // overturns with the height of the rail top above the base.
        lists.AddMR(Named(item, calcframe::FormatTyped("起重机%s竖向轮压力矩", rail), (x - xToe) * V));
        lists.AddMo(Named(item, calcframe::FormatTyped("起重机%s水平轮压力矩", rail), (crane.railTop - baseLevel) * H));
        break;
    }
    case mtload::kStorage: {
        const std::vector<HostStrip> yards = HostYardLoads(project_, condition);
        // The loads are read afresh from the project, so an index that no longer fits the list is
        // passed over.
        if (index < 0 || index >= static_cast<int>(yards.size())) break;
        const HostStrip& y = yards[static_cast<std::size_t>(index)];
        if (y.x >= plane) break;
        // Only the part in front of the plane bears on the structure. A strip from 8 of width 6
        // with the plane at 10 keeps a width of 2; at intensity 20 the force is 40, acting at 9,
        // and with the toe at 2 the moment is 280.
        const double w = std::min(y.width, plane - y.x);
        const double V = y.q0 * w;
        lists.AddVk(Named(item, item.name, V));
        lists.AddMR(Named(item, item.name, V * (y.x + w / 2 - xToe)));
        break;
    }
    case mtload::kUserLoad: {
        const std::vector<HostStrip> strips = HostCustomStrips(project_, condition);
        const int n = static_cast<int>(strips.size());
        if (index >= 0 && index < n) {
            const HostStrip& s = strips[static_cast<std::size_t>(index)];
            if (s.x >= plane) break;
            double w = s.width, q1 = s.q1;
            if (s.x + s.width > plane) {
                w = plane - s.x;
                // The end intensity is interpolated at the cut. A strip from 6 of width 8, rising
                // from 10 to 30, cut at 10 keeps a width of 4 and ends at 10 + 20 * 4 / 8 = 20,
                // which gives a force of 60. The width cannot be zero here, since the strip starts
                // before the plane and ends beyond it.
                q1 = s.q0 + (s.q1 - s.q0) * w / s.width;
            }
            const double V = (s.q0 + q1) / 2 * w;
            lists.AddVk(Named(item, item.name, V));
            lists.AddMR(Named(item, item.name, V * (s.x + w / 2 - xToe)));
        } else {
            const std::vector<HostPoint> points = HostCustomPoints(project_, condition);
            // This check also catches a negative index, which fails the strip test above and
            // arrives here.
            if (index - n < 0 || index - n >= static_cast<int>(points.size())) break;
            const HostPoint& p = points[static_cast<std::size_t>(index - n)];
            if (p.x >= plane) break;
            lists.AddVk(Named(item, item.name, p.force));
            lists.AddMR(Named(item, item.name, p.force * (p.x - xToe)));
        }
        break;
    }
    // Load types without a rule in any handler are passed over silently.
    default:
        break;
    }
}

}  // namespace subsidence
