#pragma once
// A rectangular deck slab Lx × Ly by plate finite elements, for the outside
// high-pile wharf design program: each edge free, simply supported or
// fixed, optional point supports, and full-area, concentrated, line and
// patch loads, each in a numbered load case (from 0). JiSuan turns it into
// the 2D calculation model (nodes, lines, domains, line and area members
// with their loads), solves every case with the horizontal 2D driver, and
// SetCurWZ builds the contour field of one case, from which the moments,
// shears and deflections at the centre and the middle of each edge are
// read. Coordinates in m from one corner, x along Lx, y along Ly.

#include <memory>
#include <vector>

#include "piercalc_export.h"

namespace calcframe {
class TextFile;
}
class CChang;
class CFemDataEasy2D;
class CFemEasyH2D;
class CJsLine;
class CJsMianGouJian;
class CJsNode;

// Nonzero (the default): SetCurWZ builds its field with GenChang, which
// averages the element nodal forces itself; 0: with GenChang_old.
PIERCALC_EXPORT extern int G_bYouHua_GenChang;

struct PIERCALC_EXPORT CJuXingBanJSFem_HZ {
    int m_nGK = 0;  // load case, from 0
};

// Concentrated load P (kN) at (x, y).
struct PIERCALC_EXPORT CJuXingBanJSFem_JZHZ : CJuXingBanJSFem_HZ {
    double m_fx = 0.0, m_fy = 0.0, m_fP = 0.0;
};

// Line load q (kN/m) from (x1, y1) to (x2, y2).
struct PIERCALC_EXPORT CJuXingBanJSFem_XHZ : CJuXingBanJSFem_HZ {
    double m_fx1 = 0.0, m_fy1 = 0.0, m_fx2 = 0.0, m_fy2 = 0.0, m_fq = 0.0;
};

// Patch load q (kPa) of a × b centred at (x, y); the full-area loads use
// only q and the case.
struct PIERCALC_EXPORT CJuXingBanJSFem_JBHZ : CJuXingBanJSFem_HZ {
    double m_fx = 0.0, m_fy = 0.0, m_fa = 0.1, m_fb = 0.1, m_fq = 0.0;
};

// Point support: kind 0 vertical only, nonzero fully fixed.
struct PIERCALC_EXPORT CJXB_NodeYueShu {
    double m_fx = 0.0, m_fy = 0.0;
    int m_nType = 0;
};

class PIERCALC_EXPORT CJuXingBanJSFem {
public:
    CJuXingBanJSFem();
    virtual ~CJuXingBanJSFem();
    CJuXingBanJSFem(const CJuXingBanJSFem&) = delete;
    CJuXingBanJSFem& operator=(const CJuXingBanJSFem&) = delete;

    // Append one record and return the new count; nothing is checked here.
    int AddMBHZ(double q, int loadCase);
    int AddJZHZ(double x, double y, double p, int loadCase);
    int AddXHZ(double x1, double y1, double x2, double y2, double q, int loadCase);
    int AddJBHZ(double x, double y, double a, double b, double q, int loadCase);
    int AddNodeYS(double x, double y, int kind);

    // Builds the model and solves every load case; 1, or 0 when the model
    // cannot be built or the driver fails.
    int JiSuan();
    // Selects the load case of the results (clamped into the cases) and
    // refreshes the field and the result members.
    void SetCurWZ(int loadCase);
    // Mx, My, Qx, Qy at a point of the field; nothing set without an area
    // member or a field, or outside the field.
    void GetMidNeiLi(double x, double y, double& mx, double& my, double& qx, double& qy);
    // Deflection (mm) at a point; 0 without an area member or a field.
    double GetMidWeiYi(double x, double y);
    // Extremes of a field quantity (1 Mx, 2 My, 3 Mxy, 4 Qx, 5 Qy, 6 w);
    // nothing set without a field.
    void GetMinMax(int quantity, double& min, double& max);

    // The slab's text record: 0 for a null stream, else 1. Reading takes
    // the record only when it is whole: every count within the lines left
    // and every number finite; otherwise 0 and the slab is unchanged.
    int SaveData(calcframe::TextFile* f);
    int LoadData(calcframe::TextFile* f);

    // The contour field of the current case into the given field; nothing
    // happens without the driver, the model or the field.
    void GenChang(CChang* field);
    void GenChang_old(CChang* field);
    // The band plot of a field quantity, shown through Show_DXF; nothing
    // happens without a model or a field.
    void ShowNLTu(int quantity, int withMesh);

    // ---- members, in their record order -------------------------------------
    std::unique_ptr<CFemEasyH2D> m_pFem;          // driver of the last calculation
    std::unique_ptr<CFemDataEasy2D> m_pFemData;   // the 2D calculation model
    CJsMianGouJian* m_pMianGJ = nullptr;          // the slab's area member (the model's)
    double m_fMinLen = 0.5;                       // shorter line loads and narrower patches are reduced
    std::unique_ptr<CChang> m_pChang;             // field of the current case
    double m_fLx = 1.0;
    double m_fLy = 1.0;
    double m_fThick = 0.1;
    double m_fE = 0.0;                            // passed to the model unchanged (kN/m²)
    double m_fMju = 0.0;
    double m_fGama = 0.0;                         // unit weight for self weight (kN/m³)
    std::vector<CJuXingBanJSFem_JBHZ> m_cMBHZ;    // full-area loads
    std::vector<CJuXingBanJSFem_JZHZ> m_cJZHZ;
    std::vector<CJuXingBanJSFem_XHZ> m_cXHZ;
    std::vector<CJuXingBanJSFem_JBHZ> m_cJBHZ;
    int m_nYS[4] = {2, 2, 2, 2};                  // edges y = Ly, y = 0, x = 0, x = Lx: 0 free, 1 simple, 2 fixed
    std::vector<CJXB_NodeYueShu> m_cNodeYS;
    double m_fDivLen = 0.5;
    int m_nGKNum = 1;
    int m_nCurGK = 0;
    int m_bThin = 0;                              // nonzero thin plate triangles, else thick
    double m_fMid[4] = {};                        // Mx, My, Qx, Qy at the centre
    double m_fMidW = 0.0;                         // centre deflection (mm)
    double m_fEdgeMx[4] = {}, m_fEdgeMy[4] = {}, m_fEdgeQx[4] = {}, m_fEdgeQy[4] = {};
    double m_fEdgeW[4] = {};

protected:
    int CheckData();
    int GenFemData();
    CJsMianGouJian* GenMianDomain();
    void SetYueShu(CJsLine* line, int code);
    int GenFemJZHZ(const CJuXingBanJSFem_JZHZ& load);
    int GenFemXHZ(const CJuXingBanJSFem_XHZ& load);
    int GenFemJBHZ(const CJuXingBanJSFem_JBHZ& load);
    int GenFemNodeYueShu(const CJXB_NodeYueShu& support);

    // The number of load cases the model has (at least 1).
    int CaseCount() const;

private:
    // A model node at (x, y), or the one already within 0.005 in x and y.
    CJsNode* AddNode(double x, double y);
    // A straight model line between two nodes, or the one already there.
    CJsLine* AddLine(CJsNode* first, CJsNode* second);
    // False (with a message naming the load) when its case is not a case
    // of the slab.
    bool CaseInRange(int loadCase, const char* kind, int index) const;
    // One-hot factors of the current case.
    void SelectCurrentCase();
};
