#pragma once
// CPDQWLiang: one beam of a pile platform: a transverse beam over a bent
// of caps (WZ 0, along y), a longitudinal beam (WZ 1, along x), an edge
// beam moved sideways (WZ 2, 3 along x; 4, 5 along y), or a small cross
// beam between two beams. Composite (SGFF 0, a precast beam resting on its
// supports) or cast in place (1). Plan points and bearings in m, the
// section in mm, drawings in mm.

#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_section.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;
class CPDQWMJState;
class CPDQWZhuangMao;

// Section shapes, indices into pier::G_strLJM.
enum PDQW_LJM_TYPE : int {
    PDQW_LJM_JUXING = 0,   // rectangle
    PDQW_LJM_T = 1,
    PDQW_LJM_GONGZI = 2,   // I
    PDQW_LJM_DAOL = 3,     // inverted L
    PDQW_LJM_DAOL2 = 4,    // inverted L, second form
    PDQW_LJM_DAOT = 5,     // inverted T
    PDQW_LJM_HUALAN1 = 6,
    PDQW_LJM_HUALAN2 = 7,
    PDQW_LJM_L = 8,
};

class PIERMODEL_EXPORT CPDQWLiang : public CPDQWGouJian {
public:
    // Degrees per radian by which the transverse section turns a sloped
    // beam: this value, as the drawings have always used, not 180/π.
    static constexpr double kSlopeDegreesPerRadian = 57.29577791868204;

    CPDQWLiang();
    CPDQWLiang(const CPDQWLiang&) = default;
    CPDQWLiang& operator=(const CPDQWLiang&) = default;
    ~CPDQWLiang() override = default;

    PDQW_LJM_TYPE GetType() const { return static_cast<PDQW_LJM_TYPE>(TYPE); }
    // Stores the shape; for SGFF 0 or 1 also the section's shape code
    // (0→8, 1→9, 2→10, 3→12, 4→14, 5→7; 6 … 8 keep the code).
    void SetType(PDQW_LJM_TYPE type);
    double GetH() const { return sect.H; }
    double GetB() const { return sect.B; }
    double GetB_Top() const { return sect.GetB_Top(); }
    double GetB_Bottom() const { return sect.GetB_Bottom(); }
    double GetH_XJ() const { return sect.HXJ; }
    double GetB_XJ() const { return sect.BXJ; }
    int IsHaveXJCeng() const;
    // Top of the precast beam at the start (atStart ≠ 0) or the end (m).
    double GetYZDingBG(int atStart) const;
    // Top of the cast-in-place layer there (m).
    double GetXJDingBG(int atStart) const;
    // Bearing length of a slab on the beam (mm).
    double GetBanDJCD() const;
    // The first of `count` crane states with a rail on the beam's axis; −1.
    int GetMenJiIndex(int count, const CPDQWMJState* states) const;
    // Takes the section, the shape, the method, bearings, pads, OFF and DJS.
    void SetInfo(const CPDQWLiang* other);
    // Moves an edge beam's end points (mm) sideways by its section.
    void DealBLWZ(double& x1, double& y1, double& x2, double& y2) const;
    // Plan rectangle (mm) between two caps (either may be null).
    void GetLRectPM(const CPDQWZhuangMao* capStart, const CPDQWZhuangMao* capEnd, double& x1, double& y1, double& x2,
                    double& y2) const;
    // Plan rectangle (mm) of a cross beam between two beams.
    void GetLRectPM_XHL(const CPDQWLiang* beamStart, const CPDQWLiang* beamEnd, double& x1, double& y1, double& x2,
                        double& y2) const;

    virtual void DrawPM(CBase_SGT* canvas, double x, double y, const CPDQWZhuangMao* capStart,
                        const CPDQWZhuangMao* capEnd);
    virtual void DrawPMXHL(CBase_SGT* canvas, double x, double y, const CPDQWLiang* beamStart,
                           const CPDQWLiang* beamEnd);
    // The transverse section of a WZ 0 beam (others draw nothing); y runs
    // along the model's y axis. keepStart / keepEnd: the end is not cut back.
    virtual void DrawDM(CBase_SGT* canvas, double y, double z, const CPDQWZhuangMao* capStart,
                        const CPDQWZhuangMao* capEnd, int keepStart, int keepEnd);
    // The prisms of the beam between two caps, the plan shifted by (x0, y0)
    // and the elevations by z0; edge beams (WZ 2, 3) rest at z0 + zEdge. 1.
    virtual int FormMe_3D_L(double x0, double y0, double z0, const CPDQWZhuangMao* capStart,
                            const CPDQWZhuangMao* capEnd, double zEdge);
    // The same for a cross beam between two beams (WZ 1 … 3 only). 1.
    virtual int FormMe_3D_LXHL(double x0, double y0, double z0, const CPDQWLiang* beamStart,
                               const CPDQWLiang* beamEnd, double zEdge);

    // The element `name` with its attributes and the child "SECT". 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name);
    // The next element `name`; TYPE is stored as read. The beam stays as
    // it was when the element is missing or holds a number that is not
    // finite (the section's dimensions included). 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // The beam's line, then the section's. 0 for a null file, else 1.
    int SaveData(calcframe::TextFile* f) const;
    // Taken only when both lines are whole and finite; else 0, unchanged.
    int LoadData(calcframe::TextFile* f);

    // Every number finite, the section's included.
    bool IsSound() const;

    int ZXID = -1;     // axis line the beam lies on
    int DZXS = 0;      // segment axis at the start
    int IDS = -1;      // support at the start (cap, or beam of a cross beam)
    int DZXE = 0;
    int IDE = -1;
    double XS = 0, YS = 0;  // plan points (m)
    double XE = 0, YE = 0;
    int SGFF = 0;      // 0 composite, 1 cast in place (pier::G_strSGFF)
    double LS = 0.25;  // bearing lengths of a composite beam (m)
    double LE = 0.25;
    double DKS = 0;    // pad thicknesses (m)
    double DKE = 0;
    double OFF = 0.5;  // kept for the design program
    int DJS = 0;       // kept for the design program
    int WZ = 0;        // position code
    int TYPE = 0;      // PDQW_LJM_TYPE
    CPDQWSection_L sect;
    double ZS = 0;     // support elevations, set by the segment before use (m)
    double ZE = 0;
};
