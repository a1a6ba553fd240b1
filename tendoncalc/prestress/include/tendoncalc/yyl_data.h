#pragma once
// The prestress input block that every prestressed member carries: how and
// with what the member is prestressed, the concrete and bar grades, the
// coefficients the designer may change and the indirect reinforcement
// under the anchorages. The member data classes derive from CYYLData_2011
// and write this block first in their files, right after their tag line.

#include <string>

#include <calcframe/text_file.h>
#include <quaytables/quay_tables_base.h>
#include <sectiondesign/custom_jm_data.h>

#include "tendoncalc_export.h"

// One direction of a grid mesh under an anchorage.
struct TENDONCALC_EXPORT LocGJ1 {
    int nCount = 4;         // bars
    int nDiameter = 8;      // bar diameter, mm
    float fLength = 300;    // bar length, mm
    float fSpacing = 50;    // mesh spacing, mm

    // One line "%d,%d,%f,%f": 1, or 0 for a null file / at the end of the file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
};

// A spiral under an anchorage.
struct TENDONCALC_EXPORT LocGJ2 {
    int nDiameter = 6;          // bar diameter, mm
    float fCoreDiameter = 6;    // concrete core inside the spiral, mm
    float fPitch = 5;           // spiral spacing, mm

    // One line "%d,%f,%f": 1, or 0 for a null file / at the end of the file.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
};

class TENDONCALC_EXPORT CYYLData : public CQuayTablesBase {
public:
    // Sets G_guifan to 2002.
    CYYLData();
    CYYLData(const CYYLData&) = default;
    CYYLData& operator=(const CYYLData&) = default;
    ~CYYLData() override = default;

    // The member classes open and tag their own files.
    int LoadData(const std::string& path) override = 0;
    int SaveData(const std::string& path) override = 0;

    // The block of 15 lines at the file's position. Loading returns 1 when
    // every line of the block was there, 0 for a null file, a first line
    // whose seismic-line marker is neither 0 nor 1, or when the file ends
    // inside the block (what was read before stays read). A field that does
    // not parse keeps its value; nothing else is checked (the check refuses
    // what a calculation cannot take).
    virtual int LoadData(calcframe::TextFile* f);
    // 1, or 0 for a null file.
    virtual int SaveData(calcframe::TextFile* f);

    int nTensionMethod = 1;     // 0 pretensioning, 1 post-tensioning
    int nSteelKind = 0;         // 0 strand, 1 stress-relieved wire, 2 steel bar, 3 threaded bar, 4 cold-drawn HRB400
    int nSteelGrade = 2;        // grade index within the kind
    int nOverTension = 1;       // 0 single tensioning, 1 over-tensioning
    int nRelaxation = 1;        // 0 low relaxation, 1 ordinary relaxation
    double dOverTensionFactor = static_cast<double>(1.05f);
    int nAnchorType = 3;        // 0 nuts, 1 button heads, 2 steel cone, 3 JM12, 4 cone grip, 5 other
    int nShimPlates = 1;        // shim plates added behind a nut anchorage
    double dAnchorSlip = 3.0;   // anchorage deformation and retraction a, mm
    double dAl = 35000;         // local bearing area, mm²
    double dAb = 65000;         // distribution area of local bearing, mm²
    double dTendonLength = 24.0;  // tensioning end to anchored end l, m
    int nDuctType = 2;          // 0 sheet-iron, 1 corrugated, 2 withdrawn hose or tube, 3 steel pipe
    double dCurveRadius = 0;    // rc of a curved tendon, m (0 straight)
    double dDistX = 24.0;       // tensioning end to the section x, m
    double dAngle = 0;          // θ of a curved tendon, degrees
    double dTempDiff = 0;       // Δt between tendon and bed in heat curing, °C
    int nEnvironment = 1;       // 0 high humidity, 1 normal, 2 dry
    int nDaysToLoad = 0;        // prestressing to loading; 0 ignores time
    double dDuctArea = 3925;    // mm²
    int nFptk = 1860;           // fptk, N/mm²
    int nConcreteGrade = 40;    // C40 = 40
    int nRebarGrade = 2;        // steel code of the ordinary bars
    int bSeismic = 0;
    double dSigconCoef = 0.75;  // σcon = coefficient × fptk
    double dStrengthRatio = 1.0;  // cube strength at prestressing / final
    int nCrackGrade = 0;        // 0 grade one, 1 grade two
    double dSeismicShear = 1.0;
    double dSeismicBending = 1.0;
    // The factors a calculation takes: the entered ones with the seismic
    // check, 1.0 without it (the entered ones are kept for when it is on).
    double SeismicBendingFactor() const { return bSeismic != 0 ? dSeismicBending : 1.0; }
    double SeismicShearFactor() const { return bSeismic != 0 ? dSeismicShear : 1.0; }
    double dGammaDBending = 1.0;
    double dGammaDShear = static_cast<double>(1.1f);
    double dAlphaCt = 0.5;
    LocGJ1 aGrid[2];            // grid mesh: [0] transverse, [1] longitudinal
    LocGJ2 spiral;
    int bLocalCompression = 0;
    int nCover = 20;            // mm
    int nReserved = 0;          // kept in the file, read by no calculation
    int bSpiralRing = 0;        // ring member with spiral tendons
    int nIndirectForm = 1;      // 0 none, 1 grid mesh, 2 spiral
    double dGamma0 = 1.0;
    int nShimGap = 1;           // gap behind each added shim plate, mm
};

class TENDONCALC_EXPORT CYYLData_2011 : public CYYLData {
public:
    // Sets G_guifan to 2011 and the anchorage deformation to 1.0 mm.
    CYYLData_2011();
    CYYLData_2011(const CYYLData_2011&) = default;
    CYYLData_2011& operator=(const CYYLData_2011&) = default;
    ~CYYLData_2011() override = default;

    using CYYLData::LoadData;
    using CYYLData::SaveData;
    // The block of CYYLData; the members below are stored by the member
    // files themselves.
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;

    CCustomJMData customMaterials;
    float fShrinkageStrain = 1.0f;  // final shrinkage strain, 10⁻⁴
    float fCreepCoef = 1.0f;        // final creep coefficient
    float fTimeShrinkCreep = 1.0f;  // factor of the time-dependent shrinkage and creep loss
    float fTimeRelaxation = 1.0f;   // factor of the time-dependent relaxation loss
};

namespace tendoncalc {

// "" when a calculation can take every field of the block, else the name of
// the first field (in declaration order) it cannot: a real that is not
// finite or beyond a float's range, a switch outside 0..1, a steel kind
// outside 0..4 or a grade index outside its kind's list, a duct outside
// 0..3, an environment outside 0..2, an indirect form outside 0..2,
// negative days, lengths or areas, a concrete grade without a table entry
// (15..80 by 5), a bar code the material tables do not know.
TENDONCALC_EXPORT const char* FirstInvalidPrestressField(const CYYLData& data);

}  // namespace tendoncalc
