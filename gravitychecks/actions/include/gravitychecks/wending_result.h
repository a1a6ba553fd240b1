#pragma once
// Result records of the stability and base-pressure checks: the load item
// with its factors, the two sides of a stability check, the load lists of
// one base-pressure case, and the base and bed pressures of one
// combination with their text record.

#include <string>
#include <string_view>
#include <vector>

#include "gravitychecks/action_types.h"

#include "gravitychecks_export.h"

namespace calcframe {
class TextFile;
}

// One force or moment of an action, with the action's factors.
class GRAVITYCHECKS_EXPORT CWenDingResLoad {
public:
    static constexpr std::size_t kNameBytes = 51;

    // The name cut at kNameBytes GBK bytes on a character boundary.
    void SetName(std::string_view text);

    // value × γ, × ψ for a variable or seismic item unless it is dominant or
    // (psiOnVerticalSeismic 0) a vertical seismic inertia force (24, 26).
    double GetSheJiZhi(MT_ACTCOMB_TYPE ignored, int psiOnVerticalSeismic) const;
    // value × ψq for a variable item, else value.
    double GetZhunYongJiuZhi() const;

    std::string name;
    int dominant = 0;
    MT_ACTION_TYPE actionType = 0;  // callers set it from the action
    MT_LOAD_TYPE loadType = 0;      // callers set it from the action
    double partialFactor = 1.0;
    double combFactor = 1.0;        // the seismic ψ in seismic combinations
    double quasiPermFactor = 0.6;
    double frequentFactor = 0.6;    // not read
    double value = 0.0;             // standard value
};

// Acting side against resisting side of a stability check.
class GRAVITYCHECKS_EXPORT CWenDingResultOne {
public:
    virtual ~CWenDingResultOne() = default;

    // Append a copy unless |value| ≤ 0.00001; the list's length.
    int AddLoadL(const CWenDingResLoad& load);
    int AddLoadR(const CWenDingResLoad& load);
    // Persistent, transient, seismic: leftFactor × Σ design values, and
    // Σ design values / rightDivisor; other combination types 0.
    virtual double GetLeft() const;
    virtual double GetRight() const;

    MT_ACTCOMB_TYPE combType = mtcomb::kPersistent;
    double leftFactor = 1.0;
    double rightDivisor = 1.0;  // γd
    std::vector<CWenDingResLoad> leftLoads;
    std::vector<CWenDingResLoad> rightLoads;
};

// The load lists of one base-pressure case.
class GRAVITYCHECKS_EXPORT CDiJiYingLiResultOne {
public:
    // Append a copy unless |value| ≤ 0.00001; the list's length.
    int AddHk(const CWenDingResLoad& load);
    int AddVk(const CWenDingResLoad& load);
    int AddMo(const CWenDingResLoad& load);
    int AddMR(const CWenDingResLoad& load);
    int AddHk_TYLJC(const CWenDingResLoad& load);
    // Σ standard values.
    double GetHk() const;
    double GetVK() const;
    double GetMo() const;
    double GetMR() const;
    double GetHk_TYLJC() const;
    // Σ quasi-permanent values.
    double GetHkz() const;
    double GetVKz() const;
    double GetMoz() const;
    double GetMRz() const;

    int caseTag = 0;  // copied, never read here
    std::vector<CWenDingResLoad> horizontalLoads;       // Hk
    std::vector<CWenDingResLoad> verticalLoads;         // Vk
    std::vector<CWenDingResLoad> overturningMoments;    // Mo
    std::vector<CWenDingResLoad> resistingMoments;      // MR
    std::vector<CWenDingResLoad> bedEarthPressureLoads; // earth pressure over the bed height
};

// Base and bed pressures of one combination (kN, kN·m, m, kPa per metre).
class GRAVITYCHECKS_EXPORT CGRQWJiChuangYingLi {
public:
    static constexpr int kRecordVersion = 1;

    // Base pressures from V, Mo, MR and B; ξ is measured from the left end
    // (fromRight 0) or the right end. V ≤ 0.00001: ξ, e and the pressures
    // 0. ξ ≤ 0.00001: ξ kept, e = B/2 − ξ, pressures 0. ξ ≥ B/3: trapezoid,
    // ends unchanged; else a triangle 2V/(3ξ) over 3ξ from the reference
    // end, which moves the other end. A base width B ≤ 0.00001 or a force or
    // width that is not finite: pressures, ξ and e 0, a message, and 0;
    // else 1.
    int CalYingLi(int fromRight);

    // Two lines: "%f×10,%d,%f" (V, Mo, MR, x1, x2, σ1, σ2, B, ξ, e, version,
    // H) and, from version 1, "%d,%d,%f×7" (the two verdicts, bed width,
    // x′1, x′2, σ′1, σ′2, Fk, Vd). A first line without the version is
    // version 0 and ends the record. 0 for a null file or an early end
    // (object unchanged), else 1.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    double vertical = 0;             // V
    double horizontal = 0;           // H
    double overturningMoment = 0;    // Mo about the reference edge
    double resistingMoment = 0;      // MR about the reference edge
    double bedEarthHorizontal = 0;   // not stored
    double baseLeftX = 0;
    double baseRightX = 0;
    double pressureLeft = 0;
    double pressureRight = 0;
    double baseWidth = 0;            // B
    double resultantDistance = 0;    // ξ
    double eccentricity = 0;         // e = B/2 − ξ
    int baseCheckOk = 0;
    double bedWidth = 0;
    double bedPressureLeft = 0;
    double bedPressureRight = 0;
    double bedLeftX = 0;
    double bedRightX = 0;
    double designVertical = 0;       // Vd
    double bearingCapacity = 0;      // Fk
    int bearingCheckOk = 0;
};
