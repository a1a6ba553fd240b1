#pragma once
// The main structure of a gravity wharf and the caisson base: member bases
// that declare the size, drawing and type queries every main structure and
// every caisson answers. The rectangular caisson supplies them.

#include "gravitymodel/goujian_base.h"

class CBase_SGT;
class CPenSGT;

namespace gravitymodel {

class CGRQWCXOpenBase;

// Kinds of caisson; 0 (rectangular) is the one built.
enum CHENXIANG_TYPE { CX_JuXing = 0 };

class CGRQWZhuTiJieGou : public CMTGouJianBase {
public:
    // Top elevation: height + bottom elevation.
    double GetTopBG() const override { return GetH() + BottomY; }
    // The member record. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override { return CMTGouJianBase::Load_Data(f); }
    int Save_Data(calcframe::TextFile* f) const override { return CMTGouJianBase::Save_Data(f); }

    virtual double GetH() const = 0;     // structure height
    virtual double GetB() const = 0;     // width across the wharf
    virtual double GetL() const = 0;     // length along the wharf
    virtual double GetLBX() const = 0;   // abscissa of the seaward edge
    virtual double GetBTop() const = 0;  // width at the top
};

class CGRQWChenXiangBase : public CGRQWZhuTiJieGou {
public:
    CGRQWChenXiangBase() { MaterialIndex = 1; }

    // Plan, elevation and side views; the base draws nothing. 1.
    virtual int Draw_PMT(CBase_SGT*, double, double, double, int) { return 1; }
    virtual int Draw_LMT(CBase_SGT*, double, double, double, double) { return 1; }
    virtual int Draw_CMT(CBase_SGT*, double, double, double, double) { return 1; }
    // Dimensions and openings of a view; the base draws none.
    virtual void Draw_Dim(CPenSGT*, double*, CGRQWCXOpenBase*, double, double, double) {}
    virtual void Draw_Opens(CBase_SGT*, double*, CGRQWCXOpenBase*, double, double, double) {}
    // The base has no such positions: both 0.
    virtual void Get_DBBZ_WZ(double& a, double& b) { a = b = 0; }
    virtual double Get_RBX_NoBack() const = 0;
    virtual CHENXIANG_TYPE GetChenXiangType() = 0;
};

}  // namespace gravitymodel
