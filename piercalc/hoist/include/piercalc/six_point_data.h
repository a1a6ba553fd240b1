#pragma once
// The input of a six-point pile hoisting check: the pile, the six lifting
// points, the four slings, the hoisting height, the pile's tilt and
// immersion, the unit weights and the pulley positions once found; for the
// multi-case tool also up to 20 hoisting cases. Stored in the tool's data
// file under the tag "MT6DD_V10". Lengths in m along the pile from its tip,
// angles in degrees, unit weights in kN/m³.

#include <string>

#include <calcframe/text_file.h>
#include <piermodel/pdqw_zhuang.h>
#include <quaytables/quay_tables_base.h>

#include "piercalc_export.h"

class CBase_SGT;

// The hoisting parameters, 30 doubles in index order.
class PIERCALC_EXPORT CDiaoZhuangJS6_Param {
public:
    static constexpr int kCount = 30;
    enum Index : int {
        kH = 0,            // hook point O above the centre of gravity
        kP1 = 1,           // lifting points 1..6: kP1 .. kP1 + 5
        kLw = 7,           // immersed length from the tip
        kThetaAir = 8,     // pile angle to the horizontal, tip in air
        kThetaWater = 9,   // the same, tip in water
        kS1 = 10,          // slings 1-2, 3-4, 12-34, 5-6: kS1 .. kS1 + 3
        kAirAlong = 14,    // pulleys 1-2, 3-4, 12-34, 5-6 along the pile, in air
        kWaterAlong = 18,  // the same in water
        kAirAcross = 22,   // across the pile towards the hook, in air
        kWaterAcross = 26, // the same in water
    };

    CDiaoZhuangJS6_Param();
    CDiaoZhuangJS6_Param(const CDiaoZhuangJS6_Param&) = default;
    CDiaoZhuangJS6_Param& operator=(const CDiaoZhuangJS6_Param&) = default;

    double P(int i) const { return m_dValue[kP1 + i - 1]; }  // i = 1..6

    // Three lines; 0 for a null stream, else 1. The reader keeps a value
    // whose field is missing.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double m_dValue[kCount];
};

class PIERCALC_EXPORT C6DDData : public CQuayTablesBase {
public:
    static constexpr const char* kTag = "MT6DD_V10";

    C6DDData();
    C6DDData(const C6DDData&) = default;
    C6DDData& operator=(const C6DDData&) = default;
    ~C6DDData() override;

    // Path forms: 1 read whole; 0 when the file cannot be opened; -1 when
    // the file is refused (m_strLoadFault says why, the object keeps its
    // values). Saving: 1, or 0 when the file cannot be written.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // Stream forms: the record at the position, the last of its file.
    // Reading returns 1, or 0 when the tag does not match, the record is not
    // whole and sound or data lines follow it (the object keeps its values,
    // m_strLoadFault says why). Writing: 1, or 0 for a null stream.
    virtual int LoadData(calcframe::TextFile* f);
    virtual int SaveData(calcframe::TextFile* f);

    // 1 when the pulley coordinates of the current case (tip in air or in
    // water) have been found.
    int IsCalZB() const;
    // The hoisting sketch (mm); stores the angle, centre of gravity and
    // immersed length it used in the three working values. 1.
    int Draw_JianTu(CBase_SGT* canvas);

    CDiaoZhuangJS6_Param m_Param;
    CPDQWZhuang m_Zhuang;
    double m_dGammaPile = 24.0;
    double m_dGammaCore = 24.0;
    double m_dGammaWater = 10.0;
    int m_bInWater = 0;        // the check is made with the tip immersed
    int m_bCalZBAir = 0;       // pulley coordinates 14..17, 22..25 found
    int m_bCalZBWater = 0;     // pulley coordinates 18..21, 26..29 found
    // Working values of the last sketch (not stored).
    double m_dJianTuTheta = 0;  // radians
    double m_dJianTuXc = 0;     // centre of gravity from the tip
    double m_dJianTuLw = 0;     // immersed length (0 in air)

protected:
    // The record without the scratch copy and the checks; 0 where it
    // cannot go on (the reason in m_strLoadFault).
    int ReadRecord(calcframe::TextFile* f);
    int WriteRecord(calcframe::TextFile* f);
};

// One hoisting case of the multi-case data.
class PIERCALC_EXPORT C6DDGongKuang {
public:
    static constexpr int kCount = 5;
    enum Index : int { kH = 0, kLw = 1, kStart = 2, kEnd = 3, kStep = 4 };

    C6DDGongKuang() = default;
    C6DDGongKuang(const C6DDGongKuang&) = default;
    C6DDGongKuang& operator=(const C6DDGongKuang&) = default;

    // One line; 1 (the reader keeps a value whose field is missing; 0 for a
    // null stream or a missing line).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double m_dValue[kCount] = {45.0, 0.0, 0.0, 80.0, 5.0};
};

class PIERCALC_EXPORT C6DDDataMGK : public C6DDData {
public:
    static constexpr int kMaxCases = 20;

    C6DDDataMGK();
    C6DDDataMGK(const C6DDDataMGK&) = default;
    C6DDDataMGK& operator=(const C6DDDataMGK&) = default;
    ~C6DDDataMGK() override;

    using C6DDData::LoadData;
    using C6DDData::SaveData;
    // The base record, then the case count and one line per case in use. A
    // count outside 1..20 refuses the record, the line named.
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;

    int m_nGKNum = 2;
    C6DDGongKuang m_GK[kMaxCases];

protected:
    int ReadRecord(calcframe::TextFile* f);
    int WriteRecord(calcframe::TextFile* f);
};
