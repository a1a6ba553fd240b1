#pragma once
// The space frame beam (tag 70): two nodes with all six dofs, shear
// deformation, a section angle beta, rigid end zones (a, c, b) as fractions
// of the length, end releases and the loads 71 to 73. Local vectors run
// (u, v, w, θx, θy, θz) per node, right-handed; the local axes are the
// columns of lambda = form_zhigan_lamda(nodes, beta) and T holds four
// blocks lambda^T. Results combine the loads with the factors the model set
// last (the real factors) and give 0 while a load has none.
//
// Record: tag, id, number (int32); A, J, Iy, Iz, E, G, seventh value
// (double); node numbers (2 x int32); format marker 2 (int32); releases
// (2 x int32); beta (double); a, c, b (double); load count and loads;
// thermal factor (double). The older form has no marker (the int32 after
// the node numbers, below 2, is the first release) and no thermal factor.

#include <vector>

#include "elemsolver/fem_element.h"

#include "elemsolver_export.h"

class CDXF_3D;

class ELEMSOLVER_EXPORT CEleBeam3D : public CFemElement {
public:
    static constexpr int kType = 70;
    static constexpr int kFormatMarker = 2;

    CEleBeam3D() { m_nType = kType; }

    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    // Largest global translation at the nodes and at mid-length.
    double GetMaxDisp() override;
    int GetUe(double* u) override;
    int GetNodeFreeNum() override { return 6; }
    int GetEleStiff(double* K) override;
    int GetEleLamda(double* T) override;
    // 0 sketch, 1 point loads, 2 distributed loads, 4 deformed shape, 5..9
    // the diagram of component kind - 4 (Vy, Vz, T, My, Mz); other kinds draw
    // nothing. 0 when the drawing is not a 3D canvas.
    int DrawDXF(int kind, DXF* dxf, float* param) override;

    int GetNodeXYZ(double* x, double* y, double* z);
    double Length();
    // The 3 x 3 lambda (local axes as columns).
    void Lambda(double* lambda);
    // Local stiffness with the released dofs condensed out (F condensed in
    // place, may be null); diagonals below -1 are reported and set to 0.
    int GetStiffELoad(double* K, double* F);
    int GetEquLoad_NoRelease(double* F);
    // Global X, Y, Z displacement at x.
    int GetMidWeiYi(double* d, double x);
    // N, Vy, Vz, T, My, Mz at x.
    int GetMidNeiLi(double* f, double x);
    int GetCurveWeiYi(int n, double* xs, double* dx, double* dy, double* dz);
    int GetCurveNeiLi(int index, int n, std::vector<float>& xs, std::vector<float>& before,
                      std::vector<float>& after);
    double GetMaxNeiLi(int index);
    // Largest and smallest component over the 11 stations.
    int GetMaxMinNeiLi(int index, double& max, double& min);
    double GetMaxJiZhongLi();
    double GetMaxFenBuLi();

    double m_fArea = 0.0;
    double m_fTorsion = 0.0;  // J
    double m_fIy = 0.0;
    double m_fIz = 0.0;
    double m_fModulus = 0.0;
    double m_fShearModulus = 0.0;
    double m_fSeventh = 0.0;  // stored and passed on, used by nothing
    int m_nNodeNum[2] = {0, 0};
    int m_nRelease[2] = {0, 0};
    double m_fBeta = 0.0;                     // section angle, radians
    double m_fRigid[3] = {0.0, 1.0, 0.0};     // a, c, b
    double m_fThermal = 1.0;
    // Not stored, read by no library code: the two end values a line
    // member's force query sets from its nodes' per-case values, for the
    // caller of that query.
    double m_fEndValue[2] = {0.0, 0.0};

private:
    // The twelve local end forces K u - F0; 0 while a factor is missing.
    int LocalEndForces(double* end);
    // N, Vy, Vz, T, My, Mz at x from the end forces and the span shares.
    void SectionFromEnds(const double* end, double x, double* f);
};
