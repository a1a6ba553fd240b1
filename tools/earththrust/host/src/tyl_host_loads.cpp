// The host's loads and water levels as the tool's: every host load that
// reaches past the wall's earth-pressure line becomes a tool load cut at
// that line, measured from the reference x, and its host index goes into
// the origin list of its kind so the profile finds its way back.

#include <algorithm>

#include <calcframe/messages.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <gravitymodel/option_lists.h>
#include <winport/format.h>

#include "earththrust/tyl_host_model.h"
#include "host_section.h"

namespace earththrust {

namespace {

// Translates the host's loads, platform and water levels into the tool's data, once for the use
// phase and once for construction. Each entry function sets the wall height and obtains the
// reference x from SetReference before it creates a GroupLoads. The list helpers then feed host
// loads to that object, which cuts them at the line, stores them in the group's slots and records
// their host index. Water levels are set last, as depths below the top that belongs to the phase.
constexpr double kNoHeight = 0.00001;

// Origin kinds (the order of the load-origin lists).
enum OriginKind { kYard = 0, kStableYard = 1, kCraneRear = 2, kCustomDistributed = 3, kCustomConcentrated = 4 };

// Adds the tool loads of one load group, bounded by the tool's slots.
class GroupLoads {
public:
    // Creating the object empties the group: both counts and all its origin lists are reset, so a
    // second object for the same group would discard the loads of the first.
    GroupLoads(CTuYaLiData& data, int group, double cut, double reference)
        : data_(data), group_(group), cut_(cut), reference_(reference) {
        data.distributedCount[group] = 0;
        data.concentratedCount[group] = 0;
        for (int kind = 0; kind < CTuYaLiData::kOriginKinds; ++kind) data.Origins(kind, group).clear();
    }

    // A load from xs to xe; custom loads keep their slope (q1 at the cut).
    void Distributed(int kind, int index, const std::string& name, double xs, double xe, double q1, double q2,
                     bool sloped) {
        // A load that ends at or before the cut cannot act behind the line; it is skipped and not
        // counted as dropped.
        if (xe <= cut_) return;
        if (data_.distributedCount[group_] >= CTuYaLiData::kMaxLoads) {
            ++dropped_;
            return;
        }
        // Cuts the front part off: a load from 2 to 10 with the cut at 4 and the reference at 3
        // gets StartX 1 and Length 6.
        const double start = std::max(xs, cut_);
        // Claims the next slot and raises the count, so the capacity test has to come first.
        gravitymodel::CMTLoadFenBuShuXiang& load = data_.FenBu(group_, data_.distributedCount[group_]++);
        load.Name = name;
        load.StartX = start - reference_;
        load.Length = xe - start;
        load.q1 = q1;
        // Loads that are not sloped are uniform, and the q2 argument is ignored for them.
        load.q2 = q1;
        if (sloped) {
            // Interpolates the intensity at the cut: 10 to 50 over 2 to 10, cut at 4, starts with
            // 10 + 40 * 2 / 8 = 20. A load without length keeps q1, which avoids a division by
            // zero.
            load.q1 = xe - xs > 0.0 ? q1 + (q2 - q1) * (start - xs) / (xe - xs) : q1;
            load.q2 = q2;
        }
        // Stored in step with the slot, so that skipped and dropped loads leave no entry in the
        // origin list.
        data_.Origins(kind, group_).push_back(index);
    }

    // A point load exactly on the cut is left out. Only x is moved to the reference; y and Value
    // are taken over as they are. Its slots are counted apart from the distributed ones.
    void Concentrated(int index, const std::string& name, const gravitymodel::CMTLoadJiZhong& host) {
        if (host.x <= cut_) return;
        if (data_.concentratedCount[group_] >= CTuYaLiData::kMaxLoads) {
            ++dropped_;
            return;
        }
        gravitymodel::CMTLoadJiZhong& load = data_.JiZhong(group_, data_.concentratedCount[group_]++);
        load.Name = name;
        load.x = host.x - reference_;
        load.y = host.y;
        load.Value = host.Value;
        data_.Origins(kCustomConcentrated, group_).push_back(index);
    }

    // Tells the engineer that loads past the slots were left out.
    ~GroupLoads() {
        // The message comes when the object goes out of scope, once for the group however many
        // loads were dropped, and shows the group number counted from 1.
        if (dropped_ > 0)
            tell_error1(1, "荷载组%d有%d个荷载超出30个的上限，未参与计算", group_ + 1, dropped_);
    }

private:
    CTuYaLiData& data_;
    int group_;
    double cut_;
    double reference_;
    int dropped_ = 0;
};

// Count is limited to the list's capacity so that a larger value cannot read past Items. Names
// count from 1 while the recorded index counts from 0.
template <class List>
void AddYardList(GroupLoads& loads, int kind, const List& list, const char* format) {
    for (int i = 0; i < std::min(list.Count, List::kCapacity); ++i) {
        const auto& load = list.Items[static_cast<std::size_t>(i)];
        loads.Distributed(kind, i, winport::Format(format, i + 1), load.StartX, load.StartX + load.Length, load.q1,
                          load.q1, false);
    }
}

// Custom loads may vary along their length, so both intensities are passed and the sloped flag is
// set.
template <class List>
void AddCustomList(GroupLoads& loads, const List& list, const char* format) {
    for (int i = 0; i < std::min(list.Count, List::kCapacity); ++i) {
        const auto& load = list.Items[static_cast<std::size_t>(i)];
        loads.Distributed(kCustomDistributed, i, winport::Format(format, i + 1), load.StartX,
                          load.StartX + load.Length, load.q1, load.q2, true);
    }
}

template <class List>
void AddConcentratedList(GroupLoads& loads, const List& list) {
    for (int i = 0; i < std::min(list.Count, List::kCapacity); ++i)
        loads.Concentrated(i, winport::Format("自定义集中荷载%d", i + 1), list.Items[static_cast<std::size_t>(i)]);
}

// Always-zero wall friction (Xb beyond the structure) and the reference x.
void SetReference(const gravitymodel::CGRQWGongCheng& project, const gravitymodel::CGRQWDuanMian_ChenXiang& section,
                  CTuYaLiData& data, double& xr) {
    const double w = MainBackX(section);
    const double xb = section.GetTYLX(project.BaseInfo.BedTop);
    data.alwaysZeroFriction = xb > w ? 1 : 0;
    xr = data.alwaysZeroFriction ? w : section.GetTYLX(section.BedTopLevel);
}

void SetSectionLevels(const gravitymodel::CGRQWGongCheng& project,
                      const gravitymodel::CGRQWDuanMian_ChenXiang& section, CTuYaLiData& data) {
    data.topOffset = section.TopLevel - project.BackfillTop;
    data.sectionLevel = {section.TopLevel, section.SeabedLevel, section.BedTopLevel};
}

// The five design water levels, depth below the given top (0 at the least).
void SetWaterLevels(const gravitymodel::CGRQWGongCheng& project, CTuYaLiData& data, double top, bool clampAtZero) {
    data.levelCount = CTuYaLiData::kMaxLevels;
    for (std::size_t k = 0; k < CTuYaLiData::kMaxLevels; ++k) {
        data.levelName[k] = gravitymodel::G_strShuiWei[k];
        // A top at 5 and water at 2 give depth 3. Water at 6 gives -1, which the use phase keeps
        // and construction raises to 0 through clampAtZero.
        double depth = top - project.ShuiWei[k].Elevation;
        if (clampAtZero && depth < kNoHeight) depth = 0.0;
        data.levelDepth[k] = depth;
    }
}

// The relieving platform from the cover slab of a caisson scheme.
void SetPlatform(const gravitymodel::CGRQWFangAn& scheme, const gravitymodel::CGRQWDuanMian_ChenXiang& section,
                 CTuYaLiData& data, double xr) {
    // Other structure types return here and leave all platform fields as they came in.
    if (scheme.StructureType != gravitymodel::JG_ChenXiang || scheme.CaissonType != 0) return;
    const gravitymodel::CGRQWGaiBan& slab = section.GaiBan;
    const double outer = slab.IsHave() ? slab.FrontX + slab.Width : 0.0;
    const gravitymodel::CGRQWChenXiang_JuXing* caisson = section.ChenXiang.get();
    const bool corbel = caisson && caisson->m_bNT_HB && caisson->m_NT_HB.IsHave();
    // With this part present the overhang is measured from the structure's back; the tiny margin
    // keeps a slab that ends flush with it from switching the platform on.
    const double reference = corbel ? MainBackX(section) + 0.000001 : xr;
    data.platformOn = outer > reference ? 1 : 0;
    // A slab ending at 14 with the reference at 12 gives an overhang of 2; one that does not pass
    // the reference gives 0.
    data.platformOverhang = outer > reference ? outer - reference : 0.0;
    data.platformDepth = section.TopLevel - slab.BottomY;
    data.platformThickness = slab.GetH();
}

}  // namespace

// Loads are cut at the earth-pressure line's x at the section top, but measured from xr.
// SetReference has to run before SetPlatform and the loop, since both need xr. Slots are filled
// for all kGroups groups, whatever the rail count.
int GetLoadsFromModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data) {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(scheme);
    if (!project || !section) return 0;
    data.wallHeight = section->TopLevel - section->JiChuang.GetGCBottom();
    const double x0 = section->GetTYLX(section->TopLevel);
    double xr = 0.0;
    SetReference(*project, *section, data, xr);
    SetPlatform(*scheme, *section, data, xr);
    SetSectionLevels(*project, *section, data);

    for (int k = 0; k < CTuYaLiData::kGroups; ++k) {
        const gravitymodel::CMTGongYiTiaoJian& route = project->GongYi[static_cast<std::size_t>(k)];
        GroupLoads loads(data, k, x0, xr);
        // The order of these calls fixes the slots: yard, stable yard, crane and custom loads
        // follow one another, so a distributed load's slot is the sizes of the earlier origin
        // lists plus its place in its own.
        AddYardList(loads, kYard, route.DuiHuo1, "构件堆货%d");
        AddYardList(loads, kStableYard, route.DuiHuo2, "稳定堆货%d");
        const gravitymodel::CMTMenJiLoad& crane = section->HeZai.Crane[static_cast<std::size_t>(k)];
        const int cases = std::min(crane.Count, gravitymodel::CMTMenJiLoad::kStates);
        // A positive RailWidth is required because the load is divided by it below.
        if (crane.RearRail && cases > 0 && crane.RailWidth > 0.0) {
            const double half = crane.RailWidth / 2.0;
            for (int j = 0; j < cases; ++j) {
                // Spreads the rail load evenly over the width: 300 over 1.5 gives 200, acting from
                // R2 - 0.75 to R2 + 0.75.
                const double q = crane.B[static_cast<std::size_t>(j)] / crane.RailWidth;
                loads.Distributed(kCraneRear, j, winport::Format("起重机后轨%d", j + 1), crane.R2 - half,
                                  crane.R2 + half, q, q, false);
            }
        }
        AddCustomList(loads, route.FenBu1, "自定义分布荷载%d");
        AddConcentratedList(loads, route.JiZhong1);
    }
    SetWaterLevels(*project, data, project->BaseInfo.WharfTop, false);
    return 1;
}

// The height runs from the backfill top to the bed bottom, and the test for it comes before the
// first write, so a return of 0 leaves data untouched. Only group 0 receives loads.
int GetConstructionLoadsFromModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                  CTuYaLiData& data) {
    const gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(scheme);
    if (!project || !section) return 0;
    const double fill = project->BackfillTop;
    const double height = fill - section->JiChuang.GetGCBottom();
    if (height < kNoHeight) return 0;
    data.wallHeight = height;
    double xr = 0.0;
    SetReference(*project, *section, data, xr);
    data.platformOn = 0;
    data.platformDepth = section->GaiBan.BottomY;
    data.platformOverhang = 0.0;
    data.platformThickness = 0.0;
    SetSectionLevels(*project, *section, data);

    // Construction loads are cut at the line's x at the bed top, whereas the use phase takes it at
    // the section top.
    const double xb = section->GetTYLX(project->BaseInfo.BedTop);
    const gravitymodel::CMTGongYiTiaoJian& first = project->GongYi[0];
    {
        // The inner block ends the object's life here, so a message about dropped loads appears
        // before the water levels are set.
        GroupLoads loads(data, 0, xb, xr);
        AddCustomList(loads, first.FenBu2, "施工期局部堆载%d");
        AddConcentratedList(loads, first.JiZhong2);
    }
    SetWaterLevels(*project, data, fill, true);
    return 1;
}

}  // namespace earththrust
