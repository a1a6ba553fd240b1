#pragma once
// Ledger beams by JTJ 267-98. From the compression face down: the top part
// bHuaLan × hHuaLan, the ledge flange bf′ × hf′, the web b and, in one
// ledger form, a tension flange bf × hf. The compression zone lies in the
// top part, the ledge flange or the web, each with its own equilibrium.

#include <string>

#include "sectiondesign/pj_beam_i.h"

#include "sectiondesign_export.h"

// The top part, balanced depths and notes both editions add.
struct LedgerSection {
    float bHuaLan = 0, hHuaLan = 0;  // top part
    float xb = 0;                    // ξb·h0
    float xbRest = 0;                // xb − hHuaLan
    int nHuaLanState = 1;
    int bHLMsg[2] = {1, 1};
    std::string szHLMsg[4];

    // Shape code by ledger form (6 or 7) and the part heights against tEps:
    // 0 … 5; and the web height of a code (0 and 4 h0, 1 h0 − hf′, 2 and 5
    // h − hf, 3 h − hf − hf′).
    int LedgerShape(int jmType, float hf, float hf1, float tEps) const;
    static float LedgerWebHeight(int shape, float h, float h0, float hf, float hf1);
};

class SECTIONDESIGN_EXPORT PJ_BEAM_HuaLan_GangGong98 : public PJ_BEAM_I_GangGong98, public LedgerSection {
public:
    PJ_BEAM_HuaLan_GangGong98() { bLowFlange = 0; }

    int if_GZPJ() override;
    void Out_GZPJ(calcframe::TextFile* f) override;
    void Bent_SJ() override;
    int Get_JMhw(float& r) override;
    int JieMian_Shape() override;

    using PJ_BEAM_I_GangGong98::set_value;
    void set_value(float moment, float shear, float torque, float width, float height,
                   float bfArg, float hfArg, float bf1Arg, float hf1Arg, float bHuaLanArg,
                   float hHuaLanArg, int position, float zetaArg, int option);
    void Bent_DJ();
    // The single-reinforcement cases: zone in the top part, in the ledge
    // flange, in the web (Mr = M − M1).
    void Bent_xbInHuaLan(float& ksi);
    void Bent_xbInShangYY(float mr, float& ksi);
    void Bent_xbInFuban(float mr, float& ksi);
    // The double-reinforcement cases.
    void BentSJ_xbInHuaLan(float& ksi, float as1Min);
    void BentSJ_xbInShangYY(float& ksi, float as1Min);
    void BentSJ_xbInFuban(float& ksi, float as1Min);
    // The design with the compression steel at its minimum (which may be 0).
    void BentSJ_GouZaoYa(float as1Min, int& ok, float& ksi, float m1, float m2, float& asa,
                         float& asb, float& asc);
    // ok = 0 and As = M/((h0 − a′s)·fy) when 2a′s > x; 1.
    int PanDuan_x_2as(float x, int& ok);
    // As = Asa + Asb + Asc + As′·fy′/fy when ok; 1.
    int JiSuan_As(int& ok, float asa, float asb, float asc, float as1Arg);

protected:
    // Moments of the fully compressed top part (M1) and ledge flange (M2),
    // of the ledge overhang (Mo), and the steel balancing the top part (Ah)
    // and the overhang (Ao).
    float M1() const;
    float M2() const;
    float Mo() const;
    float Ah() const;
    float Ao() const;
    void WriteLedgerVars(bool single, float ksi, float asCalc);
};

class SECTIONDESIGN_EXPORT PJ_BEAM_HuaLan_GangGong2011 : public PJ_BEAM_I_GangGong2011, public LedgerSection {
public:
    int if_GZPJ() override;
    void Out_GZPJ(calcframe::TextFile* f) override;
    void Bent_SJ() override;
    double GetKsi() override;
    double GetMu() override;
    // The web height itself (not divided by b).
    double Get_hw() override;
    int JieMian_Shape() override;
    double GetA(int kind) override;
    double Getz() override;
    double GetI(double y) override;

    using PJ_BEAM_I_GangGong2011::set_value;
    // As the 1998 form; h0 from JS_h0. Resets the area overrides a
    // negative-moment design left.
    void set_value(float moment, float shear, float torque, float width, float height,
                   float bfArg, float hfArg, float bf1Arg, float hf1Arg, float bHuaLanArg,
                   float hHuaLanArg, int position, float zetaArg, int option);
    void Bent_DJ();
    // Ledger input carries no torsion: nothing to design.
    void Sheer_Twist() {}
    // The I section of a negative moment: flanges swapped, the ledge flange
    // at web width, the gross and tension areas as overrides (kept here too).
    void TransIShape(PJ_BEAM_I_GangGong2011& I);
    // The results of that design.
    void GetResult(const PJ_BEAM_I_GangGong2011& I);
    // 1 when the top part counts as part of an I section.
    int bisIShape() const;

    int bZhengWan = 1;  // 1 ledger rules (tension face at the bottom), 0 turned I section

protected:
    // Compression steel for the moment mx the concrete carries.
    void CompressionRest(double mx);
    void BentSJ_GouZaoYa(float as1Min, int& ok, float& ksi, float& asa, float& asb, float& asc);
    void JiSuan_As(int ok, float asa, float asb, float asc);
    // The stacked rectangles from the tension face.
    int Stack(double widths[4], double heights[4]) const;
};
