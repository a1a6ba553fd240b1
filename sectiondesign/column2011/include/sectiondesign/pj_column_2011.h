#pragma once
// Column rules of JTS 151-2011: the 1998 rules with the prestressing part of
// a prestressed member and the 2011 coefficients, stability table and
// minimum ratios in place of the 1998 ones. Inherited 1998 operations (the
// circle search, φ by l0/i, the constructive checks, the shear per
// direction) call the 2011 replacements through the virtual table.
//
// Where both editions have an operation of one name, the 1998 slot stays
// reachable through a PJ_COLUMN_GangGong98& and the 2011 code calls its own
// member (Get_ecu is const here, Get_e takes the side selector).
// Capacities are held in N and N·mm.

#include <vector>

#include <sectiondesign/capacity_doc.h>
#include <sectiondesign/pj_column_98.h>
#include <sectiondesign/pj_yyl_param.h>
#include <sectiondesign/yyl_data.h>

// The prestressing part of a 2011 column. Its names for the tendon data are
// the members of PJ_YYLParam: the tensioning method is iZhangLa (GetSigmap0
// is 0 unless it is 0), the kind iYYLCase (0 none, 5 prestressed), the
// tendon steel propP (fy = fpy, fy1 = f′py, Es = Ep), the tendon distances
// ap and ap1 (a′p), σcon sigma_con, σl sigma_l, and the minimum tendon area
// dYYLArg.
class PJ_YYLColumn_GangGong2011 : public PJ_YYLParam_GangGong2011 {
public:
    // The tendons of the prestress input (only read): without data, or
    // without tendons, the member is ordinary (kind 0) and nothing else
    // changes. Otherwise kind 5, the method, the steel, σcon of its
    // characteristic strength, σl (the given total loss, or the minimum
    // total loss when the loss is computed), σp0 − f′py, both tendon
    // distances and the minimum tendon area; ratioAsAp is 0.
    void IniYYLData(const CColuYYLData* data, double minAp);

    double ratioAsAp = 0;   // ordinary steel over tendon steel on a side
    double Apx = 0;         // tendon area per side, bending about x
    double Apy = 0;         // tendon area per side, bending about y
    double sigmaP0Fpy = 0;  // σp0 − f′py
};

class PJ_COLUMN_GangGong2011 : public PJ_COLUMN_GangGong98, public PJ_YYLColumn_GangGong2011 {
public:
    // The tendon kind of a prestressed member.
    static constexpr int kPrestressed = 5;

    PJ_COLUMN_GangGong2011() = default;
    PJ_COLUMN_GangGong2011(const PJ_COLUMN_GangGong2011&) = default;
    PJ_COLUMN_GangGong2011& operator=(const PJ_COLUMN_GangGong2011&) = default;
    ~PJ_COLUMN_GangGong2011() override = default;

    // ---- replaced slots ----
    // α1: 1.0 to C50, 0.94 from C80, linear between.
    double Get_Alfa1() override;
    // ξb by strain compatibility with β1 and the 2011 εcu; a prestressed
    // member takes fpy − σp0 and Ep.
    float JS_csi_b() override;
    // The 1998 Ini without the 360 cap on fy; resets the capacity results.
    void Ini(double concreteGrade, int longitudinalGrade, int stirrupGrade, float rouMinTotal, int seismic,
             int asArg) override;
    void default_min_PJ() override;
    // η with ζ1 ≤ 1 and ζ2 by l0/h; 1 when l0/i ≤ 17.5.
    void Get_aita(float ei, float hArg, float h0, float A, float NArg, float& aita) override;
    // The gross area: b·h (less the hole of a square with a hole).
    void Get_PJArea(COLUMNJM_TYPE kind, float& area) override;
    // h/(2√3) or b/(2√3) by the bending direction, d/4 for a circle,
    // √2·d/4 for a ring, 0 otherwise.
    int JiSuan_i(float s1, float s2, float d, float& i) override;

    // ---- new slots ----
    // h − as.
    virtual float Get_hw();
    // The shear span ratio λ.
    virtual float Get_Jkb();

    // ---- own members ----
    // set_value of the 1998 rules, writing the tension- and compression-face
    // minima whatever the sign of N.
    void set_value(float MxInArg, float VxInArg, float MyInArg, float VyInArg, float NInArg, float bArg,
                   float hArg, float DArg, float l0Arg, float eaArg, float constructionFactor, float lambda,
                   float forceFactorArg, COLUMNJM_TYPE kind, int seismicFlag);
    double Get_Beta1() const;
    double Get_Betac() const;
    // βh = (800/h0)^¼ with h0 held in 800…2000.
    float Get_Betah(float h0) const;
    // εcu = 0.0033 − (grade − 50)·1e-5, at most 0.0033.
    float Get_ecu() const;
    // The limit depth Xu = ξu·h0 at which the far steel yields in
    // compression.
    double GetXu();
    // The distance of the steel centroid from the tension (side 1) or the
    // compression (side 0) edge.
    double Get_a(int side) const;
    // The distance of the axial force from the steel of the side: stored in
    // e (side 1) or e1 (side 0) and returned.
    double Get_e(double hArg, double M, double NArg, double aita, int side);
    // φ by l0/min(b, h) or l0/d from the code's table (the prestressed row
    // for a prestressed member), held at the table's end values outside
    // it; −1 for other sections.
    double GetFai();
    bool IsPrestressed() const { return iYYLCase == kPrestressed; }

    int useSimplifiedFormula = 0;
    double Nu = 0;  // N
    double Mu = 0;  // N·mm
    double xi = 0;
    double sigmaP = 0;
    int capacityCase = -1;
    int solveOk = 1;
    std::vector<CCapactiyDoc> capacityDocs;
};
