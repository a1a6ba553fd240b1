#pragma once
// Tension-steel stress, effective reinforcement ratio ρte and maximum crack
// width of one section under one force case: CJsLieFen by JTJ 267-98 and
// CJsLieFen2011 by JTS 151-2011, which adds composite beams and the least
// steel area for a width limit. Lengths mm, forces N, moments N·mm,
// stresses N/mm², widths mm. N is positive in compression.
//
// Shape codes: 1 rectangle, 2 T (compression flange), 3 inverted T, 4 I,
// 5 composite (rectangular or T first stage), 6 composite with an I first
// stage, 7 circle, 8 ring, 9 square with a round hole.
// Force cases: 1 axial tension, 2 bending, 3 small-eccentric tension,
// 4 large-eccentric tension, 5 eccentric compression.

#include <string>

#include <calcframe/text_file.h>

#include "sectiondesign_export.h"

// The section turned so that the tension face is at the bottom.
struct cross_liefeng {
    int type = 1;
    float h = 0;     // height (circles: the diameter)
    float b = 0;     // web width (circles: the diameter)
    float hf = 0;    // tension-face flange height
    float bf = 0;    // tension-face flange width (b when none)
    float hf1 = 0;   // compression-face flange height hf′
    float bf1 = 0;   // compression-face flange width bf′ (b when none)
    float h3 = 0;    // second-stage layer height of a composite section
    float b3 = 0;    // its width
    float Ec = 0;
    float c = 0;     // cover of the tension bars
    float d = 0;     // (equivalent) diameter of the tension bars
    float Es = 0;
    float fyk = 0;
    float As = 0;    // tension steel
    float l0 = 0;    // effective length (eccentric compression)
    float as = 0;    // tension steel centroid to the tension face
    float as1 = 0;   // compression steel centroid to the compression face
    float alfa1 = 0, alfa2 = 0, alfa3 = 0;  // force, bar shape and load factors
    float ea = 0;    // additional eccentricity under compression
};

class SECTIONDESIGN_EXPORT CJsLieFen {
public:
    CJsLieFen() = default;
    CJsLieFen(const CJsLieFen&) = default;
    CJsLieFen& operator=(const CJsLieFen&) = default;
    virtual ~CJsLieFen() = default;

    // The crack width (0 when nothing can be computed); keeps sigmas,
    // rhote and wmax.
    float Cal(float N, float M, int forceCase, const cross_liefeng* rec);
    // σs of the case, then the fyk check (flag and text); 1.
    int Get_stres(float N, float M, int forceCase, const cross_liefeng* rec, float& stress);
    int Get_stres_ZhouLa(float N, float M, const cross_liefeng* rec, float& stress);
    // e0 = |M/N|, plus ea under compression; 1.
    int Get_e0(float N, float M, const cross_liefeng* rec, float& e0) const;
    // Centroid height above the tension steel; 1.
    int Get_ys(const cross_liefeng* rec, float& ys) const;
    int if_CJCX() const { return bChaoStress == 1 ? 1 : 0; }
    void Out_CJCX(calcframe::TextFile* f) const;

    virtual float crack_w(int forceCase, float stress, float ratio, const cross_liefeng* rec);
    virtual int Get_stres_Wan(float N, float M, const cross_liefeng* rec, float& stress);
    virtual int Get_stres_XiaoPianLa(float N, float M, const cross_liefeng* rec, float& stress);
    virtual int Get_stres_DaPianLa(float N, float M, const cross_liefeng* rec, float& stress);
    virtual int Get_stres_PianYa(float N, float M, const cross_liefeng* rec, float& stress);
    // ρte and Ate; 0 when no effective area can be formed.
    virtual int Get_rho_te(float N, float M, int forceCase, const cross_liefeng* rec,
                           float& ratio);

    float sigmas = 0;
    float rhote = 0;
    float wmax = 0;
    double Ate = 0;
    int bChaoStress = 0;
    std::string szMessage;

protected:
    // Eccentric compression of a non-circular section; title is the
    // edition's line that opens the advisory.
    int NonCircularCompression(float N, float M, const cross_liefeng* rec, const char* title,
                               float& stress);
};

class SECTIONDESIGN_EXPORT CJsLieFen2011 : public CJsLieFen {
public:
    float crack_w(int forceCase, float stress, float ratio, const cross_liefeng* rec) override;
    int Get_stres_Wan(float N, float M, const cross_liefeng* rec, float& stress) override;
    int Get_stres_XiaoPianLa(float N, float M, const cross_liefeng* rec, float& stress) override;
    int Get_stres_DaPianLa(float N, float M, const cross_liefeng* rec, float& stress) override;
    int Get_stres_PianYa(float N, float M, const cross_liefeng* rec, float& stress) override;
    int Get_rho_te(float N, float M, int forceCase, const cross_liefeng* rec,
                   float& ratio) override;

    // Width of a composite beam under the first-stage moment M1 and the
    // second-stage moment M2; σs is their superposition, the width taken
    // from |σs|.
    float Cal_DH(float M1, float M2, const cross_liefeng* rec);
    // β of the circular effective area.
    float Get_Beta(float N, float M, int forceCase, const cross_liefeng* rec);
    // Effective tension area; −1 (unsupported shape, circle without M) or
    // −2 (no area) when it cannot be formed. N and M may be null.
    double GetAte(int forceCase, const cross_liefeng* rec, const double* N, const double* M);
    double GetSigmal1s(double M, const cross_liefeng* rec) const;
    double GetSigmal1s(double h01, double h0, double M, double As) const;
    double GetSigmal2s(double M, const cross_liefeng* rec) const;
    double GetSigmal2s(double h0, double M, double As) const;
    // Mode 1: σl1s(M1[0]) + σl2s(M2); mode 2: two first-stage moments on
    // rec[0] and rec[1] plus σl2s(M2) on rec[0]; else 0.
    double GetSigmals(int mode, const double* M1, double M2, const cross_liefeng* rec) const;
    // Width for a given stress (−1 for circles and rings or no area).
    double GetWmax(int forceCase, double stress, const cross_liefeng* rec);
    // Width of a composite beam (mode 1 or 2; else 0).
    double GetWmax(int mode, const double* M1, double M2, const cross_liefeng* rec);
    // Least tension steel (left in rec->As) whose width stays within wlim,
    // from max(one bar, As) up to n bars; −1 when none does (As at the cap).
    double GetAsByWmax(double N, double M, int forceCase, double wlim, int n,
                       cross_liefeng* rec);
    // The same for a composite beam (modes 1 and 2, no circle).
    double GetAsByWmax(int mode, const double* M1, double M2, double wlim, int n,
                       cross_liefeng* rec);
};
