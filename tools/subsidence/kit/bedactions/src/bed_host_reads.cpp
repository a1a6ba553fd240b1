// The host reads of the settlement and bearing tools.

#include "subsidence/bed_host_reads.h"

#include <algorithm>

#include <gravitymodel/zhuti_jiegou.h>

namespace subsidence {

namespace {

// Gives a pointer into the project, valid only as long as the project is. Conditions other than 0
// and 1 give null, which the readers below turn into an empty list.
const gravitymodel::CMTGongYiTiaoJian* Condition(const gravitymodel::CGRQWGongCheng& project, int k) {
    return k == 0 || k == 1 ? &project.GongYi[static_cast<std::size_t>(k)] : nullptr;
}

template <class List>
std::vector<HostStrip> Strips(const List& list) {
    std::vector<HostStrip> out;
    // The stored count is clamped to the list's capacity, so a negative or oversized count cannot
    // lead to reading outside the items.
    for (int i = 0; i < std::clamp(list.Count, 0, List::kCapacity); ++i) {
        const auto& load = list.Items[static_cast<std::size_t>(i)];
        // Filled by position: the order must follow the fields of HostStrip, which are start,
        // width, first and last intensity.
        out.push_back({load.StartX, load.Length, load.q1, load.q2});
    }
    return out;
}

// The counterpart of Strips for line loads, with the same limit on the count.
template <class List>
std::vector<HostPoint> Points(const List& list) {
    std::vector<HostPoint> out;
    for (int i = 0; i < std::clamp(list.Count, 0, List::kCapacity); ++i) {
        const auto& load = list.Items[static_cast<std::size_t>(i)];
        out.push_back({load.x, load.Value});
    }
    return out;
}

}  // namespace

int HostConditionCount(const gravitymodel::CGRQWGongCheng& project) {
    // A stored value of 3 means two conditions; every other value, also zero or a negative one,
    // means one.
    return project.BaseInfo.RailCount == 3 ? 2 : 1;
}

int HostWharfType(const gravitymodel::CGRQWGongCheng& project) { return project.BaseInfo.WharfType; }
double HostWharfTop(const gravitymodel::CGRQWGongCheng& project) { return project.BaseInfo.WharfTop; }
double HostBedTop(const gravitymodel::CGRQWGongCheng& project) { return project.BaseInfo.BedTop; }
double HostBackfillTop(const gravitymodel::CGRQWGongCheng& project) { return project.BackfillTop; }

double HostWaterElevation(const gravitymodel::CGRQWGongCheng& project, int w) {
    // An index outside the list reads as 0, which callers cannot tell from a real elevation of 0.
    return w >= 0 && w < static_cast<int>(project.ShuiWei.size()) ? project.ShuiWei[static_cast<std::size_t>(w)].Elevation
                                                                   : 0.0;
}

double HostResidualHead(const gravitymodel::CGRQWGongCheng& project, int w) {
    return w >= 0 && w < static_cast<int>(project.ShuiWei.size())
               ? project.ShuiWei[static_cast<std::size_t>(w)].ResidualHead
               : 0.0;
}

// Only the first entry of the record is used; a density of 1.025 gives 10.25.
double HostWaterUnitWeight(const gravitymodel::CGRQWGongCheng& project) { return 10.0 * project.ShuiLiu.Values[0]; }

std::vector<HostStrip> HostYardLoads(const gravitymodel::CGRQWGongCheng& project, int k) {
    const auto* c = Condition(project, k);
    if (!c) return {};
    // Yard loads carry one intensity.
    std::vector<HostStrip> out = Strips(c->DuiHuo2);
    // The second intensity read from the record is overwritten, so a yard load is uniform whatever
    // is stored there.
    for (HostStrip& s : out) s.q1 = s.q0;
    return out;
}

std::vector<HostStrip> HostCustomStrips(const gravitymodel::CGRQWGongCheng& project, int k) {
    const auto* c = Condition(project, k);
    // These are the custom loads; the construction loads come from a second pair of lists in the
    // same condition. The length of this list also decides where the point loads start in the
    // action numbering.
    return c ? Strips(c->FenBu1) : std::vector<HostStrip>{};
}

std::vector<HostPoint> HostCustomPoints(const gravitymodel::CGRQWGongCheng& project, int k) {
    const auto* c = Condition(project, k);
    return c ? Points(c->JiZhong1) : std::vector<HostPoint>{};
}

std::vector<HostStrip> HostConstructionStrips(const gravitymodel::CGRQWGongCheng& project, int k) {
    const auto* c = Condition(project, k);
    return c ? Strips(c->FenBu2) : std::vector<HostStrip>{};
}

std::vector<HostPoint> HostConstructionPoints(const gravitymodel::CGRQWGongCheng& project, int k) {
    const auto* c = Condition(project, k);
    return c ? Points(c->JiZhong2) : std::vector<HostPoint>{};
}

HostCrane HostCraneOf(const gravitymodel::CGRQWDuanMianBase& section, int k, double planeX) {
    HostCrane crane;
    // For a condition without a crane record the default has zero wheel loads and rear rail type
    // 0, so the assembly still lists a front rail, which then carries nothing.
    if (k < 0 || k >= static_cast<int>(section.HeZai.Crane.size())) return crane;
    const gravitymodel::CMTMenJiLoad& record = section.HeZai.Crane[static_cast<std::size_t>(k)];
    crane.cases = std::clamp(record.Count, 0, HostCrane::kCases);
    crane.frontX = record.R1;
    crane.rearX = record.R2;
    crane.railTop = record.R3;
    crane.bearingWidth = record.RailWidth;
    // The wheel-load tables are copied whole, including entries beyond the number of cases.
    crane.frontV = record.A;
    crane.rearV = record.B;
    crane.frontH = record.C;
    crane.rearH = record.D;
    // The rear rail's type is worked out for the given plane and not stored, so the same crane can
    // get another type when the plane moves.
    crane.rearRailType = record.GetHouGuiType(planeX);
    return crane;
}

HostMooring HostMooringOf(const gravitymodel::CGRQWDuanMianBase& section) {
    const auto& r = section.HeZai.Ship.R;
    // The positions in the ship record are not consecutive; they must match the order of
    // HostMooring: x, height, horizontal, vertical.
    return {r[0], r[1], r[4], r[6]};
}

double HostToeX(const gravitymodel::CGRQWDuanMianBase& section) {
    const gravitymodel::CGRQWZhuTiJieGou* main = section.GetMainGouJianPtr();
    return main ? main->GetLBX() : 0.0;
}

double HostBaseWidth(const gravitymodel::CGRQWDuanMianBase& section) {
    const gravitymodel::CGRQWZhuTiJieGou* main = section.GetMainGouJianPtr();
    return main ? main->GetB() : 0.0;
}

double HostStructureLength(const gravitymodel::CGRQWDuanMianBase& section) {
    const gravitymodel::CGRQWZhuTiJieGou* main = section.GetMainGouJianPtr();
    // When this is passed on as the calculation length, the 0 for a missing main structure makes
    // the evaluator leave out the mooring force.
    return main ? main->GetL() : 0.0;
}

}  // namespace subsidence
