#pragma once
// Ground lines in the wharf's cross-section: a profile (x from the front
// line, y elevation, m) of up to 20 segments, and the soil profile whose
// points are control points carrying the thickness of every stratum there,
// with the standard strata and the backfill stratum. They answer the
// elevation at a distance, the distance at an elevation, where a pile line
// crosses the ground and which layers a pile passes through; both draw
// themselves and read and write their elements. An element whose counts
// exceed the arrays (profile segments 1 … 20, soil profile 1 … 19, strata
// 0 … 10, 15 layers at a control point) is damaged: kept as it was, noted.

#include <array>
#include <string>

#include <markupio/xml_load_save.h>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_dizhi.h"
#include "piermodel_export.h"

class CBase_SGT;

class PIERMODEL_EXPORT CPDQWDMX : public CPDQWBase {
public:
    static constexpr int kMaxSegments = 20;

    CPDQWDMX();
    ~CPDQWDMX() override = default;

    // The elevation at distance x (tolerance 1e-5); a vertical segment at x
    // gives its end (flag ≠ 0) or its start (flag 0). Beyond the start of
    // a profile the start y, beyond its end the last y.
    double Get_XsY(double x, int flag) const;
    // The distance at elevation y, the same search with x and y exchanged.
    double Get_YsX(double y, int flag) const;
    // 1 with the crossing (x, y) of the line through the two points
    // (lengthened 1000 m both ways) with the profile and its lead-in 1000 m
    // to the left of the start; 0 (x, y untouched) when they do not meet.
    int Get_XY(double x1, double y1, double x2, double y2, double& x, double& y) const;
    double Get_Xi(int i) const;
    double Get_Yi(int i) const;
    double Get_XAll() const;
    // The profile drawn in mm at ((ox + x)·1000, (oy + y)·1000): a ground
    // line with slope labels when marked, else plain lines; the label at
    // the last point ("回填面" 1000 below it).
    virtual void DrawMe(CBase_SGT* canvas, double ox, double oy, int marked, const std::string& label) const;
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    double X0 = 0;  // start x (m)
    double Y0 = 0;  // start elevation (m)
    int NUM = 1;    // segments, 1 … 20
    std::array<double, kMaxSegments> DX{};  // horizontal projections, + to the right
    std::array<double, kMaxSegments> DY{};  // vertical projections, + upward

protected:
    // The segments in use, within the arrays.
    int Segments() const;
    // Reads the start, count and projections; false when damaged.
    bool LoadLine(CYqXMLLoadAndSave* xml, const std::string& name, int maxSegments, int* ver, int* ver2);
    void SaveProjections(CYqXMLLoadAndSave* xml) const;
};

class PIERMODEL_EXPORT CPDQWDMX_KZD : public CPDQWDMX {
public:
    static constexpr int kMaxControlPoints = 20;
    static constexpr int kMaxSegmentsKZD = kMaxControlPoints - 1;
    static constexpr int kMaxStrata = 10;

    CPDQWDMX_KZD() = default;
    ~CPDQWDMX_KZD() override = default;

    // Every control point 0 … NUM gets n layers numbered 0 … n − 1 (n
    // within 0 … 10); names and thicknesses stay.
    void SetDiCengNum(int n);
    // The strata in use: control point 0's layer count within 0 … 10.
    int DiCengNum() const;
    // The bottom elevation of stratum `layer` (the last for one beyond) at
    // control point `point`.
    double GetDiCengY(int point, int layer) const;
    // The layers at the vertical line at x under the top elevation: the
    // backfill "回填土" (number -1) above the surface s (the soil profile's
    // own when ownSurface ≠ 0, else `surface`), then the strata below.
    void FormDiCeng(double x, double top, CPDQWBZZK& out, int ownSurface, double surface) const;
    // The same along the line through two points, the top at the backfill
    // profile, the surface at the excavation profile.
    void FormDiCeng(double x1, double y1, double x2, double y2, CPDQWBZZK& out, const CPDQWDMX& excavation,
                    const CPDQWDMX& backfill) const;
    using CPDQWDMX::DrawMe;
    // The profile with the label, then the stratum bottoms in colour 8.
    void DrawMe(CBase_SGT* canvas, double ox, double oy, const std::string& label) const;
    // "TRPM": the line with VER 1 and VER2 2, the control points ("KZD"
    // with "DCNAME"), the strata "BZDC" and the backfill "HTTDC".
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    std::array<CPDQWBZZK, kMaxControlPoints> KZD;       // control points
    std::array<CPDQWBZDC_CS, kMaxStrata> BZDC;          // standard strata
    CPDQWBZDC_CS HTTDC;                                 // backfill stratum

private:
    // Stratum k's bottom line: the profile lowered at each control point by
    // the thicknesses of strata 0 … k there.
    CPDQWDMX BottomLine(int k) const;
    // Appends the layers under the current top c for strata whose bottom
    // elevations `bottom(k)` give, the first top w.
    template <class Bottom>
    void AddLayers(double top, double s, double w, CPDQWBZZK& out, Bottom bottom) const;
};
