#pragma once
// Fenders on the berthing face of a segment: a standard fender type, the
// segment's fender parameters (one or two rows, each of a type and at an
// elevation) and one fender placed on a berthing member. The readers take
// the next element of the given name; a row count outside 1…2 is damaged.

#include <array>
#include <string>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CBase_SGT;
class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWHuXianStd {
public:
    static constexpr std::size_t kModelBytes = 103;

    // An empty element `name` with XH, LEN, PF, BX, R, E. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // The next element `name` into model (at most kModelBytes GBK bytes),
    // length, reaction class, deflection basis, reaction, energy. 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    std::string XH = "SA200H";  // model designation
    double LEN = 1.0;           // m
    int PF = 1;                 // G_strHXPF
    int BX = 0;                 // G_strHXBX
    double E = 10.0;            // energy absorption
    double R = 150.0;           // reaction force
};

class PIERMODEL_EXPORT CPDQWHuXianPara {
public:
    static constexpr int kMaxRows = 2;

    // The element `name` with NUM, BZ, the NUM row elevations as text and
    // NUM children "HXSTD". 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    int BZ = 1;   // G_strHXBZ
    int NUM = 1;  // rows, 1 or 2
    std::array<CPDQWHuXianStd, kMaxRows> HXSTD;
    std::array<double, kMaxRows> LEVEL{};  // row centre elevations (m)
};

class PIERMODEL_EXPORT CPDQWHuXian : public CPDQWGouJian {
public:
    CPDQWHuXian() = default;
    CPDQWHuXian(const CPDQWHuXian&) = default;
    CPDQWHuXian& operator=(const CPDQWHuXian&) = default;
    ~CPDQWHuXian() override = default;

    // Takes the other fender's offset.
    void SetInfo(const CPDQWHuXian* other);
    // Plan at the berthing face point (x, y) in millimetres.
    void DrawPM(CBase_SGT* canvas, double x, double y) const;
    // Section at (x, y): each row at y + its elevation; `side` ≠ 0 to the left.
    void DrawDM(CBase_SGT* canvas, double x, double y, const CPDQWHuXianPara* para, int side) const;

    // An empty element `name` with KCGJ, OFF, POS. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    int KCGJ = -1;   // berthing member index, -1 none
    double OFF = 0;  // m along the berthing face
    int POS = 1;     // 1 on the smaller-y side of the face line in plan
};
