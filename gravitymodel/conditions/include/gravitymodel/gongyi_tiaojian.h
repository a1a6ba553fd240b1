#pragma once
// An operating-condition block: the loads that the wharf's operation puts on
// it, a first set (service period) and a second set (construction period)
// of yard, line and distributed loads, and the portal cranes.

#include <array>

#include "gravitymodel/crane.h"
#include "gravitymodel/mt_load.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

// A load list: the entries up to Count are in use.
template <class Load>
struct LoadList {
    static constexpr int kCapacity = 10;
    int Count = 0;
    std::array<Load, kCapacity> Items;
};

class GRAVITYMODEL_EXPORT CMTGongYiTiaoJian {
public:
    static constexpr int kMaxCranes = 2;

    CMTGongYiTiaoJian();

    // The six load lists (count line and records: yard 1, yard 2, line 1,
    // distributed 1, line 2, distributed 2), "cranes,front rail,1", then
    // the crane records. In a version-0 block every crane after the first
    // becomes a copy of the first. Counts are clamped to the arrays, the
    // surplus records read and dropped. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    LoadList<CMTLoadDuiHuo> DuiHuo1;
    LoadList<CMTLoadDuiHuo> DuiHuo2;
    double FrontRailDistance = 3.0;  // "前轨距码头前沿距离"
    int CraneCount = 2;              // cranes acting together on one structure
    std::array<CMTMenJi, kMaxCranes> Cranes;
    LoadList<CMTLoadJiZhong> JiZhong1;
    LoadList<CMTLoadFenBuShuXiang> FenBu1;
    LoadList<CMTLoadJiZhong> JiZhong2;
    LoadList<CMTLoadFenBuShuXiang> FenBu2;
};

}  // namespace gravitymodel
