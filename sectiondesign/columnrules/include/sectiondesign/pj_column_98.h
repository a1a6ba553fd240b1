#pragma once
// Column rules of JTJ 267-98: one member in compression or tension with
// bending (column, pile, strut, pier) with symmetric longitudinal steel.
// The 2011 rules derive from it and replace part of the operations; every
// call between operations goes through the virtual table, so a derived
// class changes each operation that uses one it replaces.
//
// Units inside: N, N·mm, mm, N/mm², areas mm², stirrup areas mm² per mm.
// The axial force is positive in tension; below negEps it is compression.
// Calling order: Ini; the custom-material setters when needed; set_value
// (it resets the case); PianLaYa and the shear operations; Out_Message.
// set_value multiplies fc by the construction factor of a member in
// compression, so calling it again without Ini compounds the factor.
// Results go to the members and to varWan ("Zhu.Wan." keys) and varJianNiu
// ("Zhu.Jian." keys).

#include <cstddef>
#include <string>
#include <string_view>

#include <materials/material_props.h>

#include "sectiondesign/column_xi_table.h"
#include "sectiondesign/pj_goujian.h"

#include "sectiondesign_export.h"

// The section kind of a column.
enum COLUMNJM_TYPE {
    COLUMNJM_JX = 0,    // rectangle
    COLUMNJM_YX = 1,    // circle
    COLUMNJM_HX = 2,    // ring
    COLUMNJM_YKFX = 3,  // square with a circular hole
    COLUMNJM_I = 4,     // I section: the data's shape, dispatched to no rules
};

class SECTIONDESIGN_EXPORT PJ_COLUMN_GangGong98 : public PJ_GouJian {
public:
    // Longest message text, in GBK bytes.
    static constexpr std::size_t kMsgBytes = 299;

    PJ_COLUMN_GangGong98() = default;
    PJ_COLUMN_GangGong98(const PJ_COLUMN_GangGong98&) = default;
    PJ_COLUMN_GangGong98& operator=(const PJ_COLUMN_GangGong98&) = default;
    ~PJ_COLUMN_GangGong98() override = default;

    // ---- message hooks ----
    int if_CJCX() override;
    // The pending limit texts in flag order, each as a red line.
    void Out_CJCX(calcframe::TextFile* f) override;
    int if_GZPJ() override;
    // The pending detailing texts in flag order, plain.
    void Out_GZPJ(calcframe::TextFile* f) override;

    // ---- materials and coefficients ----
    virtual double Get_Alfa1();
    // ξb = β/(1 + fy/(εcu·Es)), stored in csi_b.
    virtual float JS_csi_b();
    virtual float Get_ecu();
    // αh = √(800/h0) with h0 held in 800…1100; 1.
    virtual int Get_alfah(float h0, float& alfah);
    // The concrete strength of the shear formulas: √(23.5/fc)·fc above C50; 1.
    virtual int Get_Sheer_fc(double grade, float& fcArg);
    // Grades, the minimum total ratio (a fraction), the seismic grade and
    // the bar distance; materials from the grade tables.
    virtual void Ini(double concreteGrade, int longitudinalGrade, int stirrupGrade,
                     float rouMinTotal, int seismic, int asArg);
    // ξb, αs,max and the ratio limits of the current materials.
    virtual void Re_Ini();
    virtual void default_min_PJ();
    // The construction factor of a member in compression (1 in tension); 1.
    virtual int Get_SGGYXS(float factor);

    // ---- one-way cases (b the compression-zone width, h the depth) ----
    // The optional second outputs are not written by these rules.
    virtual void Dan_ZhouLaYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut,
                              double* second = nullptr);
    virtual void Dan_ZhouLa(double NArg, double* AsOut, double* second = nullptr);
    virtual void Dan_ZhouYa(double bArg, double hArg, double l0Arg, double NArg, double* AsOut,
                            double* second = nullptr);
    virtual void Dan_PianLaYa(double bArg, double hArg, double l0Arg, double M, double NArg,
                              double* AsOut);
    virtual void Dan_PianLa(double hArg, double M, double NArg, double* AsOut,
                            double* second = nullptr);
    virtual void Dan_PianYa(double bArg, double hArg, double l0Arg, double M, double NArg,
                            double* AsOut);
    // Small eccentricity by the appendix-E tables; NArg is the magnitude; 1.
    virtual int Dan_PianYa_JX_Xiao(double bArg, double h0, double& ksi, double eArg, double NArg,
                                   double* AsOut);
    // ---- circles (D the diameter) ----
    // Tension through the equivalent square (b and h are left at its side),
    // compression by the search of Round_PianYa.
    virtual void Round_PianLaYa(double DArg, double l0Arg, double M, double NArg, double* AsOut);
    // The smallest total area whose capacity at the eccentricity suffices.
    virtual void Round_PianYa(double DArg, double l0Arg, double M, double NArg, double* AsOut);
    // The side of the equivalent square, in whole millimetres: the smaller
    // of the squares of equal second moment and equal area (the larger for
    // a square with a hole).
    virtual void TransForm_Yuan_To_Fang(float DArg, float& side);
    // The whole-section axial case with the ratio limits.
    virtual void ZhouLaYa();

    // ---- stirrups (s across the shear, t along it; dir "X向", "Y向" or
    // "全截面" for a circle) ----
    virtual void Dan_LaYaJian(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir);
    virtual void Dan_LaJian(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir);
    virtual void Dan_YaJian(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir);
    // The section-size limit of the shear.
    virtual void YanSuan_JianJM(float s, float t, float l0Arg, float V, float NArg, float* Av, const char* dir);

    // The entry for the longitudinal steel of the section.
    virtual void PianLaYa();
    virtual void PianLaYa_JX();
    virtual void PianLaYa_YX();
    // Stirrups for the shear along b (Avx) and along h (Avy); a circle's
    // stirrups for the resultant shear go to Avx only.
    virtual void LaYaJian_x();
    virtual void LaYaJian_y();
    // Both directions at once, the stirrup areas weighted a : b.
    virtual void LaYaJian_xy(float a, float bWeight);
    virtual void Shuang_LaYaJian(float a, float bWeight);
    // Clears the nine flags and texts.
    virtual void Ini_CJCX();

    // ---- member quantities ----
    virtual void Get_aita(float e0, float hArg, float h0, float A, float NArg, float& aita);
    virtual void Get_JMArea(COLUMNJM_TYPE kind, float& area);
    virtual void Get_PJArea(COLUMNJM_TYPE kind, float& area);
    virtual int JiSuan_i(float s1, float s2, float d, float& i);
    // φ by l0/i from row 0 (the code's table) or row 1.
    virtual double GetFaiByi(double s1, double s2, double d, double l0Arg, int row);
    // ξ of the appendix-E tables for (ν1, ν2); 1.
    virtual int Get_csi_XPY(double nu1, double nu2, double& ksi);
    // e = |(|M/N| + ea)·η + h/2 − as|.
    virtual void Get_e(float hArg, float M, float NArg, float aita);
    // Shares a whole-section area over the faces by width, keeping the
    // given face areas as minima; 1.
    virtual int Div_As(float bArg, float hArg, float AsAll, float AsX, float AsY);
    // The face and total minima and the maximum ratio of the faces.
    virtual void CheckGouZaoPJ();

    // ---- non-virtual ----
    void set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg,
                   float bArg, float hArg, float DArg, float l0Arg, float eaArg,
                   float constructionFactor, float lambda, float forceFactorArg,
                   COLUMNJM_TYPE kind, int seismicFlag);
    void SetCustomCon(const Con_Prop& prop);
    void SetCustomReinZ(const Rein_Prop& prop);
    void SetCustomReinG(const Rein_Prop& prop);
    float Get_Beta();
    void default_max_PJ();
    // The axial compression ratio with its limit and the minimum stirrup
    // ratio that goes with it.
    void ZhouYaBi();
    // ξ of a table for ν1 (within the table's range) and ν2: from the group
    // of ν1 or between its two neighbours. When the table lacks a group the
    // code's list needs there, the message says so and ξ is 0; 1.
    int Get_csi_Table(const sectiondesign::XiTable& table, double nu1, double nu2, double& ksi);
    // ξ of one group of a table by ν2 (ξb for the placeholder of the
    // grade-1 table); 1.
    int Get_csi_E2(double nu2, const sectiondesign::XiTableGroup& group, sectiondesign::XiTableKind kind,
                   double& ksi);
    // y on the line through (x1, y1), (x2, y2) at x; 1.
    static int ChaZhi(double x1, double x2, double y1, double y2, double x, double& y);
    // Parses a table's text form into `table`: 1, or 0 with an empty table
    // when the text is refused (see column_xi_table.h).
    static int Init_Data_XPY_csi(std::string_view bytes, sectiondesign::XiTableKind kind,
                                 sectiondesign::XiTable& table);

    // ---- data ----
    int bSeismic = 0;
    float Mx = 0, Vx = 0, My = 0, Vy = 0, N = 0;  // design forces
    float MxIn = 0;  // about x, bending over h
    float VxIn = 0;  // along b
    float MyIn = 0;  // about y, bending over b
    float VyIn = 0;  // along h
    float NIn = 0;   // positive in tension
    float b = 0, h = 0;  // a circle's b is read as its radius
    float D = 0;         // circle diameter (ring outer diameter, side of the holed square)
    float l0 = 0;
    double e = 0;        // axial force to the tension steel
    float e1 = 0;        // axial force to the compression steel (2011 rules)
    float as = 10;
    float as1 = 10;
    float ea = 0;        // additional eccentricity
    double conGrade = 15;
    int reinZGrade = 1;
    int reinGGrade = 1;
    int seismicGrade = 0;
    COLUMNJM_TYPE sectionType = COLUMNJM_JX;
    float Es = 210000;
    float fc = 7.2f;
    float ft = 0.91f;
    float fy = 270;
    float fy1 = 270;
    float fyv = 270;
    float csi_b = 0;
    float alfa_s_max = 0;
    float zybLimit = 0;
    float rouMinInput = 0;
    float rou_max_all = 0;
    float rou_v_min = 0;
    float rou_min_all = 0;
    float rouAux1 = 0, rouAux2 = 0;  // read by the 2011 rules
    float forceFactor = 1.0f;
    float gammaRE_ya = 1.0f, gammaRE_la = 1.0f;
    float gammaRE_v = 1.0f;
    float invGammaD = 0.9090909f;  // 1/γd, γd = 1.1
    double alfaRound = 0, aitaRound = 0, e0Round = 0;
    double As = 0;
    double Asx = 0;  // each face of width b
    double Asy = 0;  // each face of width h
    float Avx = 0, Avy = 0;
    float zyb = 0;
    // Limit flags: 0 axial ratio, 1 shear section, 2 longitudinal maximum.
    int bCJCX[3] = {1, 1, 1};
    // Detailing flags: 0 first face (or the axial or stirrup minimum),
    // 1 second face, 2 total minimum.
    int bGZPJ[6] = {1, 1, 1, 1, 1, 1};
    // One text per flag: the three bCJCX texts, then the six bGZPJ texts.
    std::string strMsg[9];
    float beta1 = 1.0f;
    float betac = 1.0f;
    float rou_min_one = 0;
    float rou_min_la = 0;
    float rou_min_ya = 0;
    float rouVFactor = 1.0f;
    float eps = 1e-6f;
    float negEps = -1e-6f;
    float SGGYXS = 1.0f;
    float jkb = 0;  // shear span ratio, 1.4…3.0

protected:
    // The end of Dan_LaYaJian in both editions: stirrups below s·rou_v_min
    // raised to it with flag and note, then the section and minimum flags.
    void ApplyStirrupMinimum(float s, float* Av, const char* dir);
    // Sets message text `slot`, cut to kMsgBytes.
    void SetMsg(int slot, const std::string& text);
    // csi_b and alfa_s_max of the current materials.
    void RecomputeBalanced();
    // Ini up to ξb; the 1998 rules cap fy at 360, the 2011 rules do not.
    void IniMaterials(double concreteGrade, int longitudinalGrade, int stirrupGrade, float rouMinTotal,
                      int seismic, int asArg, bool capFy);
    // The sizes and the bar distance of the case: a missing size is reported
    // and taken as 500 mm, a distance that leaves no section as 0.
    void CheckSectionSizes();
    // The six face, whole-section and maximum flags of a design set to 0.
    void ClearDesignFlags();
    // The forces, sizes and calculation length of a case (a length of 0 or
    // below is reported and replaced), without the construction factor.
    void StoreCase(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float bArg,
                   float hArg, float DArg, float l0Arg, float eaArg, float forceFactorArg, COLUMNJM_TYPE kind,
                   int seismicFlag);
    // The results, flags and ratio limits of a new case cleared.
    void ResetCase();
    // set_value without its ratio variables.
    void SetCase(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float bArg,
                 float hArg, float DArg, float l0Arg, float eaArg, float constructionFactor, float lambda,
                 float forceFactorArg, COLUMNJM_TYPE kind, int seismicFlag);
};
