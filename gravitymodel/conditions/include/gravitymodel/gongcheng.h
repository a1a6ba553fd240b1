#pragma once
// The wharf project: everything the design calculations need besides the
// structure (base information, ships, water levels with their waves,
// current, ice, winds, seismic data, two operating-condition blocks, the
// materials and the backfill top), written and read as one text project
// file, filled with defaults when built and checked for plausibility.

#include <array>
#include <string>
#include <vector>

#include <quaytables/mt_table.h>

#include "gravitymodel/design_conditions.h"
#include "gravitymodel/geology.h"
#include "gravitymodel/gongyi_tiaojian.h"
#include "gravitymodel/mt_material.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTBaseInfo {
public:
    // Name and number of a version-0 record keep at most 31 GBK bytes.
    static constexpr std::size_t kOldTextBytes = 31;
    // Version of the record written.
    static constexpr int kVersion = 2;

    virtual ~CMTBaseInfo() = default;

    // Version 2: "1,1,port,wharf,grade,factor,top,front bottom,bed top,
    // i1,i2,i3,2", the wharf name and the project number on lines of their
    // own (read whole, any length), the crane rail count. Version 0 holds
    // the name and number in the first two fields; version 1 has no rail
    // count. 1; 0 for a null file or a first line that is not this record
    // (missing, fewer than twelve fields, a negative version), or a version
    // newer than kVersion, which goes to `newerVersion` when given.
    int Load_Data(calcframe::TextFile* f, long long* newerVersion = nullptr);
    int Save_Data(calcframe::TextFile* f) const;

    std::string WharfName = "xxx码头";  // "码头名称"
    std::string ProjectNumber;          // "工程编号"
    int PortType = 0;                   // index into G_strGKType
    int WharfType = 0;                  // index into G_strMTType
    int SafetyGrade = 1;                // 0 "一级", 1 "二级", 2 "三级"
    double ImportanceFactor = 1.0;      // "码头结构重要性系数"
    double WharfTop = 6.1;              // "码头面高程(m)"
    double FrontBottom = -17.0;         // "码头前沿底高程(m)"
    double BedTop = -17.0;              // "基床顶面高程(m)"
    std::array<int, 3> Ints = {1, 1, 0};  // stored, copied and written; no table shows them
    int RailCount = 2;                  // "起重机械轨道数": 2 or 3
};

class GRAVITYMODEL_EXPORT CMTGongCheng : public CMTProjectInfo {
public:
    static constexpr int kMaxShips = 20;
    static constexpr int kMaxIce = 10;
    static constexpr int kMaxMatGJ = 20;
    static constexpr int kMaxMatTL = 30;
    // Version of the project file written.
    static constexpr int kFileVersion = 3;

    // Every member with its defaults, then SetDefaultValue and
    // SetDefaultMat.
    CMTGongCheng();
    CMTGongCheng(const CMTGongCheng&) = default;
    CMTGongCheng& operator=(const CMTGongCheng&) = default;
    ~CMTGongCheng() override = default;

    // Open the file at the path and hand it to the virtual Load_Data or
    // Save_Data. 1; 0 when the file cannot be opened (nothing changes or is
    // written) or the written file cannot be stored; loading, -1 when
    // Load_Data refuses the file: the project is put back as it was and
    // LoadFault says why.
    int LoadData(const std::string& path);
    int SaveData(const std::string& path);

    // The records of the project file in order (see gongcheng.cpp). 1; 0
    // for a null file or a file that is not a whole project of a version
    // this program reads (LoadFault says why; what was read stays).
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // One material list: a count line and the records. Reading keeps at most
    // 20 member and 30 fill materials (the surplus is read and dropped).
    // 1, or 0 for a null file.
    int Load_MatGJ(calcframe::TextFile* f);
    int Save_MatGJ(calcframe::TextFile* f) const;
    int Load_MatTL(calcframe::TextFile* f);
    int Save_MatTL(calcframe::TextFile* f) const;

    // Elevations of the first four water levels 5.82, 4.73, 0.59, −0.6 m;
    // the operating-period wind scale 6 at 13.8 m/s.
    void SetDefaultValue();
    // The material lists from "DefaultGJ.cl" and "DefaultTL.cl" in the
    // program folder G_strExePath (an absolute folder, never the current
    // one); a list whose file is missing is left empty.
    void SetDefaultMat();

    // Appends the findings (the geology's own check, water-level order, materials present, levels
    // above the front bottom, wave periods) to the two lists. 0 when both
    // lists are empty afterwards, 1 errors only, 2 warnings only, 3 both.
    int CheckData(std::vector<std::string>& errors, std::vector<std::string>& warnings) const;

    // Why the last LoadData or Load_Data refused its file, for the user.
    std::string LoadFault;

    // Copied with the project; not in the project file.
    std::string Text1, Text2, Text3;
    int TextInt = 0;
    std::string Text4;

    CMTBaseInfo BaseInfo;
    int ShipCount = 1;
    std::array<CMTShipInfo, kMaxShips> Ships;
    // In the order of G_strShuiWei: extreme high, design high, design low,
    // extreme low, user-defined.
    std::array<CMTShuiWeiInfo, 5> ShuiWei;
    CMTShuiLiuInfo ShuiLiu;
    int IceCount = 0;
    std::array<CMTIceLoadInfo, kMaxIce> Ice;
    // In the order of G_strWindGK: mooring, operating, user-defined.
    std::array<CMTWindInfo, 3> Winds;
    CMTDiZhenInfo DiZhen;
    std::array<CMTGongYiTiaoJian, 2> GongYi;
    double BackfillTop = 0.0;  // m, top of the backfill
    CMTDiZhi DiZhi;            // boreholes and soil layers
    // The lists in use (their sizes are the counts of the file).
    std::vector<CMTMaterial_GJ> MatGJ;
    std::vector<CMTMaterial_TL> MatTL;
};

}  // namespace gravitymodel
