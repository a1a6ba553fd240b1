#pragma once
// The plane frame beam (tag 40): two nodes with (Ux, Uy, Rz), axial and
// bending stiffness without shear deformation, an optional moment hinge at
// either end, and the loads 41 to 44. Local vectors run (u1, v1, θ1, u2, v2,
// θ2) with θ = -dv/dx; local = T * global with the blocks
// [[c, s, 0], [-s, c, 0], [0, 0, 1]].
//
// Results combine the loads with the load-case factors the model set last
// (SetCaseFactors). An operation that needs a load's factor returns 0 with
// its output zeroed (a double result 0.0) while no factors are set or a
// load's case lies outside them.
//
// Record: tag, id, number (int32); area, inertia, modulus (double); node
// numbers, releases (2 x int32 each); load count (int32) and the loads;
// thermal factor (double).

#include <limits>
#include <vector>

#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class CBase_SGT;

class ELEMSOLVER_EXPORT CEleBeamV2D final : public CFemElement {
public:
    static constexpr int kType = 40;

    CEleBeamV2D() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest |Ux|, |Uy| at the nodes and of the displacement at mid-length.
    double GetMaxDisp() override;
    // Local end displacements; released rotations solved from the loads.
    int GetUe(double* u) override;
    int GetNodeFreeNum() override { return 3; }
    int GetNodeFreeMap(int* map) override;
    int GetEleStiff(double* K) override;
    int GetEleLamda(double* T) override;
    // 0 sketch, 1 point loads, 2 distributed loads, 4 deformed shape, 5
    // shear, 7 moment, 8 axial force; other kinds draw nothing. 0 when the
    // drawing is not a 2D canvas.
    int DrawDXF(int kind, DXF* dxf, float* param) override;

    int GetNodeXY(double* x, double* y);
    double Length();
    // Local stiffness with the released rotations condensed out; F (six
    // local loads, may be null) condensed in place with it.
    int GetStiffELoad(double* K, double* F);
    // Factored sum of the loads' equivalent vectors, local, not condensed.
    int GetEquLoad_NoRelease(double* F);
    // Global X and Y displacement at x from node 1.
    int GetMidWeiYi(double* d, double x);
    // Moment, shear and axial force at x.
    int GetMidNeiLi(double* f, double x);
    // n + 1 stations i L / n with their global displacements.
    int GetCurveWeiYi(int n, double* xs, double* dx, double* dy);
    // Appends stations (i L / n and the load positions) and the component
    // of the drawing kind just before and just after each.
    int GetCurveNeiLi(int kind, int n, std::vector<float>& xs, std::vector<float>& before,
                      std::vector<float>& after);
    double GetMaxNeiLi(int kind);
    double GetMaxJiZhongLi();
    double GetMaxFenBuLi();
    // 5 -> 1 (shear), 8 -> 2 (axial), else 0 (moment).
    int DxfType2NeiLiIndex(int kind);

    int DrawJianTu(CBase_SGT* sgt, float* param);
    int DrawHeZai(int kind, CBase_SGT* sgt, float* param);
    int DrawWeiYi(CBase_SGT* sgt, float* param);
    int DrawNeiLi(int kind, CBase_SGT* sgt, float* param);

    double m_fArea = 0.0;
    double m_fInertia = 0.0;
    double m_fModulus = 0.0;
    int m_nNodeNum[2] = {0, 0};   // 1-based node numbers of end 1 and end 2
    int m_nRelease[2] = {0, 0};   // nonzero: moment hinge at that end
    double m_fThermal = 1.0;      // expansion coefficient in 1e-5 per degree

private:
    // Moment, shear, axial force at x from the local end forces and the
    // loads' span shares.
    void SectionFromEnds(const double* end, double x, double* f);

    // Length() of the end coordinates it was last taken at: the stiffness,
    // each load and each result station ask for it, and the distance is
    // the dearest step of a stiffness.
    double m_lengthAt[4] = {std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, 0.0};
    double m_length = 0.0;
};
