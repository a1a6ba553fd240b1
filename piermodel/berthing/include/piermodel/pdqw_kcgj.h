#pragma once
// A berthing member on the wharf front: a beam-type or slab-type block
// hung from a transverse beam, with an optional horizontal brace and
// corbels at the front edge beam and under the brace. Areas, plan and side
// views, 3D prisms, XML element and text record. The right corbels follow
// the left ones (the table copies them); QBL and SC are stored only.

#include <string>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;
namespace calcframe {
class TextFile;
}

class PIERMODEL_EXPORT CPDQWKJEar : public CPDQWGouJian {
public:
    static constexpr int kLineBytes = 300;

    CPDQWKJEar() = default;
    explicit CPDQWKJEar(int left, double t = 0) : LEFT(left), T(t) {}
    CPDQWKJEar(const CPDQWKJEar&) = default;
    CPDQWKJEar& operator=(const CPDQWKJEar&) = default;
    ~CPDQWKJEar() override = default;

    // Area and centroid of the five-point profile hung from (x, y).
    void GetArea(double x, double y, double& area, double& cx, double& cy) const;
    int Draw_LeftViewTu(CBase_SGT* canvas, float x, float y, float scale, float thickness) const;
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double BT = 0, HT = 0, HB = 0, BB = 0;  // m
    int LEFT = 1;  // 1 projects toward −x
    double T = 0, X = 0, Y = 0;
};

class PIERMODEL_EXPORT CPDQWKCGJ : public CPDQWGouJian {
public:
    static constexpr int kLineBytes = 300;

    CPDQWKCGJ() = default;
    CPDQWKCGJ(const CPDQWKCGJ&) = default;
    CPDQWKCGJ& operator=(const CPDQWKCGJ&) = default;
    ~CPDQWKCGJ() override = default;

    void SetInfo(const CPDQWKCGJ* from);
    // The side profile's area and centroid, origin at the beam part's bottom.
    void GetArea(double& area, double& cx, double& cy) const;
    // Area and second moment of the beam part.
    void GetAILXL(double& area, double& inertia) const;
    void DrawPM(CBase_SGT* canvas, double x, double y) const;
    int Draw_LeftViewTu(CBase_SGT* canvas, float x, float y, float scale) const;
    int Draw_LeftView_Dim(CBase_SGT* canvas, float x, float y, float scale) const;
    int FormMe_3D(double x0, double y0, double z0) override;
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    // Height of the tapered part at the bottom.
    double TaperHeight() const { return H - H1 - H2 - H3; }

    int HID = -1;
    int TYPE = 0;  // G_strKCGJType: 0 beam type, 1 slab type
    int SPC = 0;   // brace present
    double XSPC = 0.5, YSPC = 1.5;  // brace centre, m
    int POS = 1;
    double QBL = 0;
    double LSPC = 300;  // brace width, mm
    int SC = 1;
    double HSPC = 300;  // brace height, mm
    int EAR = 0;
    double T = 1.5, B = 1.45, H = 2.85, B1 = 0.65, B2 = 0.2, B4 = 0.65, H1 = 0.65, H2 = 0.75, H3 = 0;
    CPDQWKJEar LEAR{1}, REAR{0}, LEARSPC{1, 0.3}, REARSPC{0, 0.3};
};
