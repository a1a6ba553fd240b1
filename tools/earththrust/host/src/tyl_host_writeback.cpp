// The computed profiles into the host's cross-section: the base profiles
// per water level and, per load group, level and host load kind, the
// stored profile of every host load that went into the calculation.

#include <algorithm>

#include <gravitymodel/grqw_fangan.h>
#include <winport/format.h>

#include "earththrust/tyl_host_model.h"

namespace earththrust {

namespace {

using Stored = std::vector<gravitymodel::CMTTuYaLi>;
using HeZai = gravitymodel::CGRQWDuanMianHeZai;

constexpr int kStoredItems = 10;  // stored profiles per kind, group and level

// Host load kind of the origin lists → stored profile kind and name.
struct KindOut {
    int stored;
    const char* name;
    bool concentrated;
};
constexpr KindOut kKinds[CTuYaLiData::kOriginKinds] = {
    {HeZai::TYL_GouJian, "堆货%d土压力", false},
    {HeZai::TYL_DuiHuo, "堆货%d土压力", false},
    {HeZai::TYL_MenJi, "起重机后轨工况%d土压力", false},
    {HeZai::TYL_FenBu, "自定义分布荷载%d土压力", false},
    {HeZai::TYL_JiZhong, "自定义集中荷载%d土压力", true},
};

// Step 3 for one group and level: the stored profiles of each kind emptied,
// then named and filled from the tool profile of each origin entry. `at`
// gives the stored profile (kind, item); `profileOf` the tool profile of a
// distributed (false) or concentrated (true) slot.
template <class At, class ProfileOf>
void WriteLoadProfiles(CTuYaLiData& data, int group, const std::vector<int>& kinds, At at, ProfileOf profileOf) {
    int distributedSlot = 0;
    int concentratedSlot = 0;
    for (int kind = 0; kind < CTuYaLiData::kOriginKinds; ++kind) {
        const KindOut& out = kKinds[kind];
        const bool written = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        if (written)
            for (int i = 0; i < kStoredItems; ++i) at(out.stored, i) = gravitymodel::CMTTuYaLi();
        for (int n : data.Origins(kind, group)) {
            int& slot = out.concentrated ? concentratedSlot : distributedSlot;
            const int s = slot++;
            if (!written || n < 0 || n >= kStoredItems) continue;
            gravitymodel::CMTTuYaLi& stored = at(out.stored, n);
            stored.Name = winport::Format(out.name, n + 1);
            stored.KeyPts = profileOf(out.concentrated, s);
        }
    }
}

std::size_t Item(int g, int w, int i) { return static_cast<std::size_t>(50 * g + 10 * w + i); }

// Use-phase or seismic load profiles of every computed group and level.
void WriteUseLoads(CTuYaLiData& data, const CTuYaLiToolRes& result, std::vector<Stored>& table, int groups) {
    for (int g = 0; g < groups; ++g)
        for (int w = 0; w < HeZai::kWaterLevels; ++w)
            WriteLoadProfiles(
                data, g, {0, 1, 2, 3, 4},
                [&](int kind, int i) -> gravitymodel::CMTTuYaLi& {
                    return table[static_cast<std::size_t>(kind - 2)][Item(g, w, i)];
                },
                [&](bool concentrated, int slot) -> const TYLProfile& {
                    const std::size_t at = CTuYaLiToolRes::UseLoadIndex(g, w, slot);
                    return concentrated ? result.concentratedUse[at] : result.distributedUse[at];
                });
}

void AssignFrontSoils(const CTuYaLiData& data, gravitymodel::CGRQWJiChuang& bed) {
    const std::size_t n = std::min<std::size_t>(data.frontLayers.layers.size(), 2);
    for (std::size_t i = 0; i < n; ++i) bed.SoilB[i] = data.frontLayers.layers[i];
}

// Steps 1-3 of the use phase or the seismic case: the front soils, the base
// profiles per water level (the construction backfill only without
// earthquake) and the load profiles.
int WriteBackPhase(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CTuYaLiData& data,
                   const CTuYaLiToolRes& result, bool seismic) {
    gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(scheme);
    if (!project || !section) return 0;
    AssignFrontSoils(data, section->JiChuang);
    HeZai& store = section->HeZai;
    for (int w = 0; w < HeZai::kWaterLevels; ++w) {
        const std::size_t k = static_cast<std::size_t>(w);
        const TYLProfile& backfill = result.backfill[CTuYaLiToolRes::BackfillIndex(w, 1)];
        if (seismic) {
            store.SeismicFillTYL[k].KeyPts = backfill;
        } else {
            store.FillTYL[2 * k + 1].KeyPts = backfill;
            store.FillTYL[2 * k].KeyPts = result.backfill[CTuYaLiToolRes::BackfillIndex(w, 0)];
        }
        store.PassiveTYL[k].KeyPts = result.passive[k];
    }
    WriteUseLoads(data, result, seismic ? store.SeismicTYL : store.NormalTYL, HostGroupCount(project));
    return 1;
}

}  // namespace

int CTuYaLiHostModel::WriteBackUse(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                   CTuYaLiData& data, CTuYaLiToolRes& result) {
    return WriteBackPhase(project, scheme, data, result, false);
}

int CTuYaLiHostModel::WriteBackConstruction(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                            CTuYaLiData& buildData, CTuYaLiToolRes& result) {
    gravitymodel::CGRQWDuanMian_ChenXiang* section = HostSection(scheme);
    if (!project || !section) return 0;
    std::vector<Stored>& table = section->HeZai.BuildTYL;
    for (int w = 0; w < HeZai::kWaterLevels; ++w)
        WriteLoadProfiles(
            buildData, 0, {3, 4},
            [&](int kind, int i) -> gravitymodel::CMTTuYaLi& {
                return table[static_cast<std::size_t>(kind - 5)][static_cast<std::size_t>(10 * w + i)];
            },
            [&](bool concentrated, int slot) -> const TYLProfile& {
                const std::size_t at = CTuYaLiToolRes::BuildLoadIndex(w, slot);
                return concentrated ? result.concentratedBuild[at] : result.distributedBuild[at];
            });
    return 1;
}

int CTuYaLiHostModel::WriteBackSeismic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                                       CTuYaLiData& data, CTuYaLiToolRes& result) {
    return WriteBackPhase(project, scheme, data, result, true);
}

}  // namespace earththrust
