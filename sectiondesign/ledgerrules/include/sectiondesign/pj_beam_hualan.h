#pragma once
// Ledger beams by JTJ 267-98. From the compression face down: the top part
// bHuaLan × hHuaLan, the ledge flange bf′ × hf′, the web b and, in one
// ledger form, a tension flange bf × hf. The compression zone lies in the
// top part, the ledge flange or the web, each with its own equilibrium.

#include <string>

#include "sectiondesign/pj_beam_i.h"

class PJ_BEAM_HuaLan_GangGong98 : public PJ_BEAM_I_GangGong98 {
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

    float bHuaLan = 0, hHuaLan = 0;  // top part
    float xb = 0;                    // ξb·h0
    float xbRest = 0;                // xb − hHuaLan
    int nHuaLanState = 1;
    int bHLMsg[2] = {1, 1};
    std::string szHLMsg[4];

protected:
    // Moments of the fully compressed top part (M1) and ledge flange (M2),
    // of the ledge overhang (Mo), and the steel balancing the top part (Ah)
    // and the overhang (Ao).
    float M1() const;
    float M2() const;
    float Mo() const;
    float Ah() const;
    float Ao() const;
    void ClearLedgerNotes();
    void WriteLedgerVars(bool single, float ksi, float asCalc);
};
