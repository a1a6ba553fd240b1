#pragma once
// T, inverted-T and I sections by both editions. The tension face is at the
// bottom: compression flange bf′ × hf′ (bf1, hf1), tension flange bf × hf,
// web b, height h. An absent flange has a thickness of 1 mm or less or a
// width at most 1 mm wider than the web.

#include <string>

#include "sectiondesign/pj_beam_2011.h"
#include "sectiondesign/pj_beam_98.h"

#include "sectiondesign_export.h"

// The flange data, results and notes both editions add.
struct FlangedSection {
    int bLowFlange = 1;  // the tension flange may take compression
    float bf = 0, hf = 0;    // tension flange
    float bf1 = 0, hf1 = 0;  // compression flange
    float Ast1 = 0, Ast2 = 0, Ast3 = 0;  // torsion bars: tension flange, web, compression flange
    float Avt1 = 0, Avt2 = 0, Avt3 = 0;  // torsion stirrup legs per length, same parts
    float AsvWeb = 0;        // web shear stirrups under shear with torsion
    int nShape = 0;          // 0 rectangle, 1 T, 2 inverted T, 3 I
    int nCase = 1;           // 1 zone in the compression flange, 2 in the web, 3 in the tension flange
    int bIMsg[4] = {1, 1, 1, 1};
    std::string szIMsg[4];

    // The shape code from the flange sizes.
    int ShapeOf(float web) const;
    // Web height by shape code: h0, h0 − hf′, h − hf, h − hf − hf′.
    float WebHeight(int shape, float height, float depth) const;
};

class SECTIONDESIGN_EXPORT PJ_BEAM_I_GangGong98 : public PJ_BEAM_GangGong98, public FlangedSection {
public:
    int if_GZPJ() override;
    void Out_GZPJ(calcframe::TextFile* f) override;
    void Bent_SJ() override;
    // r = hw/b; 1.
    virtual int Get_JMhw(float& r);
    virtual int JieMian_Shape();

    using PJ_BEAM_GangGong98::set_value;
    void set_value(float moment, float shear, float torque, float width, float height,
                   float bfArg, float hfArg, float bf1Arg, float hf1Arg, int position,
                   float zetaArg, int option);
    void Bent_DJ();
    // Shear with the section factor of the web height.
    void Sheer();
    // Shear with torsion shared among the flanges and the web by their
    // plastic moduli. Limits the flange widths to b + 6t (kept).
    void Sheer_Twist();
    // Clears the base flags and texts and the four added flags.
    void Ini_CJCX_I();
    // Compression depth when the zone enters the tension flange, for the
    // moment X the web and that flange carry about the tension steel.
    float JS_x_XiaYiYuan(float X);

protected:
    void WriteFlexureVars(bool single, float ksi, float area, float asCalc);
    // The strict tension minimum on the area (flag, note, As raised);
    // returns As before it.
    float ApplyTensionMinimum(float area);
};

class SECTIONDESIGN_EXPORT PJ_BEAM_I_GangGong2011 : public PJ_BEAM_GangGong2011, public FlangedSection {
public:
    int if_GZPJ() override;
    void Out_GZPJ(calcframe::TextFile* f) override;
    void Bent_SJ() override;
    double GetKsi() override;
    double GetMu() override;
    double Get_hw() override;
    double Get_wt() override;
    virtual int JieMian_Shape();
    double GetA(int bAll) override;
    double Getz() override;
    double GetI(double y) override;

    using PJ_BEAM_GangGong2011::set_value;
    void set_value(float moment, float shear, float torque, float width, float height,
                   float bfArg, float hfArg, float bf1Arg, float hf1Arg, int position,
                   float zetaArg, int option);
    void Bent_DJ();
    // The 2011 shear with torsion over the flanged parts (shear alone is the
    // base Sheer, which asks Get_hw).
    void Sheer_Twist();
    void Ini_CJCX_I();
    // As the 1998 form, with α1·fc.
    float JS_x_XiaYiYuan(float X);

    double dAreaAll = -1.0;  // GetA(1) when > 0
    double dAreaLa = -1.0;   // GetA(0) when > 0

protected:
    // The moment of the compression tendons in cases 6 and 7.
    double CompressionTendonMoment() const;
};
