#pragma once
// The actions stored with a gravity-wharf section, per design water level:
// weights and seismic inertia forces of its parts, earth-pressure profiles
// of the fill and the surcharges, residual water pressure, wave forces,
// crane and ship loads. The store computes nothing: the outside design
// program and the wave-force tool fill it, the section file keeps it.
// Indices: w water level 0-4, s wave state 0-2, g condition block 0-1,
// i item 0-9.

#include <vector>

#include "gravitymodel/fenbuli.h"
#include "gravitymodel/goujian_gravity.h"
#include "gravitymodel/mt_load_kinds.h"
#include "gravitymodel/option_lists.h"
#include "gravitymodel/tuyali.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWDuanMianHeZai {
public:
    // Earth-pressure profile kinds.
    enum LOAD_TYL_TYPE {
        TYL_TianTu = 0,     // active pressure of the fill behind the wall
        TYL_BeiDong = 1,    // passive pressure in front of the bed
        TYL_DuiHuo = 2,     // yard-cargo surcharge
        TYL_GouJian = 3,    // member-cargo surcharge
        TYL_MenJi = 4,      // crane (rear rail) surcharge
        TYL_FenBu = 5,      // user distributed load
        TYL_JiZhong = 6,    // user concentrated load
    };
    static constexpr int kWaterLevels = 5;
    static constexpr int kSurchargeKinds = 5;  // kinds 2-6

    CGRQWDuanMianHeZai();

    // The stored profile of the kind for the level, block, flags and item:
    // kind 0 tests the seismic flag first, kinds 5 and 6 the construction
    // flag first, kinds 2-4 ignore the construction flag, kind 1 every flag.
    // Null for another kind or an index out of range.
    const CMTTuYaLi* GetTYLPtr(LOAD_TYL_TYPE kind, MT_SHUIWEI w, int g, int construction, int seismic, int i) const;
    // out := wall + structure + first part + service cell fill + the three
    // backfill weights of the level; out untouched for a bad level.
    void GetGravityAll(CMTGouJianGravity& out, MT_SHUIWEI w) const;

    // Record v4; the reader takes versions 1-4 and returns 0 for a version
    // of 0 or less. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    static bool ValidLevel(int w) { return w >= 0 && w < kWaterLevels; }

    // Weights.
    std::vector<CMTGouJianGravity> WallW;       // [w]
    std::vector<CMTGouJianGravity> StructW;     // [w]
    std::vector<CMTGouJianGravity> PartW;       // [20w + k]
    std::vector<CMTGouJianGravity> CellFillW;   // [2w] construction, [2w + 1] service
    std::vector<CMTGouJianGravity> SpareW;      // 20, kept and never written
    std::vector<CMTGouJianGravity> BackfillW;   // [3w + k]
    std::vector<CMTGouJianGravity> BedW;        // [w]
    // Seismic inertia forces.
    std::vector<CMTDiZhenGXL> WallDZ;           // [w]
    std::vector<CMTDiZhenGXL> StructDZ;         // [w]
    std::vector<CMTDiZhenGXL> PartDZ;           // [w]; the file pairs [5w + k] with part weight [20w + k]
    std::vector<CMTDiZhenGXL> CellFillDZ;       // [w], not stored
    std::vector<CMTDiZhenGXL> BedDZ;            // [w]
    std::vector<CMTDiZhenGXL> BackfillDZ;       // [3w + k]
    // Earth-pressure profiles.
    std::vector<CMTTuYaLi> FillTYL;             // [2w + 1] normal, [2w] construction
    std::vector<CMTTuYaLi> PassiveTYL;          // [w]
    std::vector<CMTTuYaLi> SeismicFillTYL;      // [w]
    std::vector<std::vector<CMTTuYaLi>> NormalTYL;   // [kind − 2][50g + 10w + i]
    std::vector<std::vector<CMTTuYaLi>> SeismicTYL;  // [kind − 2][50g + 10w + i]
    std::vector<std::vector<CMTTuYaLi>> BuildTYL;    // [kind − 5][10w + i]
    // Other actions.
    std::vector<CMTShengYuSYL> ResidualWater;   // [w]
    std::vector<CMTBoLangLi> Wave;              // [3w + s]
    std::vector<CMTMenJiLoad> Crane;            // [g]
    CMTChuanBoHeZai Ship;

private:
    static std::size_t BuildKind(int kind) { return static_cast<std::size_t>(kind - 5); }
    static std::size_t Kind(int kind) { return static_cast<std::size_t>(kind - 2); }
    static std::size_t Item(int g, int w, int i) { return static_cast<std::size_t>(50 * g + 10 * w + i); }
};

}  // namespace gravitymodel
