#pragma once
// The bearing tool's data in host mode: the calculation settings and
// factors, the action combinations of each process route and the borehole
// of the foundation. The outside program's project and scheme are borrowed
// for the run and never stored.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gravitychecks/mt_action.h>
#include <gravitymodel/borehole.h>
#include <toolframe/tool_data.h>

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
class CGRQWDuanMianBase;
}  // namespace gravitymodel

namespace bearingcheck {

inline constexpr int kHostRoutes = 2;

using CombinationList = std::vector<std::unique_ptr<CGRQWWDJSActionCombination>>;

class CDiJiCZLHostData : public CToolData {
public:
    static constexpr int kFileVersion = 7;

    // "7"; the fourteen settings; the side load; per route the count and
    // the combination records; the borehole; the figure-tab titles.
    // 0 for a null file.
    int WriteTo(calcframe::TextFile* f) const;
    // Versions 1 to 7 as they were written. A version line missing, of 0 or
    // less or newer is refused (0). Reads into scratch values and takes them
    // only when the file is whole: 0 for a null file, a count the file cannot hold or a
    // record cut short (object unchanged), else 1. With a one-route
    // project the route-2 records are read and dropped.
    int ReadFrom(calcframe::TextFile* f);

    // One figure tab per route (with the strip figures of each combination
    // for non-uniform soil) and the 2 or 4 report tabs.
    void UpdateDiJiCZLTabs();
    // 1 or 2 by the project's route value; 2 without a project.
    int RouteCount() const;
    const gravitymodel::CGRQWDuanMianBase* Section() const;

    gravitymodel::CGRQWGongCheng* project = nullptr;  // borrowed
    gravitymodel::CGRQWFangAn* scheme = nullptr;      // borrowed
    double calcLength = 10.0;
    int bedOnly = 0;                  // set only by the data file
    double gamma0 = 1.0;              // "重要性系数"
    double gammaSigma = 1.0;          // "基床顶面最大应力分项系数"
    double gammaSigmaBottom = 1.0;    // "基床底面最大应力分项系数"
    double bedCapacity = 600.0;       // "基床承载力(kPa)"
    double trenchCapacity = 550.0;    // "基槽换填抛石体承载力设计值(kPa)"
    int soilType = 0;                 // 0 均质土, 1 多层土, 2 非均质土
    double gammaS = 1.0;              // "作用综合分项系数"
    double gammaRPersistent = 3.0;
    double gammaRTransient = 2.0;
    double gammaRSeismic = 1.5;
    int zoneCount = 5;                // "分区数M"
    double angleStep = 10.0;          // "极角增量(°)"
    double sideLoad = 0.0;            // "计算面以上边载标准值(kPa)"
    std::array<CombinationList, kHostRoutes> routeCombinations;
    gravitymodel::CMTBZZK borehole;

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// A combination of the type with the code's combination factor and the
// calculation items "抗滑移计算" and "抗倾覆计算".
std::unique_ptr<CGRQWWDJSActionCombination> NewDiJiCZLCombination(int type);

// The actions of a combination of the route from the scheme: the shared
// assembly without the transient mooring force and without the final
// factor pass. 1, or 0 without project, section or combination.
int AssembleDiJiCZLActions(int route, const gravitymodel::CGRQWGongCheng* project,
                           const gravitymodel::CGRQWDuanMianBase* section, CGRQWWDJSActionCombination* combination);

// The start of a host run: the calculation length from the stability file
// beside the work folder or the main structure, and one assembled
// persistent combination per route. 1.
int InitDiJiCZLHostData(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme,
                        CDiJiCZLHostData& data, const std::string& workPath);

// The host descriptor: "CZL", "地基承载力计算", stem "BearingCheck", the tabs.
void FillDiJiCZLHostDescriptor(CDiJiCZLHostData& data);

}  // namespace bearingcheck
