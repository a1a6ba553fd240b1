#pragma once
// Floating stability of a caisson: its parameters (plan, height, cells,
// concrete and toe volumes with centroids, unit weights, ballast per
// transverse cell, sealing plate, tow and freeboard data), the derived
// hydrostatics, the parameters' block of the tool's data file, the
// centroid table of the calculation document and the two input tables.
//
// Units: m, kN/m³, kN, degrees. Heights up from the caisson's underside,
// x from its front face across the width B.

#include <array>
#include <string>
#include <vector>

#include <quaytables/mt_table.h>

#include "gravitychecks_export.h"

namespace calcframe {
class TextFile;
}
class CRTF;

// One volume item of the caisson (V < 0 for a hollow that is subtracted).
struct CGRQWFuYouWenDingVXY {
    static constexpr std::size_t kNameBytes = 31;

    // The name cut to 31 GBK bytes on a character boundary.
    void SetName(const std::string& text);

    std::string name;
    double V = 0.0;
    double X = 0.0;
    double Y = 0.0;  // height
};

class GRAVITYCHECKS_EXPORT CGRQWFuYouWenDingParam {
public:
    static constexpr int kMaxRows = 10;

    CGRQWFuYouWenDingParam();
    CGRQWFuYouWenDingParam(const CGRQWFuYouWenDingParam&) = default;
    CGRQWFuYouWenDingParam& operator=(const CGRQWFuYouWenDingParam&) = default;
    ~CGRQWFuYouWenDingParam() = default;

    // The block of the data file: version, shape, sizes (with
    // m_bSaveChiCun), volumes (with m_bSaveVXY), unit weights, tow and
    // ballast, the ballast heights and cell centres, the plate, the
    // freeboard data. 0 for a null file (and, reading, for a version that
    // is not positive, a shape other than 0 or 1 and a negative row
    // count), else 1. A row count above 10 is read as 10.
    virtual int LoadData(calcframe::TextFile* f);
    virtual int SaveData(calcframe::TextFile* f) const;

    // Ballast weight, its moment about the underside and its centroid.
    double GetGYaZai() const;
    double GetMGYaZai() const;
    double GetycYaZai() const;
    // 0 without ballast.
    double GetxcYaZai() const;
    // Sealing plate: weight, moment about the underside, underside height.
    double GetGFCB() const;
    double GetMGFCB() const;
    double GetycFCB() const;
    // Total weight, moment and centroid height with caisson unit weight γ.
    double GetGAll(double gamma) const;
    double GetMG(double gamma) const;
    double Getyc(double gamma) const;
    double GetA() const;
    double GetV(double gamma) const;
    double GetT(double gamma) const;
    double GetT() const;
    double GetI() const;
    double GetiAll() const;
    double GetRou() const;
    double Getyw() const;
    double Getm() const;
    double GetmLimit() const;
    double GetF() const;
    double GetFLimit() const;
    // Ballast volume and centroid height in one cell of transverse row i.
    void GetCellV(int i, double& V, double& y) const;
    // The ballast height of the first n rows.
    void SetHYaZai(double h);
    // The centroid table. 1 (0 for a null writer).
    int Out_JSS_VXY(CRTF* writer) const;

    // The rows in use, within the record's capacity.
    int RowCount() const;

    int m_bJuXing = 1;
    double m_dB = 6.0;
    double m_dL = 10.0;
    int m_nHengQiang = 3;
    int m_nZongQiang = 5;
    double m_dZongQiangL = 1.0;
    std::array<double, kMaxRows> m_dHengQiangB;
    double m_dR = 5.0;
    double m_dH = 20.0;
    double m_dV0 = 1200.0;
    double m_dY0 = 4.0;
    double m_dX0 = 0.0;
    double m_dVZhi = 0.0;
    double m_dYZhi = 0.5;
    double m_dXZhi = 0.0;
    double m_dA = 60.0;
    double m_dGama1 = 24.5;
    double m_dGama2 = 25.0;
    double m_dGamaW = 10.25;
    double m_dDiBanH = 0.45;
    int m_bJinCheng = 0;
    int m_bYeTi = 1;
    std::array<double, kMaxRows> m_dYaZaiH;
    std::array<double, kMaxRows> m_dQiangX{};
    double m_dGamaYaZai = 10.25;
    double m_dShuJiao = 0.2;
    double m_dDiJiaoB = 0.2;
    double m_dDiJiaoH = 0.2;
    int m_bFengCangBan = 0;
    double m_dGamaFCB = 25.0;
    double m_dBFCB = 6.0;
    double m_dLFCB = 10.0;
    double m_dHFCB = 0.5;
    double m_dBoGao = 1.0;
    double m_dQingJiao = 8.0;
    double m_dFuYuS = 0.5;
    std::vector<CGRQWFuYouWenDingVXY> m_VXY;
    int m_bSaveChiCun = 1;
    int m_bSaveVXY = 1;
};

// Parameter table: unit weights, sealing plate, heel angle, wave height,
// freeboard margin, tow, and (full) the ballast kind and unit weight.
class GRAVITYCHECKS_EXPORT CGRQWFYWDCSTable : public CMTTable {
public:
    int ReSetCellData() override;

    CGRQWFuYouWenDingParam* m_pParam = nullptr;
    int m_bFull = 1;
};

// Ballast table: one row of ballast heights, one column per transverse row.
class GRAVITYCHECKS_EXPORT CGRQWFYWDYZTable : public CMTTable {
public:
    int ReSetCellData() override;

    CGRQWFuYouWenDingParam* m_pParam = nullptr;
};
