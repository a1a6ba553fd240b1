#pragma once
// The earth-pressure tool's data object: wall, ground, soil behind and in
// front of the wall, ground loads of up to two load groups, calculation
// water levels, seismic data and, in host mode, the host's project and
// scheme. Its data file, its input sketch and the pressure rules that build
// each profile from it.

#include <array>
#include <string>
#include <vector>

#include <gravitychecks/earth_layers.h>
#include <gravitymodel/design_conditions.h>
#include <gravitymodel/mt_load.h>
#include <gravitymodel/tuyali.h>
#include <toolframe/tool_data.h>

class CBase_SGT;
class CTuYaLiHostSeam;

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

// A profile: key points by increasing depth from the wall top.
using TYLProfile = std::vector<gravitymodel::CTYLKeyPt>;

class CTuYaLiData : public CToolData {
public:
    static constexpr int kMaxLoads = 30;  // per load group and kind
    static constexpr int kMaxLevels = 5;  // calculation water levels
    static constexpr int kGroups = 2;     // load groups
    // The host load kinds of the origin lists: yard cargo, stable yard
    // cargo, crane rear rail, custom distributed, custom concentrated.
    static constexpr int kOriginKinds = 5;
    static constexpr const char* kTag = "TYL";

    CTuYaLiData();
    CTuYaLiData(const CTuYaLiData&) = default;
    CTuYaLiData& operator=(const CTuYaLiData&) = default;
    ~CTuYaLiData() override = default;

    // ---- data file ----
    // Always version 5. 1, 0 when the file cannot be written.
    int WriteFile(calcframe::TextFile& f) const;
    // Versions 0 to 5. 0, with the object unchanged, when a record the
    // file's version needs is missing, a count lies outside its range
    // (loads 0..30, water levels 1..5: the load fault names its line) or
    // the version is negative or newer (the load fault says so). A layer's
    // wall friction angles and third real are read from its thickness line.
    int ReadFile(calcframe::TextFile& f);

    // Load j (0..29) of load group g (0, 1), in the pair layout.
    gravitymodel::CMTLoadFenBuShuXiang& FenBu(int group, int j) { return distributedLoads[Slot(group, j)]; }
    const gravitymodel::CMTLoadFenBuShuXiang& FenBu(int group, int j) const { return distributedLoads[Slot(group, j)]; }
    gravitymodel::CMTLoadJiZhong& JiZhong(int group, int j) { return concentratedLoads[Slot(group, j)]; }
    const gravitymodel::CMTLoadJiZhong& JiZhong(int group, int j) const { return concentratedLoads[Slot(group, j)]; }
    // Origin list of a host load kind (0..4) and load group.
    std::vector<int>& Origins(int kind, int group) { return loadOrigins[static_cast<std::size_t>(2 * kind + group)]; }

    // sin α × the length along the wall back.
    double GetBackX(double length) const;
    bool IsHostMode() const { return hostScheme != nullptr && hostSeam != nullptr; }

    // ---- input sketch (origin at the wall top, scale = drawing units per m) ----
    void DrawWall(CBase_SGT* canvas, int group, double x0, double y0, double scale);
    void DrawSketch(CBase_SGT* canvas, int group, double x0, double y0, double scale);
    // Ground line, layer bottoms and names of the backfill over the width
    // (m) for a phase's result figure; the construction ground lies
    // topOffset lower.
    void DrawBackfillLayers(CBase_SGT* canvas, int phase, double width, double x0, double y0, double scale) const;

    // ---- profiles ----
    int AddKeyPoint(TYLProfile& profile, double depth) const;
    void AddLayerKeyPoints(TYLProfile& profile) const;
    void BuildKeyPoints(TYLProfile& profile, int seismic);
    static int MergeKeyPoints(TYLProfile& profile);
    void UpdateWallFriction(double depth, int upper);
    // Active (seismic ≠ 0: under earthquake) and passive pressure at a depth
    // on one side, before negative values are cut to 0.
    double ActivePressure(double depth, double sigmaV, int upper, int seismic);
    double PassivePressure(double depth, double sigmaV, int seismic, int upper) const;
    void SetActivePoint(gravitymodel::CTYLKeyPt& point, double sigmaV, int upper);
    void SetSeismicActivePoint(gravitymodel::CTYLKeyPt& point, double sigmaV, int upper);
    void SetPassivePoint(gravitymodel::CTYLKeyPt& point, double sigmaV, int seismic, int upper) const;
    void BuildSurchargeProfile(TYLProfile& profile, int seismic);
    void BuildDistributedProfile(int load, int group, TYLProfile& profile, int seismic);
    void BuildConcentratedProfile(int load, int group, TYLProfile& profile, int seismic);
    void GetDistributedBand(int load, int group, double& d1, double& d2, int seismic) const;
    void GetConcentratedBand(int load, int group, double& dTop, double& dBottom) const;
    void GetPlatformDepths(double& c, double& b, int seismic) const;
    void ApplyPlatform(TYLProfile& profile, int backfillMode, int seismic) const;

    // ---- fields, in the order of the object ----
    int standAlone = 1;
    int zeroFrictionAboveCover = 1;  // "盖板顶面以上土层外摩擦角采用零值"
    int rankine = 0;                 // 1: Rankine, 0: Coulomb
    int seismic = 0;                 // "地震情况"
    gravitymodel::CMTDiZhenInfo seismicData;
    double wallHeight = 15.0;   // "墙高(m)"
    double wallAngle = 0.0;     // "墙背倾角(°)", + leaning back
    double groundSlope = 0.0;   // "地面倾角(°)"
    double groundLoad = 0.0;    // "地面均载(kPa)"
    CTuYaLiTuCeng backLayers;   // "墙后填料"
    double failureAngle = 0.0;  // host mode, degrees
    int concentratedCount[kGroups] = {0, 0};
    int distributedCount[kGroups] = {0, 0};
    std::array<gravitymodel::CMTLoadJiZhong, 2 * kMaxLoads> concentratedLoads;
    std::array<gravitymodel::CMTLoadFenBuShuXiang, 2 * kMaxLoads> distributedLoads;
    int alwaysZeroFriction = 0;
    int platformOn = 0;              // "卸荷板"
    double platformDepth = 1.0;      // Dr "卸荷点深度(m)"
    double platformOverhang = 2.0;   // Xo "卸荷板外伸长度(m)"
    double platformThickness = 0.5;  // tr "卸荷板厚度(m)"
    int levelCount = 1;
    std::array<double, kMaxLevels> levelDepth{10.0, 10.0, 10.0, 10.0, 10.0};
    std::array<std::string, kMaxLevels> levelName;
    CTuYaLiTuCeng frontLayers;  // "墙前地层"
    double topOffset = 0.0;
    std::array<double, 3> sectionLevel{0.0, 0.0, 0.0};
    gravitymodel::CGRQWGongCheng* hostProject = nullptr;         // not owned
    gravitymodel::CGRQWFangAn* hostScheme = nullptr;             // not owned
    std::array<std::vector<int>, 2 * kOriginKinds> loadOrigins;  // [2·kind + group]
    // The host-model operations; set by the entries, not owned, never
    // called when null.
    CTuYaLiHostSeam* hostSeam = nullptr;

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteFile(file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFile(file); }

private:
    static std::size_t Slot(int group, int j) { return static_cast<std::size_t>(2 * j + group); }
    // The load-profile fields of one side: coefficients as for the
    // surcharge, pressures from the intensity q.
    void SetLoadPoint(gravitymodel::CTYLKeyPt& point, int upper, double q, int seismic);
    // Depth where a plane from the ground point (x, 0) down along (dx, dy)
    // meets the wall back, the platform rule first.
    double BandDepth(double x, double dx, double dy) const;
    void ReadLoads(calcframe::TextFile& f, int group, bool& missing);
};
