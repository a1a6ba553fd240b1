#pragma once
// A hollow-core slab piece: a trapezoid of bottom width B1 and top width
// B1 − ΔB with tongue-and-groove joints on its sides and a row of equal
// holes. Hole areas and ratios, the coefficient table, the narrowest rib,
// the equivalent I-section, data checks, drawings, the XML element and the
// text record. A hole count outside 1…100 from a file is damaged.

#include <string>
#include <vector>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_hole.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;
namespace calcframe {
class TextFile;
}

// Joint profile (mm).
class PIERMODEL_EXPORT CPDQWMortice : public CPDQWBase {
public:
    int Type = 0;
    int Set = 1;  // 0 none, 1 both sides, 2 left side, 3 right side
    double h1 = 125;  // lower edge height
    double h2 = 125;  // upper edge height
    double h3 = 190;  // groove width
    double t = 70;    // groove depth
    double e = 170;   // slab bottom to groove
};

// Hole placement (mm).
class PIERMODEL_EXPORT CPDQWHolePos : public CPDQWBase {
public:
    int SameSpace = 1;
    std::vector<double> spaces;  // Num − 1 centre spacings
    double c1 = 145;  // edge to the first hole
    double c2 = 145;  // edge to the last hole
    double d1 = 250;  // slab bottom to the holes' mid-height
};

class PIERMODEL_EXPORT CPDQWAirSlab : public CPDQWBase {
public:
    static constexpr int kMaxHoles = 100;
    static constexpr int kLineBytes = 490;

    CPDQWAirSlab() = default;
    CPDQWAirSlab(const CPDQWAirSlab&) = default;
    CPDQWAirSlab& operator=(const CPDQWAirSlab&) = default;
    ~CPDQWAirSlab() override = default;

    // 0 for a null writer, else 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // 1 when the element was found (a damaged one is kept out and noted), 0 when not.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    int SaveData(calcframe::TextFile* f) const;
    // 0 for a null stream, a first line not above 0 or a damaged record.
    int LoadData(calcframe::TextFile* f);

    // Equal centre spacings; c2 takes c1.
    void AutoSetHoleSpace();
    double GetHoleArea() const;
    // Hole area over the gross (net: less the grooves) section; 0 without one.
    double GetHoleRatio(int net) const;
    // Area and centroid height of the joint profile (both sides for Set 1).
    void CaldMorticeAreaCentroid(double& area, double& y) const;
    // The coefficient of the built-in table, capped at 1.
    double GetAlfa(double h, const double* hole, const double* b0) const;
    // Narrowest rib (mm) for the hole width given, else the hole's.
    double Getb0(const double* hole) const;
    // out: web width, H, top flange width and thickness, bottom flange
    // width and thickness.
    void ToIShaped(std::vector<double>& out, double* Ix, double* Iy, std::vector<double>* trace) const;
    // 1 when the joints and then the holes pass; messages appended.
    int CheckData(std::vector<std::string>* messages) const;
    int CheckMortice(std::vector<std::string>* messages) const;
    int CheckHole(std::vector<std::string>* messages) const;
    // view 0 cross-section, 1 long section, else plan; mm about (x, y).
    void Draw(CBase_SGT* canvas, double x, double y, int view, int dims) const;

    double B1 = 2.5;     // bottom width, m
    double B2 = 2.44;    // top width, m: B1 − DeltaB/1000
    double DeltaB = 60;  // mm
    double L = 2.5;      // m
    double H = 500;      // mm
    CPDQWMortice mortice;
    int Num = 1;
    CPDQWHole hole;
    CPDQWHolePos pos;

private:
    double GetMorticeArea() const;
    void DrawMortice(CBase_SGT* canvas, double x, double bottom, int side) const;
    void DrawHole(CBase_SGT* canvas, double x, double bottom, int dims) const;
    bool IsSound() const;
};
