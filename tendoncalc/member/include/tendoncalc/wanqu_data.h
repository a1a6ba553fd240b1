#pragma once
// The prestressed flexural member: its section, design actions, rows of
// prestressing and ordinary steel, stirrups and check switches, on top of
// the prestress block it derives from. The slab and T-beam tools derive
// their data from it and store its body inside their own files.

#include <array>
#include <cstddef>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "tendoncalc/jm_cross.h"
#include "tendoncalc/yyl_data.h"

#include "tendoncalc_export.h"

// Row i of each of the four kinds of steel: prestressing steel of the
// tension (PT) and compression (PC) zone, ordinary steel of the tension
// (ST) and compression (SC) zone. Distances in mm, jacking distances in m.
struct TENDONCALC_EXPORT CGJRow {
    float fPTDist = 60;      // PT centroid to the tension edge
    float fPCDist = 60;      // PC centroid to the compression edge
    int nPTBundles = 2;
    int nPCBundles = 2;
    float fSTDist = 50;      // ST to the tension edge
    float fSCDist = 50;      // SC to the compression edge
    int nSTBars = 2;
    int nSCBars = 2;
    float fPTJackDist = 5.975f;  // tensioning end to the calculation section
    float fPCJackDist = 5.975f;
    float fPTRadius = 0;     // curved PT tendon radius, m; 0 straight
    float fPTAngle = 0;      // curved PT tendon end angle to the axis, degrees

    // Three lines each: 1, or 0 for a null file / a file that ends inside
    // the record (what was read stays read). `countsLine`, when given, gets
    // the number of the counts' line.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f, std::size_t* countsLine = nullptr);

    bool operator==(const CGJRow&) const = default;
};

namespace tendoncalc {

// Capacity of the rows; the four row counts together stay within it.
inline constexpr int kMaxSteelRows = 60;

// The steel tables' limits, which the file's reader and the check hold to
// as well: rows of one kind, bundles or bars in one row, units in one
// bundle, and an ordinary bar's diameter (mm).
inline constexpr int kMaxRowsOfKind = 30;
inline constexpr int kMaxBarsInRow = 20;
inline constexpr int kMaxUnitsPerBundle = 100;
inline constexpr int kMinBarDia = 6;
inline constexpr int kMaxBarDia = 50;

// What the row drawings leave for the sketches drawn after them: the steel
// settings of the outline (each row drawing lowers c by 15) and a count of
// the row drawings made.
struct MemberSketchState {
    SketchSteelSettings steel;
    int rowDrawings = 0;
};

}  // namespace tendoncalc

class TENDONCALC_EXPORT CWanQuData : public CYYLData_2011 {
public:
    static constexpr const char* kTag = "TBOX_YYLWQ_V10";
    // The member section's layout the writer writes (line 2 from 1 on).
    static constexpr int kBodyVersion = 1;

    CWanQuData();
    CWanQuData(const CWanQuData&) = default;
    CWanQuData& operator=(const CWanQuData&) = default;
    ~CWanQuData() override = default;

    int bHaveCanShu() override;  // 0
    // 1 read whole, 0 not there, -1 refused (another tag, a cut record, bad
    // row counts, a newer version, a number that is not finite): the object
    // is then as it was and m_strLoadFault says why.
    int LoadData(const std::string& path) override;
    // The tag line and the body, committed whole; 0 when the file cannot be
    // written or the row counts break the invariant (nothing is written).
    int SaveData(const std::string& path) override;
    int DrawJianTu(CBase_SGT* canvas) override;  // Draw_JianTu

    // The body at the file's position: the prestress block, the member
    // lines and one three-line record per counted row. Loading is all or
    // nothing: 1, or 0 with the object unchanged and m_strLoadFault set.
    // Saving: 1, or 0 (nothing written) for a null file or broken counts.
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;

    // The lifting moment ½·factor·A·γ·a², N·mm, in single precision.
    virtual double DiaoYunM_W() const;

    // The section sketch at scale 100 (the canvas's scale is restored). 1.
    int Draw_JianTu(CBase_SGT* canvas) const;
    // The prestressing rows and the ordinary rows with their labels, at
    // four drawing units per mm.
    void Draw_YYL(CBase_SGT* canvas, tendoncalc::MemberSketchState& state) const;
    void Draw_Comman(CBase_SGT* canvas, tendoncalc::MemberSketchState& state) const;

    // The calculation names the member's sketch file from the stem.
    using CJsDataBase::StemIsSafe;

    // Every row count at least 0 and their sum within the rows.
    bool RowCountsValid() const;
    // The most bundles or bars one row takes (the steel table's limit).
    virtual int MaxBarsInRow() const;
    // The sum of the four row counts (of the records in the file).
    int RowRecordCount() const;

    int nSectionType = 0;        // 0 rectangle, 1 T (flange in compression), 2 I
    double dB = 300;             // web width b, mm
    double dH = 1200;            // overall height h, mm
    double dTensionFlangeB = 500;  // bf (I only)
    double dTensionFlangeH = 150;  // hf
    double dCompFlangeB = 800;     // b'f (T and I)
    double dCompFlangeH = 150;     // h'f
    float fMg = 0;               // permanent-load moment, kN·m
    float fVg = 0;               // permanent-load shear, kN
    float fMq = 0;               // variable-load moment, kN·m
    float fVq = 0;               // variable-load shear, kN
    float fGammaG = 1.2f;
    float fGammaQ = 1.4f;
    float fPsiQ = 0.4f;          // quasi-permanent coefficient
    float fPsiF = 0.6f;          // frequent coefficient
    int nPTPerBundle = 7;        // units per bundle
    int nPCPerBundle = 7;
    float fPTDuctDia = 70;       // mm
    float fPCDuctDia = 70;
    float fPTDia = 15.2f;        // one prestressing unit, mm
    float fPCDia = 15.2f;
    int nSTDia = 25;             // ordinary bars, mm
    int nSCDia = 20;
    int nRowCount[4] = {1, 0, 1, 0};  // PT, PC, ST, SC
    int nStirrupGrade = 1;
    int nStirrupSpacing = 200;   // mm
    int nStirrupLegs = 2;
    int nStirrupSpare = 6;       // stored, read by no calculation
    int nStirrupDia = 8;         // mm
    float fSpan = 12;            // l0, m
    float fSigconCoefC = 0.65f;  // σ'con = coefficient × fptk
    float fDeflCoef = 0.104167f;  // 5/48 as the file holds it
    float fLiftFactor = 1.5f;
    float fUnitWeight = 25;      // kN/m³
    std::array<CGJRow, tendoncalc::kMaxSteelRows> rows{};
    int bCheckShear = 1;
    int bCheckConstruction = 1;

private:
    // The body into this object as it stands, each row's counts within
    // 0…barsInRow; 0 with the fault noted.
    int ReadBody(calcframe::TextFile* f, int barsInRow);
};

namespace tendoncalc {

// "" when a calculation can take the member, else the name of the first
// field it cannot: the prestress block's check, then the section type
// (0..2), b and h above 0, flange sizes not negative with hf + h'f < h (I)
// or h'f < h (T), the row counts and their sum, the units per bundle and
// the per-row counts within the tables' limits, the diameters of the kinds
// that have rows (tendons above 0, bars within the table's sizes), ducts
// not negative, the rows' distances above 0, the span above 0, and every
// real finite.
TENDONCALC_EXPORT const char* FirstInvalidMemberField(const CWanQuData& data);

}  // namespace tendoncalc
