#pragma once
// One deck slab panel of a structural segment: its plan outline on the
// beams that carry it, its bearing lengths, the sizes of its hollow-core
// pieces, its hole ratio, plan drawing, 3D boxes, XML element and text
// record. NUM outside 0…50 from a file is damaged.
//
// The "PARAM" child carries the attribute name "HLS" twice (the second is
// the right bearing length HLE). A conforming XML parser rejects such an
// element; markupio's reader takes attributes by position and the project
// files in use depend on this layout, so it is written as it stands.

#include <string>
#include <vector>

#include "piermodel/pdqw_airslab.h"
#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CPDQWJieGouDuan;
class CPDQWLiang;
class CYqXMLLoadAndSave;
namespace calcframe {
class TextFile;
}

class PIERMODEL_EXPORT CPDQWBan : public CPDQWGouJian {
public:
    static constexpr int kMaxPieces = 50;
    static constexpr int kLineBytes = 300;
    static constexpr int kWholePanel = 15;  // WZ of a slab laid over a whole panel

    CPDQWBan() = default;
    CPDQWBan(const CPDQWBan&) = default;
    CPDQWBan& operator=(const CPDQWBan&) = default;
    ~CPDQWBan() override = default;

    // NUM = n; for n ≥ 2 widths 2.5, gaps JJ with the first 0.
    void SetBanNum(int n);
    // n pieces like the first (a default of height HYZ without one or at
    // WZ 15). 0 unless hollow-core.
    int InitAirSlab(int n);
    void SetBBFX(const CPDQWBan* from);
    void SetInfo(const CPDQWBan* from);

    // Plan outline (mm) on the four bounding beams (any may be null).
    void GetBanZuoBiao(const CPDQWLiang* lower, const CPDQWLiang* upper, const CPDQWLiang* left,
                       const CPDQWLiang* right, double& x1, double& y1, double& x2, double& y2, int overlap30) const;
    // The same on the segment's beams; defined with the segment.
    void GetBanZuoBiao(double& x1, double& y1, double& x2, double& y2) const;
    void CalDaJieLen(const CPDQWLiang* lower, const CPDQWLiang* upper, const CPDQWLiang* left,
                     const CPDQWLiang* right, int fixed30);
    // Piece widths and lengths on the segment's outline; defined with the segment.
    int CalAirSlabB();
    // Piece widths and lengths on the outline (mm). 0 unless hollow-core.
    int CalAirSlabB(double x1, double y1, double x2, double y2);
    double GetHoleRatio() const;
    void DrawPM(CBase_SGT* canvas, double dx, double dy, const CPDQWLiang* lower, const CPDQWLiang* upper,
                const CPDQWLiang* left, const CPDQWLiang* right, int overlap30) const;
    // Boxes whose top is at z over the outline (m) offset by (x, y). 1.
    virtual int FormMe_3D_B(double x, double y, double z, const CPDQWLiang* lower, const CPDQWLiang* upper,
                            const CPDQWLiang* left, const CPDQWLiang* right);

    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // The next element `name`; 1 whether found or not.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    // The pieces' spans along the laying direction within [from, to] (mm).
    std::vector<std::pair<double, double>> PieceSpans(double from, double to) const;
    bool IsHollow() const { return SLABTYPE == 1; }

    CPDQWJieGouDuan* pJGD = nullptr;  // owning segment, not owned
    int ZIDS = -1, ZIDE = -1, HIDS = -1, HIDE = -1;
    double XS = 0, YS = 0, XE = 0, YE = 0;      // m
    double OZS = 0, OZE = 0, OHS = 0, OHE = 0;  // mm, inwards
    int SGFF = 0;      // 0 precast with a layer, 1 cast in place
    double H = 500;    // mm
    double HYZ = 500;  // mm
    double HXJ = 300;  // mm
    int NUM = 1;
    double JJ = 0.3;   // m
    double DKS = 0, DKE = 0;  // stored only
    int JZ = 0;
    double L = 5.0;    // stored only
    int FX = 0;        // 1 pieces follow in y, 0 in x
    int WZ = 0;
    int DJ = 1;
    int MB = 0;
    std::vector<double> DBK;  // piece widths, m (MB)
    std::vector<double> BJJ;  // gap before each piece, m
    int SUPPORTAIR = 0;
    int SLABTYPE = 0;  // 0 solid, 1 hollow-core
    std::vector<CPDQWAirSlab> pAirSlab;
    double ZLS = 0, ZLE = 0, HLS = 0, HLE = 0;  // bearing lengths, mm

private:
    bool HasPieceArrays() const { return NUM > 1 && MB; }
    std::vector<CPDQWAirSlab> PiecesToWrite() const;
    std::vector<double> ArrayToWrite(const std::vector<double>& a, bool gaps) const;
};
