#pragma once
// The cross-section of a pile or a beam: a shape code and up to eleven
// dimensions (mm). Codes: 0 square B; 1 rectangle B × H; 2 circle B; 3
// square B with a round hole H; 4 ring B/H; 5 T; 6 I; 7 inverted T; 8
// rectangle with a cast-in-place layer; 9 T and 10 I with the layer; 11
// inverted L; 12 with the layer; 13 inverted L second form; 14 with the
// layer.
//
// Haunches: GetAs counts a haunch zone as the full rectangle (Bt − B)·Ht2,
// GetJieMianCS as two (or one) triangles. Pile paths use GetAs, beam paths
// GetJieMianCS; one beam must never mix the two.

#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"

#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWSection : public CPDQWBase {
public:
    CPDQWSection() = default;
    CPDQWSection(const CPDQWSection&) = default;
    CPDQWSection& operator=(const CPDQWSection&) = default;
    ~CPDQWSection() override = default;

    virtual void SaveAttribute(CYqXMLLoadAndSave* xml);
    virtual void LoadAttribute(CYqXMLLoadAndSave* xml);

    // A child element `name` with the attributes. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name);
    // The next element `name` read into the section (nothing changes when
    // none follows). 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // One line of the twelve fields; 0 for a null file, else 1.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    // Area, haunch zones as rectangles.
    double GetAs() const;
    // Area, Ix about the horizontal centroidal axis, Iy about the vertical
    // axis of symmetry; returns the centroid's height above the bottom.
    // Zeros for codes outside 0 … 14 and for sections without area.
    double GetJieMianCS(double& A, double& Ix, double& Iy) const;
    // The outline, lengths × scale: squares, rectangles and circles
    // centred on (x, y) (c handed to the centred rectangle); the beam shapes
    // 5, 6, 8 … 12 and 14 by the section design's sketch with its left end
    // at x less half the bottom width, in one colour (the canvas's) when
    // colourMode is 0, with dimensions when flag is set; 7, 13 and unknown
    // codes draw nothing. 0 for a null canvas, else 1.
    int DrawMe(CBase_SGT* canvas, double x, double y, double c, int colourMode, double scale, int flag);

    int TYPE = 0;
    double B = 1000;
    double H = 1500;
    double B1 = 2000;  // stored and copied only
    double Bt = 1600;
    double Ht1 = 300;
    double Ht2 = 100;
    double Bd = 1600;
    double Hd1 = 300;
    double Hd2 = 0;
    double BXJ = 600;
    double HXJ = 600;

protected:
    // A right-triangle haunch with legs w (across) and h (up): area and
    // second moments about its own centroid.
    void GetLJCS(double w, double h, double& a, double& Ix, double& Iy) const;

private:
    double TFamily(double& A, double& Ix, double& Iy) const;
    double IFamily(double& A, double& Ix, double& Iy) const;
    double InvertedT(double& A, double& Ix, double& Iy) const;
};

// A pile section (square 820 with a 760 hole by default; written in the
// full line form too).
class PIERMODEL_EXPORT CPDQWSection_Z : public CPDQWSection {
public:
    CPDQWSection_Z();

    void SaveAttribute(CYqXMLLoadAndSave* xml) override;
    void LoadAttribute(CYqXMLLoadAndSave* xml) override;

    double GetU() const;   // perimeter
    double GetAd() const;  // gross area
    double GetIp() const;  // Ix of GetJieMianCS
    double Geti() const;   // radius of gyration, 0 without area
    double GetW() const;   // section modulus, 0 without width
};

// A beam section (rectangle by default) asked for three composite stages.
class PIERMODEL_EXPORT CPDQWSection_L : public CPDQWSection {
public:
    CPDQWSection_L();

    double GetB_Top() const;
    double GetB_Bottom() const;
    // The precast section alone (layer thickness 0 for the call).
    void GetJieMianCS_NoDieHe(double& A, double& Ix, double& yc);
    // The section as it stands.
    void GetJieMianCS_QuanDiHe(double& A, double& Ix, double& yc);
    // Partly composite: layer thickness h for the call.
    void GetJieMianCS_BanDieHe(double& A, double& Ix, double& yc, double h);
};
