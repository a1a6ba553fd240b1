#pragma once
// The grillage beam (tag 50): two nodes with (Uz, Rx, Ry), out-of-plane
// bending with shear deformation and torsion, an optional moment hinge at
// either end, and an optional Winkler foundation (a foundation element when
// width times modulus exceeds 1e-7). Local vectors run (w1, θt1, θb1, w2,
// θt2, θb2), θb = -dw/dx; local = T * global with the blocks
// [[1, 0, 0], [0, c, s], [0, -s, c]]. Loads 51 to 53.
//
// Results follow the plane frame beam: they combine the loads with the
// factors the model set last and give 0 (output zeroed) while a load has
// none. On a foundation element a unit relative displacement takes no part
// (it has no equivalent load there), and the section forces take off the
// soil reaction over 10 segments of the interpolated deflection.
//
// Record: tag, id, number (int32); torsion constant, inertia, modulus,
// modulus again, shear modulus, area (double); node numbers, releases
// (2 x int32 each); foundation width, modulus, Poisson's ratio (double);
// load count (int32) and the loads. A nonzero shear factor follows as a
// trailer: int32 -50, then the factor (double); without the trailer the
// factor reads as 0.

#include <vector>

#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class CBase_SGT;

class ELEMSOLVER_EXPORT CEleBeamH2D : public CFemElement {
public:
    static constexpr int kType = 50;
    static constexpr int kShearTrailer = -50;

    CEleBeamH2D() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |Uz| at the nodes and of the deflection at mid-length.
    double GetMaxDisp() override;
    int GetUe(double* u) override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double* T) override;
    // 0 sketch, 1 point loads, 2 distributed loads, 4 deflection, 5 shear,
    // 6 torque, 7 moment; other kinds draw nothing. 0 when the drawing is
    // not a 2D canvas.
    int DrawDXF(int kind, DXF* dxf, float* param) override;

    int IsDiJiLiang() const;
    int GetNodeXY(double* x, double* y);
    double Length();
    int GetStiffELoad(double* K, double* F);
    int GetEquLoad_NoRelease(double* F);
    // d[0] = deflection at x; noLoads nonzero: interpolated from the end
    // displacements only.
    int GetMidWeiYi(double* d, double x, int noLoads);
    // Shear, torque and bending moment at x.
    int GetMidNeiLi(double* f, double x);
    int GetCurveWeiYi(int n, double* xs, double* ws);
    int GetCurveNeiLi(int kind, int n, std::vector<float>& xs, std::vector<float>& before,
                      std::vector<float>& after);
    double GetMaxNeiLi(int kind);
    double GetMaxJiZhongLi();
    double GetMaxFenBuLi();
    // 6 -> 1 (torque), 7 -> 2 (moment), else 0 (shear).
    int DxfType2NeiLiIndex(int kind);

    int DrawJianTu(CBase_SGT* sgt, float* param);
    int DrawHeZai(int kind, CBase_SGT* sgt, float* param);
    int DrawWeiYi(CBase_SGT* sgt, float* param);
    int DrawNeiLi(int kind, CBase_SGT* sgt, float* param);

    double m_fFoundWidth = 0.0;    // B
    double m_fFoundModulus = 0.0;  // K, force per unit area per unit settlement
    double m_fPoisson = 0.2;
    double m_fTorsion = 0.0;       // It
    double m_fInertia = 0.0;       // Iy
    double m_fModulus = 0.0;       // E
    double m_fShearModulus = 0.0;  // G
    double m_fArea = 0.0;          // A, for the shear deformation
    double m_fShearFactor = 0.0;   // shape factor of the section's shear
    int m_nNodeNum[2] = {0, 0};
    int m_nRelease[2] = {0, 0};
    // Foundation-reaction intensities (kN/m) at node 1 and node 2, stored by
    // the elastic-foundation tool for its results; not in the record.
    double m_fReaction[2] = {0.0, 0.0};

private:
    // Shear, torque, moment at x from the local end forces, the loads' span
    // shares and, on a foundation, the soil reaction.
    void SectionFromEnds(const double* end, double x, double* f);
};
