#pragma once
// Prestress input of a member: what every prestressed member shares
// (CYYLDataBase) and a beam's tendon groups (CBeamYYLData). Side index 0 is
// the lower tendon group, 1 the upper.

#include <vector>

#include <calcframe/text_file.h>
#include <materials/material_props.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CYYLDataBase {
public:
    // Steel kinds and the number of strength classes each offers.
    enum SteelKind { kStrand = 0, kWire = 1, kSteelBar = 2, kThreadedBar = 3, kColdDrawn = 4 };

    CYYLDataBase() = default;
    CYYLDataBase(const CYYLDataBase&) = default;
    CYYLDataBase& operator=(const CYYLDataBase&) = default;
    virtual ~CYYLDataBase() = default;
    // The base block at the file's position (see the .cpp for its lines):
    // 1, or 0 for a null file, a version of 0 or less or above the one
    // written (m_strLoadFault names its line), or a file that ends inside
    // the block.
    virtual int LoadData(calcframe::TextFile* f);
    // 1, or 0 for a null file.
    virtual int SaveData(calcframe::TextFile* f);
    virtual void Ini() {}

    // fy, fy', fyk (fptk) and Es of the steel kind and strength class; n is
    // left as it was. A class outside the kind's list counts as its nearest
    // end; an unknown kind leaves the record untouched.
    void Get_Rein_Prop(Rein_Prop& prop) const;
    // Area of one tendon, mm²: the nominal table for strand, π d²/4 else.
    double Get_YYLGJ_Ap(double d) const;
    // The tendon diameters of the kind and class (mm). Strand and wire
    // replace the list; the bar kinds append to it.
    void Get_Rein_DAry(std::vector<double>& list) const;

protected:
    // Whether a block version read from `file` lies within 1…newest;
    // otherwise notes the load fault naming its line.
    bool TakeVersion(const calcframe::TextFile& file, int version, int newest);

public:

    // Why the last LoadData refused the block, naming the line, or "" (the
    // file ended, or the caller names where it stopped); m_bLoadNewer when
    // a newer version of the program wrote it.
    std::string m_strLoadFault;
    bool m_bLoadNewer = false;

    int m_nMethod = 0;             // 0 先张法, 1 后张法
    int m_nSteelKind = kColdDrawn; // 4 when a loaded block lacks it
    int m_nClass = 0;              // strength class within the kind
    double m_dAnchorDeform = 0;    // anchorage deformation and draw-in, mm
    double m_dAnchorDist = 10;     // tensioning end to anchored end, m
    double m_dDeltaT = 0;          // heat-curing temperature difference, °C
    int m_bOverTension = 0;        // over-tensioning is used
    double m_dOverTensionFactor = 0.9;  // 0.9 when a loaded block lacks it
    int m_nRelaxType = 0;          // relaxation class of the steel
    int m_bTimeLoss = 0;           // time-dependent losses computed
    double m_dPhi = 1.0;           // final creep coefficient
    double m_dEpsCs = 0.0001;      // final shrinkage strain
    int m_nEnvKind = 1;            // σl5 environment: 0 × 0.5, 1 × 1, 2 × 1.3
    int m_nCrackGrade = 0;         // 0 一级, 1 二级
    double m_dAlphaCt = 0.3;       // concrete tensile stress limit coefficient
    int m_bTotalLossGiven = 1;     // 1 the given total loss, 0 computed
    // Not stored in the file:
    double m_dBaseStrengthRatio = 1.0;  // f′cu / fcu of the σl5 limit
    int m_nReserved = 0;
    double m_dReserved2 = 0.025;
    int m_nCategory = 0;           // sub-category of the kind (strand "1×7" …)
    int m_nContent = 2;            // which steel the design computes; > 0 prestress
    int m_bDiameterGiven = 0;
    double m_dDiameter = 18;       // mm

private:
    void Get_Rein_D_GJX(std::vector<double>& list) const;
    void Get_Rein_D_GS(std::vector<double>& list) const;
    void Get_Rein_D_GB(std::vector<double>& list) const;
    void Get_Rein_D_LW(std::vector<double>& list) const;
};

class SECTIONDESIGN_EXPORT CBeamYYLData : public CYYLDataBase {
public:
    CBeamYYLData() = default;
    CBeamYYLData(const CBeamYYLData&) = default;
    CBeamYYLData& operator=(const CBeamYYLData&) = default;
    ~CBeamYYLData() override = default;
    // The beam's prestress block (its version line, the base block, the
    // beam lines): 1, or 0 when the file is null, a version is 0 or less or
    // above the one written, a list count lies outside what its version
    // holds (m_strLoadFault names the line) or the file ends inside the
    // block.
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;

    // Control stress σcon = fptk × the side's control-stress coefficient.
    double GetSigmacon(int side, double fptk) const;

    int m_bCrackAllowed = 0;        // cracks allowed in the pre-tensile zone
    double m_dSigmaY = 0;           // vertical compressive stress, N/mm² (negative: tension)
    double m_dVk = 0;               // characteristic shear of the anticrack check
    double m_dap[2] = {60, 60};     // tendon centroid to the edge, mm
    double m_dAp[2] = {0, 0};       // given tendon area, mm²
    // Given ordinary steel: lower, upper, upper of the cast-in-place layer,
    // bottom cross beam, mm².
    double m_dAs[4] = {0, 0, 0, 0};
    double m_dMk = 100;             // characteristic moment of the anticrack check
    double m_dM2Qk = 100;           // second-stage live-load characteristic moment
    double m_dConCoef[2] = {0.9, 0.9};      // σcon / fptk
    double m_dTotalLoss[2] = {100, 100};    // given total loss, N/mm²
    double m_dMinLoss[2] = {100, 100};      // minimum loss, N/mm²
    int m_nDMin[2] = {8, 8};        // smallest tendon diameter
    int m_nD[2] = {12, 12};         // tendon diameter
    int m_nNum[2] = {2, 2};         // tendon count
    // Per stage: non-composite first stage, composite first stage, second
    // stage.
    double m_dStageRatio[3] = {1.0, 0.75, 0.75};   // concrete strength ratio
    double m_dRelaxFactor[3] = {1.0, 1.0, 1.0};    // relaxation-loss factor
    double m_dShrinkFactor[3] = {1.0, 1.0, 1.0};   // shrinkage-and-creep-loss factor
    int m_bStageSigmal5[3] = {1, 1, 1};  // σl5 computed at the stage; not stored
};

// Prestress input of a pretensioned square column or pile whose tendons lie
// in equal numbers along the four sides.
class SECTIONDESIGN_EXPORT CColuYYLData : public CYYLDataBase {
public:
    CColuYYLData() = default;
    CColuYYLData(const CColuYYLData&) = default;
    CColuYYLData& operator=(const CColuYYLData&) = default;
    ~CColuYYLData() override = default;
    // The column's prestress block (its version line, the base block, the
    // column lines): 1, or 0 with the object unchanged when the file is
    // null, the version is not a number, 0 or less or above the one
    // written (m_strLoadFault names its line), the file ends
    // inside the block, fewer than 2 tendons per side or a transfer
    // strength ratio below 0.000001 (0 in the record's six decimals) are
    // read.
    int LoadData(calcframe::TextFile* f) override;
    // 1, or 0 for a null file.
    int SaveData(calcframe::TextFile* f) override;

    // Control stress σcon = fptk × the control-stress coefficient.
    double GetSigmacon(double fptk) const;

    double m_dap = 0;              // tendon centroid to the section edge, mm
    double m_dAsApRatio = 0;       // ordinary to prestressing steel area
    double m_dConCoef = 0.9;       // σcon / fptk
    double m_dTotalLoss = 100;     // given total loss, N/mm²
    double m_dMinLoss = 100;       // lower bound of the computed total loss, N/mm²
    double m_dStored[2] = {0, 0};  // kept in the record
    double m_dTransferRatio = 0.75;  // r0: f′cu / fcu when the prestress is applied
    double m_dRelaxFactor = 1.0;   // time coefficient of σl4 (detailed losses)
    double m_dShrinkFactor = 1.0;  // time coefficient of σl5 (detailed losses)
    double m_dNk = 0;              // characteristic axial force, kN, compression positive
    double m_dMk = 0;              // characteristic moment, kN·m
    double m_dLoad3 = 0;           // kept in the record
    int m_nD = 8;                  // specified tendon diameter, mm
    int m_nDMin = 8;               // smallest tendon diameter of the search, mm
    int m_nNum = 4;                // tendons per side (4n − 4 in the section)
    double m_dStored3 = 0;         // kept in the record
    // 0, 1 or 2 run the construction-stage stress checks; not stored.
    int m_nStressCheck = 2;
};
