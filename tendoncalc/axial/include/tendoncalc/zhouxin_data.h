#pragma once
// The prestressed member in axial tension: a tie of rectangular or
// circular section, its characteristic tensions with their factors and its
// prestressing and ordinary steel, on top of the prestress block it derives
// from.

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "tendoncalc/yyl_data.h"

#include "tendoncalc_export.h"

class CRTF;

class TENDONCALC_EXPORT CZhouXinData : public CYYLData_2011 {
public:
    static constexpr const char* kTag = "TBOX_YYLZX_V10";

    // The defaults below and the descriptor: full name, the figure tab
    // "计算简图" and the report tab "计算书".
    CZhouXinData();
    CZhouXinData(const CZhouXinData&) = default;
    CZhouXinData& operator=(const CZhouXinData&) = default;
    ~CZhouXinData() override = default;

    int bHaveCanShu() override;  // 0
    // 1 read whole, 0 not there, -1 refused (another tag, a cut file, a
    // number that is not finite): the object is then as it was and
    // m_strLoadFault says why. A field that does not parse keeps its value.
    int LoadData(const std::string& path) override;
    // The tag line and the body, committed whole; 0 when the file cannot be
    // written.
    int SaveData(const std::string& path) override;
    int DrawJianTu(CBase_SGT* canvas) override;  // Draw_JianTu

    // The body at the file's position: the prestress block and the four
    // member lines. Loading is all or nothing: 1, or 0 with the object
    // unchanged and m_strLoadFault set. Saving: 1, or 0 for a null file.
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;

    // The section outline: the rectangle of CJmCross for section type 0,
    // the circle of diameter nD for any other type. 1.
    int Draw_JianTu(CBase_SGT* canvas) const;
    // The input of the report: the three input tables and, with local
    // compression, the indirect reinforcement. 1.
    int Out_TiaoJian(CRTF* rtf);

    // The calculation names the sketch file from the stem.
    using CJsDataBase::StemIsSafe;

    int nSectionType = 0;     // 0 rectangle, 1 circle
    int nD = 300;             // diameter D of a circle, mm
    int nB = 240;             // width b of a rectangle, mm
    int nH = 260;             // height h of a rectangle, mm
    float fNg = 400;          // characteristic tension of the permanent load, kN
    float fNq = 130;          // characteristic tension of the variable load, kN
    float fGammaG = 1.2f;
    float fGammaQ = 1.4f;
    float fPsiQ = 0.4f;       // quasi-permanent coefficient of the variable load
    float fTendonDia = 15.2f; // one prestressing tendon, mm
    int nBarDia = 12;         // ordinary bars, mm
    int nTendonCount = 6;
    int nBarCount = 4;

private:
    int ReadBody(calcframe::TextFile* f);
    // The circle with its diameter dimension below it.
    void Draw_CirCross(CBase_SGT* canvas) const;
};

namespace tendoncalc {

// "" when a calculation can take the member, else the name of the first
// field it cannot: the prestress block's check, the section type (0 or 1),
// the sizes, counts, loads and factors within the input tables' limits, the
// diameters above 0, every real finite, a concrete area left beside the
// ducts, and with local compression the bearing areas within the tables'
// limits and a transverse mesh spacing above 0.
// The material values are the calculation's to check (CheckData).
TENDONCALC_EXPORT const char* FirstInvalidAxialField(const CZhouXinData& data);

}  // namespace tendoncalc
