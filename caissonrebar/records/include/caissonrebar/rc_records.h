#pragma once
// Value records of the caisson reinforced-concrete design: the member base,
// one internal force with its service values, the reinforcement of the two
// faces of a section position and one crack-width check. Faces are 0 and 1;
// face 1 is in tension under a positive moment. Units: kN, kN·m, mm, mm²
// per metre width, kPa.
//
// Text blocks open with a version line; reals are written "%f" and read
// "%g", one value group to a line. A block that holds a number that is not
// finite is refused whole (the record stays as it was).

#include <string>
#include <string_view>

#include <calcframe/text_file.h>

#include "caissonrebar_export.h"

// The reinforced-concrete member: its name, grades and elastic constants.
class CAISSONREBAR_EXPORT CMTRCGouJian {
public:
    // Longest member name, in GBK bytes.
    static constexpr std::size_t kNameBytes = 254;

    virtual ~CMTRCGouJian() = default;
    // The calculation stages of a member; the base has none to run.
    virtual int JiSuanNeiLi();
    virtual int JiSuanPeiJin();

    // The name, cut to kNameBytes on a character boundary.
    void SetName(std::string_view name);

    std::string m_szName;
    int m_nSteelGrade = 2;
    int m_nStirrupGrade = 1;
    int m_nGrade3 = 35;
    double m_dE = 3.0e7;
    double m_dMu = 0.2;
    double m_dG = 1.2e7;
    double m_dAlpha = 1e-5;
};

// One internal force: the design value.
class CAISSONREBAR_EXPORT CMTNeiLi {
public:
    virtual ~CMTNeiLi() = default;
    // 0 for a null file, else 1.
    virtual int SaveData(calcframe::TextFile* f) const;
    // 0 for a null file or a refused block; else 1, also for a version of 0
    // or below, which leaves the record as it was.
    virtual int LoadData(calcframe::TextFile* f);

    double m_dValue = 0.0;
};

// A shear.
class CAISSONREBAR_EXPORT CMTNeiLi_V : public CMTNeiLi {};

// A moment with its service values; its block holds the plain force block
// after its own version line.
class CAISSONREBAR_EXPORT CMTNeiLi_M : public CMTNeiLi {
public:
    int SaveData(calcframe::TextFile* f) const override;
    int LoadData(calcframe::TextFile* f) override;

    // Persistent combination: [0] standard, [1] frequent, [2] quasi-permanent.
    double m_dService[3] = {0.0, 0.0, 0.0};
    // Transient combination: the standard value.
    double m_dServiceShort = 0.0;
};

// An axial force.
class CAISSONREBAR_EXPORT CMTNeiLi_N : public CMTNeiLi_M {};

// Required and provided steel of the two faces of one section position.
class CAISSONREBAR_EXPORT CMTReinResBase {
public:
    virtual ~CMTReinResBase() = default;

    // Rebuilds the bar text, the provided area and (for a gross section
    // area above 0, mm²) the ratio of one face from its counts and
    // diameters. The gross area is kept with the face for UpdateSpace.
    void CalReinParam(int steelGrade, double grossArea, int face);
    // Every value of one face of src into the same face.
    void CopyReinResBySide(const CMTReinResBase* src, int face);
    // Every value of the face onto the other face.
    void MergeBothSide(int face);
    // Re-derives the bar counts of one face from a spacing (mm), then its
    // text, area and, with a kept gross area, its ratio. A spacing of 0 or
    // below changes nothing.
    void UpdateSpace(int face, double spacing);

    double m_dAsNeed[2] = {0.0, 0.0};
    double m_dAsReal[2] = {0.0, 0.0};
    double m_dRatio[2] = {0.002, 0.002};  // percent of the gross area
    int m_nNum1[2] = {0, 0};
    int m_nDia1[2] = {10, 10};
    double m_dSpace1[2] = {200.0, 200.0};
    int m_nNum2[2] = {0, 0};
    int m_nDia2[2] = {10, 10};
    double m_dSpace2[2] = {200.0, 200.0};
    std::string m_strRein[2];
    // The gross section area of the face's last ratio (mm², not filed; 0
    // before any).
    double m_dGrossArea[2] = {0.0, 0.0};

protected:
    // The values of one face of src into a face of this record; the
    // required area only with needToo.
    void CopyFace(const CMTReinResBase& src, int from, int to, bool needToo);
};

// The reinforcement of a position with the results of its section design.
class CAISSONREBAR_EXPORT CMTReinRes : public CMTReinResBase {
public:
    CMTReinRes() = default;
    CMTReinRes(const CMTReinRes&) = default;
    CMTReinRes& operator=(const CMTReinRes&) = default;
    // The base part (both faces); the fields added here keep their values.
    CMTReinRes& operator=(const CMTReinResBase& base);
    // Provided steel of both faces from src; required areas and the added
    // fields stay.
    void CopyReinResBase(const CMTReinRes& src);

    // The block holds the required areas, counts and diameters of both
    // faces. Load: 0 for a null file, a version of 0 or below (nothing more
    // read) or a refused block, else 1.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double m_dAsv = 0.0;
    double m_dKsi = 0.0;
    int m_bShearOK = 1;
    int m_nFlag4 = 0;
    int m_nFlag5 = 1;
    double m_dRatio2 = 0.002;
};

// One crack-width check of one face of one position.
class CAISSONREBAR_EXPORT CMTCrackRes {
public:
    // Longest bar text, in GBK bytes.
    static constexpr std::size_t kReinBytes = 298;

    virtual ~CMTCrackRes() = default;
    // Load: 0 for a null file, a version of 0 or below or a refused block,
    // else 1.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double m_dN = 0.0;
    double m_dM = 0.0;
    double m_dAs = 0.0;
    double m_dAte = 0.0;
    double m_dRouTe = 0.0;
    std::string m_strRein;
    double m_dSigmaS = 0.0;
    double m_dWmax = -1.0;  // below 0: not checked
    int m_bOK = 1;
    double m_dAlpha3 = 1.0;
};
