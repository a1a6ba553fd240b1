#pragma once
// CPDQWZhuangMao: a pile cap, the concrete block on a node of the segment
// (an axis crossing or a short-axis point) with an offset, from LEVEL to
// LEVEL + H, L along x and B along y (m). The piles stand under it, the
// beams on it.

#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWZhuangMao : public CPDQWGouJian {
public:
    static constexpr int kMaxValues = 6;

    CPDQWZhuangMao() = default;
    CPDQWZhuangMao(const CPDQWZhuangMao&) = default;
    CPDQWZhuangMao& operator=(const CPDQWZhuangMao&) = default;
    ~CPDQWZhuangMao() override = default;

    // One solid grey box L × B from the bottom centre to the top centre of
    // the cap at node (x, y) of a segment at elevation z. 1.
    int FormMe_3D(double x, double y, double z) override;

    // Takes the sizes, elevation, section kind, pass-through flag and value
    // lists of the other cap; its own placement, tag and 3D objects stay.
    void SetInfo(const CPDQWZhuangMao* other);

    // The element `name` with its attributes and the X and Y children. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // The next element `name`. The cap stays as it was when the element is
    // missing or damaged (N outside 0 … 6, a number not finite, a list
    // child missing). 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);
    // Three lines: the 13 fields, the X list, the Y list. 0 for a null
    // file, else 1.
    int SaveData(calcframe::TextFile* f) const;
    // The three lines, taken only when whole and sound; else 0 with the cap
    // unchanged (and 0 for a null file).
    int LoadData(calcframe::TextFile* f);

    // Plan: the rectangle round the centre, colour 8 for a pass-through cap
    // else 2; nothing for a section kind other than 0. (x, y) is the node.
    void DrawPM(CBase_SGT* canvas, double x, double y) const;
    // Transverse section: B wide and H high at x + YOFF (x the node across
    // the section; z unused); nothing for a section kind other than 0.
    void DrawHDM(CBase_SGT* canvas, double x, double z) const;

    // Whether every count and number lies in range.
    bool IsSound() const;

    int BD = 0;          // 0 on the axis crossing (HZXID, ZZXID); 1 on short-axis point DZXID
    int DZXID = -1;
    int ZZXID = -1;      // longitudinal axis
    int HZXID = -1;      // transverse axis
    double XOFF = 0;     // centre offset from the node (m)
    double YOFF = 0;
    double LEVEL = 1.6;  // bottom elevation (m), where the pile tops are
    double H = 1.5;      // height (m)
    int SECT = 0;        // section kind; 0 rectangle
    double L = 2.0;      // along x (m)
    double B = 2.5;      // along y (m)
    int N = 0;           // values used in X and Y (0 … 6)
    double X[kMaxValues] = {};
    double Y[kMaxValues] = {};
    int BV = 0;          // 1: beams are not cut back at this cap
};
