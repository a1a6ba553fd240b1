#pragma once
// The stored load kinds: ship load, wave force, crane wheel-load case,
// seismic inertia force, and the settlement strip load.

#include <array>
#include <string>

#include "gravitymodel/bl_one_res_data.h"
#include "gravitymodel/goujian_gravity.h"
#include "gravitymodel/mt_load.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// Ship load: nineteen reals that the checks fill and read (R[0] is r1).
class GRAVITYMODEL_EXPORT CMTChuanBoHeZai : public CMTLoad {
public:
    // Record v2: "r4,r5,r6,r7,r1,r2,r8,r9,r10,r11,r3,2", the name,
    // "r12,…,r19". A record without a version has its first line only; v1
    // adds the name. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    std::array<double, 19> R{};
};

// Wave force: the crest and the trough profile and two flags of the
// wave-force calculation.
class GRAVITYMODEL_EXPORT CMTBoLangLi : public CMTLoad {
public:
    // Record v2: "2", the name, the crest and trough profiles, "flag1,flag2".
    // A version of 0 or less reads nothing more (1); v1 has no name line.
    // 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    CBLOneResData Crest;
    CBLOneResData Trough;
    int Flag1 = 0;  // the user chose the wave state
    int Flag2 = 0;  // no standing-wave formula set applied: set 1 for both
};

// One crane wheel-load case.
class GRAVITYMODEL_EXPORT CMTMenJiLoad : public CMTLoad {
public:
    static constexpr int kStates = 10;

    CMTMenJiLoad();

    // Record v5 (see the project file): the version, the name twice, the
    // geometry line, tables A–D, "s1,s2,s3", ten "H,G" lines each with its
    // state name, then E and F one int a line. Older versions stop early
    // (≤ 3 after the tables) and store E and F one lower (v < 5). 1, or 0
    // for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // 0 without a rear rail; 2 when the rear rail's edge r2 + b/2 lies
    // beyond x (it acts through the fill), else 1 (on the structure).
    int GetHouGuiType(double x) const;

    double SpreadLength = 10.0;  // the wheel loads are spread over it
    double RailWidth = 0.5;      // b
    int Count = 5;
    double R1 = 0;
    double R2 = 0;  // rear-rail position
    double R3 = 0;
    int RearRail = 0;
    std::array<double, kStates> A{};  // line loads of the first rail per state
    std::array<double, kStates> B{};  // line loads of the second rail per state
    std::array<double, kStates> C{};  // horizontal loads per state
    std::array<double, kStates> D{};
    int S1 = 1, S2 = 0;
    std::array<int, kStates> E{};
    std::array<int, kStates> F{};
    std::array<std::string, kStates> StateNames;  // "工况1" …
    std::array<int, kStates> G{};
    std::array<int, kStates> H{};  // state switches, 1
    int S3 = 1;
};

// Seismic inertia forces at two points of application.
class GRAVITYMODEL_EXPORT CMTDiZhenGXL : public CMTLoad {
public:
    // Record v1: "1", the name, "p1,p2,H,V". Reading returns 0 for a version
    // of 0 or less. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // Distribution factor of the acceleration at z on a structure from zb to
    // zt: a 1 → 2, b 1 → 2.5, the pier form 1 from a quarter height → 3.
    static double Get_Alfai_a(double zb, double zt, double z);
    static double Get_Alfai_b(double zb, double zt, double z);
    static double Get_Alfai_Dun(double zb, double zt, double z);
    // kind 0 → a, 1 → b, others → pier form.
    static double Get_Alfai(int kind, double zb, double zt, double z);
    // H = α·f1·kH·f2; V = α·(2/3·kH)·f1·f2.
    static double Get_DiZhenGXL_H(int kind, double zb, double zt, double z, double f1, double kH, double f2);
    static double Get_DiZhenGXL_V(int kind, double zb, double zt, double z, double f1, double kH, double f2);
    static void Get_DiZhenGXL(int kind, double zb, double zt, double z, double f1, double kH, double f2, double& H,
                              double& V);

    double P1 = 0, P2 = 0;  // points of application
    double H = 0;           // horizontal inertia force
    double V = 0;           // vertical inertia force
    CMTGouJianGravity Gravity;  // not stored
};

// A trapezoidal strip load of the settlement calculation.
class GRAVITYMODEL_EXPORT CMTChenJiangLoad {
public:
    // Record v1: "1", "kind,x,y,width,q1,q2" (reals "%g"). Reading returns 0
    // for a version of 0 or less. 1, or 0 for a null file.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    int Kind = 0;      // 0 uniform, 1 triangular or empty, 2 trapezoidal
    double x = 0;      // left edge
    double y = 0;      // elevation of the strip's bottom
    double Width = 1.0;
    double q1 = 0;     // intensity at the left edge
    double q2 = 0;     // intensity at the right edge
    double StartDay = 0, EndDay = 0;  // loading times, not stored
};

}  // namespace gravitymodel
