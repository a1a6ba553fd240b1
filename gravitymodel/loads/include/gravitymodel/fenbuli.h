#pragma once
// A distributed-force profile (values at points spaced along a line, drawn
// as a load diagram with elevation marks) and the residual water pressure
// with its closed-form resultant, its document table and the static
// formulas of the hydrodynamic pressure on walls and piers.

#include <vector>

#include <quaytables/mt_table.h>

#include "gravitymodel/mt_load.h"

#include "gravitymodel_export.h"

class CRTF;

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTFenBuLi : public CMTLoad {
public:
    CMTFenBuLi() = default;
    CMTFenBuLi(const CMTFenBuLi&) = default;
    // Copies the profile (mode, direction, top, n, n − 1 lengths, n values,
    // colour) and keeps this load's name and display settings.
    virtual CMTFenBuLi& operator=(const CMTFenBuLi& o);

    // Record v1: "1", the name, "mode,direction,top,n", the lengths and the
    // values as array records (an empty array writes no line). Reading: a
    // version of 0 or less reads nothing more (1); lengths only for n ≥ 2,
    // values only for n ≥ 1. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // The load diagram from (x, y) with values × valueScale/3 and, for
    // direction 1, elevation marks at every point. Leaves the canvas's arrow
    // settings at 1.25 and 0.4. 1, or 0 for a null canvas.
    virtual int DrawLoad(CBase_SGT* canvas, double x, double y, double valueScale, double markScale) const;

    // Points in use: n within the lists.
    int PointCount() const;

    int Mode = 2;          // stored, not used here
    int Direction = 1;     // 0 along +x, else downward (1 with elevation marks)
    double Top = 0;        // elevation of the first point
    int n = 0;
    std::vector<double> Lengths;  // n − 1 distances between points
    std::vector<double> Values;   // n values
    int Color = 0;                // canvas colour of the drawing
};

// The residual water pressure ("剩余水压力") of a wall: front water level
// dL, residual head dH, rear level dT = dL + dH; pressures negative (toward
// the front of the wall).
class GRAVITYMODEL_EXPORT CMTShengYuSYL : public CMTFenBuLi {
public:
    CMTShengYuSYL();
    using CMTFenBuLi::operator=;

    // The profile for the wall bottom zb: none when dT < zb or dH < 1e-6;
    // three points (0, −γw·dH, −γw·dH) when dL ≥ zb, else two.
    void Caculate(double dL, double dH, double zb, double gamaW);
    // The profile's table inserted from 10 to 180 mm. Nothing without points.
    void Out_RTF(CRTF* writer) const;

    // Pressure at elevation z.
    static double Get_ew(double dL, double dH, double gamaW, double z);
    // Resultant Pw and moment Mw about zb of the pressure down to zb; the
    // lever arm above zb (0 when nothing acts).
    static double Get_PwAndMw(double dL, double dH, double gamaW, double zb, double& Pw, double& Mw);

    // Hydrodynamic pressure on a wall (depth H, length L, at depth z).
    static double Get_Eita(double H, double L);
    static double Get_pz(double a, double b, double H, double z, double e, double L);
    static double Get_Pz_All(double a, double b, double H, double z, double e, double L);
    static double Get_Mz_All(double a, double b, double H, double z, double e, double L);
    // Hydrodynamic pressure on a pier.
    static double Get_P_Dun(double a, double b, double c, double d, double e, double f, double g);
    static double Get_M_Dun(double a, double b, double c, double d, double e, double f, double g);
    static double Get_pz_Dun(double a, double b, double c, double d, double e, double f, double x, double g);
    static double Get_PzAll_Dun(double a, double b, double c, double d, double e, double f, double x, double g);
    static double Get_MzAll_Dun(double a, double b, double c, double d, double e, double f, double x, double g);
};

// A residual water pressure as a table window.
class GRAVITYMODEL_EXPORT CShengYuSYLResultTable : public CMTTable {
public:
    // Empty (0) without a profile or points.
    int ReSetCellData() override;

    const CMTShengYuSYL* Profile = nullptr;  // not owned
};

}  // namespace gravitymodel
