#pragma once
// The wave-force tool in host mode: its data object (the tool's own inputs,
// the construction-period flag, a working copy of what it needs from the
// host project, its own wave-force loads and links to the loads stored in
// the host cross-section), the data and result files, the figure-tab names
// and the construction-period cut of the stored profiles.

#include <array>
#include <vector>

#include <calcframe/js_result_base.h>
#include <gravitymodel/bl_one_res_data.h>
#include <gravitymodel/design_conditions.h>
#include <gravitymodel/mt_load_kinds.h>
#include <toolframe/tool_data.h>

namespace gravitymodel {
class CGRQWDuanMianBase;
}

namespace wavethrust {

inline constexpr int kWaterLevels = 5;  // in the order of G_strShuiWei
inline constexpr int kConditions = 3;   // construction, service non-working, service working

using WaveLoads = std::array<gravitymodel::CMTBoLangLi, kConditions>;

// What the host-mode calculation works on for one cross-section.
class CBLSectionData {
public:
    // Version-1 record: the five water levels, "bed,top,mudline,bottom,
    // depth,int", "type,int,factor,width,density,override", the extra wave
    // data. 1, or 0 for a null file.
    int ReadV1(calcframe::TextFile* f);
    // "sub-version" and, above 0, "shoulder,slope,height,override". 1, or 0
    // for a null file.
    int ReadV2(calcframe::TextFile* f);
    // "1" and "shoulder,slope,height,override". 1, or 0 for a null file.
    int WriteBody(calcframe::TextFile* f) const;

    // γ = 10ρ (kN/m³).
    double Gamma() const { return 10.0 * m_dDensity; }

    int m_nStatus = 0;
    int m_nOverride = 0;  // "是否修改波浪力数据"
    std::array<gravitymodel::CMTShuiWeiInfo, kWaterLevels> m_levels;
    int m_nBedType = 0;            // carried
    double m_dWharfTop = 0.0;      // upper cut of the profiles
    double m_dCaissonTop = 0.0;    // construction-period cut
    double m_dCaissonBottom = -14.1;  // d1 = Z − this; moments about it
    double m_dMudline = -14.1;     // d = Z − this
    int m_nBaseInt = 0;            // carried
    double m_dBedDepth = 1.0;      // carried
    int m_nStructureType = 0;      // carried
    int m_nCarriedFlag = 1;        // carried
    int m_nCarriedInt = 0;         // carried (version-1 files)
    double m_dCarriedFactor = 2.0; // carried
    double m_dBaseWidth = 2.0;     // carried
    double m_dDensity = 1.025;     // t/m³
    gravitymodel::CBLExtData m_ext;  // slope, shoulder block and its height
    // Own loads [water level][condition]: the calculation's results.
    std::array<WaveLoads, kWaterLevels> m_loads;
    // The host cross-section's stored loads per water level: the first of
    // the level's three (construction, non-working, working); not owned.
    std::array<gravitymodel::CMTBoLangLi*, kWaterLevels> m_links{};
};

class CBoLangLiHostData : public CToolData {
public:
    // "2", the construction flag, then the record's body. 1, or 0 for a
    // null file.
    int WriteFile(calcframe::TextFile* f) const;
    // Version 1: the old record; 2: the body. 1; 0 for a null file or a
    // version line missing, of 0 or less or newer than 2 (nothing read).
    int ReadFile(calcframe::TextFile* f);

    // The figure tabs from the override and the construction flag.
    void SetHostFigureNames();
    // With a linked cross-section and the construction flag set: the stored
    // construction-period profiles of every water level cut at the caisson
    // top.
    void CutConstructionProfiles();

    CBLSectionData m_section;
    int m_nConstruction = 0;  // the construction condition is computed
    gravitymodel::CGRQWDuanMianBase* m_pDuanMian = nullptr;  // not owned
    // The cross-section's extra elevations, read with the section: every
    // computed profile gets a point at each.
    std::vector<double> m_extraElevations;
    // The main member's base, read with the section: whether there is one
    // and the x of its two base corners (the uplift acts over the width).
    bool m_bHasMainMember = false;
    double m_dMainBaseX1 = 0.0;
    double m_dMainBaseX2 = 0.0;

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteFile(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFile(&file); }
};

// Fills the descriptor of a new host-mode data object and stores the
// construction flag; the figure tabs follow it.
void BoLangLiHostDescriptor(CBoLangLiHostData& data, int construction);

// The host-mode result: its file holds only the tag "BLLRes10".
class CBoLangLiHostRes : public CJsResultBase {
public:
    static constexpr const char* kTag = "BLLRes10";

    int bModified() override { return 0; }
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;

    int m_nUnused = 0;
};

// Cuts a profile at the elevation: a point inserted there, every point
// above it (by more than 1e-5) removed.
void CutProfileAbove(gravitymodel::CBLOneResData& profile, double top);

}  // namespace wavethrust
