#pragma once
// One pile of a high-pile wharf: a vertical or raking pile under a pile cap,
// with its type, cross-section, plan offset from the cap, batter, tip
// elevation, optional core filling and, for a steel pipe pile, wall
// thicknesses that change along its length. Lengths in m, section sizes in
// mm, angles in degrees.

#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_section.h"

#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

// Indices into pier::G_strZType.
enum PDQW_ZHUANG_TYPE : int {
    PDQW_ZHUANG_FANG = 0,         // concrete square pile
    PDQW_ZHUANG_KONGXIN_FANG = 1, // hollow concrete square pile
    PDQW_ZHUANG_YYL_FANG = 2,     // prestressed square pile
    PDQW_ZHUANG_YYL_KONGXIN = 3,  // hollow prestressed square pile
    PDQW_ZHUANG_PHC = 4,          // PHC pile
    PDQW_ZHUANG_DAGUAN = 5,       // large tubular pile
    PDQW_ZHUANG_GUANZHU = 6,      // bored pile
    PDQW_ZHUANG_GANGGUAN = 7,     // steel pipe pile
};

class PIERMODEL_EXPORT CPDQWZhuang : public CPDQWGouJian {
public:
    // At most this many change points of the wall of a steel pipe pile.
    static constexpr int kMaxWallChanges = 5;
    // Longest pile number, in GBK bytes.
    static constexpr std::size_t kNumberBytes = 99;

    CPDQWZhuang();
    CPDQWZhuang(const CPDQWZhuang&) = default;
    CPDQWZhuang& operator=(const CPDQWZhuang&) = default;
    ~CPDQWZhuang() override = default;

    // ---- type and description ----
    PDQW_ZHUANG_TYPE GetType() const { return static_cast<PDQW_ZHUANG_TYPE>(ZX); }
    // Stores the type and gives the section its shape code: 0 for square
    // piles, 3 for hollow square piles, 4 for pipes, 2 for bored piles (0
    // for a value outside the types).
    void SetType(PDQW_ZHUANG_TYPE type);
    // The same for the second section, which nothing here uses.
    PDQW_ZHUANG_TYPE GetType2() const { return type2; }
    void SetType2(PDQW_ZHUANG_TYPE type);
    // 0 for the solid types 0, 2 and 6, else 1 (also outside the types).
    int IsGuanXinEnable() const;
    // The one-line description: type name, batter, sizes, walls, core, tip.
    std::string GetZXMiaoShu() const;
    const std::string& GetBH() const { return BH; }
    // Keeps at most 99 GBK bytes, cut on a character.
    void SetBH(const std::string& number);
    CPDQWSection_Z* GetSectPtr() { return &sect; }
    CPDQWSection_Z* GetSectPtr2() { return &sect2; }
    // Copies everything from the other pile but ZMID, BH, X, Y and GXHNT.
    void SetInfo(const CPDQWZhuang* other);

    // ---- geometry ----
    // Top at the cap centroid (x0, y0) plus the offsets, elevation z.
    void CalXYZ(double x0, double y0, double z);
    // The tip point: under the top for a vertical pile, else run (Z − DBG)
    // / PB in the direction ALFA; a raking pile without a positive batter
    // has no run.
    void GetZDXYZ(double& x, double& y, double& z) const;
    double GetLength() const;
    double GetR() const;  // half the outer size, mm
    // The offset as direction (degrees) and distance; zeros for an offset
    // within 0.00001 of the centroid.
    void GetJZBOff(double& angle, double& radius) const;
    void SetJZBOff(double angle, double radius);

    // ---- sections along the pile (d from the top, m) ----
    // The first section, with the wall of a changing steel pipe pile that
    // applies at d; at a change point itself the wall above it applies.
    void GetSect(double d, CPDQWSection_Z& out) const;
    double GetA(double d) const;
    double GetI(double d) const;
    double GetW(double d) const;
    double Geti(double d) const;
    // The core filling at d: a circle of the inner diameter there (only
    // the size and the shape code of out are set).
    void GetSect_GX(double d, CPDQWSection_Z& out) const;
    // The core's properties at d, or 0 when the pile is not filled or d
    // lies below the filled length by more than 0.00001.
    double GetA_GX(double d) const;
    double GetI_GX(double d) const;
    double GetW_GX(double d) const;
    double Geti_GX(double d) const;
    // Self-weight (unit weights × m³) and its centre, m above the tip
    // along the pile, with `submerged` m of the pile under water (from the
    // tip, clamped to [0, length]): buoyancy on the material area, or on the outer area for a steel
    // pipe closed at the tip; core concrete over the filled length. A pile
    // of no weight gets weight 0 and the centre at half its length.
    void CalZiZhong(double gammaPile, double gammaCore, double gammaWater, double submerged, double& weight,
                    double& centre) const;

    // ---- drawings (canvas mm) ----
    // The section turned by ALFA at (x, y).
    int DrawJieMian(CBase_SGT* canvas, double x, double y);
    // Plan: the section at the offset, and for a raking pile its run from
    // zTop (m) as a line; in colour 2, the canvas state restored.
    int DrawPM(CBase_SGT* canvas, double x, double y, double zTop);
    // Transverse section: the two sides and the tip line from zTopMm (mm)
    // down to the tip, in colour 2.
    int DrawHDM(CBase_SGT* canvas, double y, double unused1, double unused2, double zTopMm) const;
    // One solid from the top to the tip (a column for the pipe types, a
    // square prism otherwise), yellow.
    int FormMe_3D(double x0, double y0, double z0) override;

    // ---- files ----
    // The XML element `name`: the attributes, the walls and change points
    // as its value, the two sections as "SECT" children. The reader takes
    // the record only when it is sound (counts within bounds, numbers
    // finite) and reads the second section only at file version 2. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name);
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // The text record. The reader returns 0 for a null file or a record
    // that is not sound (the pile keeps its values), else 1.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int ZMID = -1;      // the carrying pile cap
    double XOFF = 0;    // offset from the cap centroid along x (up +)
    double YOFF = 0;    // along y (right +)
    double DBG = -28.0; // tip elevation
    double ALFA = 0;    // plan direction of the batter, from +x counter-clockwise
    int ZZ = 1;         // 1 vertical, 0 raking
    double PB = 4.0;    // batter: height per unit of run
    int ZX = 0;         // PDQW_ZHUANG_TYPE
    int CCLTX = 0;      // kept for the design program
    std::string BH;     // pile number, at most 99 GBK bytes
    double X = 0, Y = 0, Z = 0;  // top point (CalXYZ)
    double LenIn = 1.0; // head length embedded in the cap
    int GX = 0;         // core-filled
    double GXLEN = 6.0; // core-filled length from the top
    int GXHNT = 45;     // core concrete code, kept for the design program
    int BJM = 0;        // steel pipe pile with changing walls
    int BJMNUM = 1;     // change points used (0 … 5)
    int ZJFK = 0;       // tip closure (pier::G_strZJFKType), 0 closed
    int Off = 0;        // the table enters the centre by 0 radius and angle, 1 offsets
    std::string PileType = "PHC700A";  // standard type in the pile database
    double t[kMaxWallChanges] = {20, 18, 16, 14, 12};       // walls, mm
    double s[kMaxWallChanges] = {2.0, 2.5, 3.0, 3.5, 4.0};  // where each begins, m from the top
    CPDQWSection_Z sect;
    CPDQWSection_Z sect2;

private:
    // The used change points, within the stored ones.
    int WallChanges() const;
    bool IsSound() const;
    bool IsRaking() const { return ZZ == 0 && PB > 0; }

    PDQW_ZHUANG_TYPE type2 = PDQW_ZHUANG_FANG;
};
