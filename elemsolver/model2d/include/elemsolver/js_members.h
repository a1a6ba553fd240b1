#pragma once
// Members of the 2D calculation model: a line member (beam) on one line and
// an area member (plate or plane region) on one domain minus hole domains,
// with the elements a driver made for them (not owned) and the result
// operations over those elements. The result operations are defined by the
// members' results part.

#include <memory>
#include <vector>

#include "elemsolver/js_objects.h"
#include "elemsolver/member_stations.h"

#include "elemsolver_export.h"

class CBase_SGT;
class CFemElement;

class ELEMSOLVER_EXPORT CJsLineGouJian : public CJsObj {
public:
    CJsLineGouJian() { CJsLineGouJian::Init(); }
    ~CJsLineGouJian() override { CJsLineGouJian::Clear(); }
    CJsLineGouJian(const CJsLineGouJian&) = delete;
    CJsLineGouJian& operator=(const CJsLineGouJian&) = delete;
    // Deletes the loads, empties the load and element lists.
    int Clear() override;
    int Init() override;

    // ---- results over the member's beam elements --------------------------
    // The element holding relative position t; t becomes the position in it.
    int GetFemElement(CFemElement*& element, double& t);
    int GetMidNeiLi(double* out, double t);
    int GetMidWeiYi(double* first, double* second, double t, int flag);
    int GetCurveNeiLi(int kind, int n, std::vector<float>& pos, std::vector<float>& left, std::vector<float>& right);
    int GetCurveWeiYi(int n, double* t, double* first, double* second);
    double GetMaxDisp();
    double GetMaxNeiLi(int component);
    int DrawNeiLi(int kind, CBase_SGT* sgt, float* params);
    int DrawWeiYi(CBase_SGT* sgt, double* params, int flag);

    CJsLine* m_pJsLine = nullptr;  // linked
    int m_nJsLineID = 0;
    int m_bVirtual = 0;            // nonzero: no stiffness; its loads act on the elements along its line
    int m_bJiao[2] = {0, 0};       // hinge at the line's first and second point
    std::vector<std::unique_ptr<CJsLineLoad>> m_cLoad;
    double m_fE = 0.0;
    double m_fIy = 0.0;
    double m_fIt = 0.0;
    double m_fG = 0.0;
    double m_fFai = 0.0;   // shear factor of the section
    double m_fB = 0.0;     // foundation width
    double m_fK = 0.0;     // foundation modulus
    double m_fMju = 0.0;   // Poisson's ratio
    double m_fA = 0.0;
    double m_fIz = 0.0;    // kept and stored; not used by the 2D drivers
    double m_fGama = 0.0;  // unit weight: self weight -m_fGama * m_fA when above 1e-5
    double m_fAlfa = 1.0;  // thermal expansion in 1e-5 per degree
    std::vector<CFemElement*> m_cFemEle;  // the driver's elements, not owned

    // Empties the element list (a driver's next fill refills it).
    void ClearElements();
    // The element list by station along the line, built again when the list
    // or the line changed; needs the line.
    const elemsolver::MemberStations& Stations();

private:
    elemsolver::MemberStations m_stations;
};

class ELEMSOLVER_EXPORT CJsMianGouJian : public CJsObj {
public:
    CJsMianGouJian() { CJsMianGouJian::Init(); }
    ~CJsMianGouJian() override { CJsMianGouJian::Clear(); }
    CJsMianGouJian(const CJsMianGouJian&) = delete;
    CJsMianGouJian& operator=(const CJsMianGouJian&) = delete;
    // Empties the holes, deletes the loads, empties the element list; the
    // domain link stays.
    int Clear() override;
    int Init() override;

    // ---- results over the member's triangles -------------------------------
    int GetFemElement(CFemElement*& element, double x, double y);
    int GetMidNeiLi(double* out, double x, double y);
    int GetMidWeiYi(double* out, double x, double y, int unused);
    int GetCurveNeiLi(int kind, int n, double x1, double y1, double x2, double y2, std::vector<float>& pos,
                      std::vector<float>& value);
    int GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, std::vector<float>& pos,
                      std::vector<float>& value);
    int GetCurveWeiYi(int n, double x1, double y1, double x2, double y2, double* distance, double* value);
    int DrawWeiYi(double* xs, double* ys, double scale, CBase_SGT* sgt);
    int DrawNeiLi(int kind, double* xs, double* ys, double scale, CBase_SGT* sgt);

    CJsDomain* m_pDomain = nullptr;      // linked
    std::vector<CJsDomain*> m_cHole;     // linked, in m_cHoleID order
    int m_nDomainID = 0;
    int m_bVirtual = 0;  // nonzero: no elements; its loads pass to the line members around it
    std::vector<int> m_cHoleID;
    double m_fE = 0.0;
    double m_fMju = 0.0;
    double m_fK = 0.0;
    double m_fThick = 0.0;
    double m_fGama = 0.0;
    std::vector<std::unique_ptr<CJsMianLoad>> m_cLoad;
    std::vector<CFemElement*> m_cFemEle;
};
