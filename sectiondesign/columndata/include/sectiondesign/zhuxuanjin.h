#pragma once
// CZhuXuanJinRes: the bars chosen for one column section as the engineer
// reads and edits them (rebar notation texts): the four faces of a
// rectangle, the ring of bars of a circle, the stirrups and the two flanges
// of an I-section, with the provided areas, ratios and the selection texts
// of the calculation document derived from them. It reads the column data
// and the required areas through two pointers its owner sets; operations
// that need one do nothing without it.

#include <string>

#include <calcframe/var_store.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/bar_records.h>

#include "sectiondesign_export.h"

namespace calcframe {
class TextFile;
}

class CZhuJMData;
class CZhuJMResult;

class SECTIONDESIGN_EXPORT CZhuXuanJinRes {
public:
    CZhuXuanJinRes() = default;
    CZhuXuanJinRes(const CZhuXuanJinRes& other) { *this = other; }
    // Everything but pResult; 1.
    int operator=(const CZhuXuanJinRes& other);
    // The same texts for the user: the rows and combined texts of the
    // bottom, top, left and right faces, the ring, the stirrups, both leg
    // counts and the bottom flange; the top flange is not compared.
    int operator==(const CZhuXuanJinRes& other) const;

    // The selection record: stores, top, bottom, left and right faces, GJ1,
    // GJ2, YYShang, YYXia, ZJYuan. Load: 1, or 0 (unchanged) when the file
    // ends inside the record.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Provided areas, ratios and the stirrup area per metre from the texts.
    int Get_A_as();
    // The bars of a square arrangement with the top face's count on every
    // face (shapes 0 and 3), the ring's area (1 and 2), else 0; mm².
    double GetArea() const;
    // The face's combined text parsed with "C" read as "E".
    CGangJin TransGangJin(const CZongJinOneEdge& face) const;
    // The selection texts of the document by shape; 1.
    int Get_vs();
    int Get_vs_JX();
    int Get_vs_YX();

    // Checks of hand-edited texts.
    // 1 when the clear spacing of the designed faces (or of the ring) is
    // sufficient; each failure is reported.
    int CheckDataOK();
    // The message of the first unacceptable text, else empty.
    std::string CheckszPJ();
    // The message that keeps the selection from being drawn, else empty.
    std::string CheckDrawSGTData();
    // Numbers every bar mark from the data's first bar mark; the next free
    // number, or 0 (nothing changed) when the first mark is below 1.
    int GetGangJinBianHao();
    // Splits every row text into its two bar kinds; 1.
    int ResetInputZJ();
    // The name of a leg count 1 to 5; other counts leave the text; 1.
    static int GetGJZhiString(int legs, std::string& text);
    // The stand-by diameter telling a second bar kind of diameter d; 1.
    static int SetVirtualD(int d, int& substitute);
    // Prestressed data with its record: the faces' areas from their tendon
    // texts ("<count>s<diameter>"; 0 when the text has no such form).
    void Get_A_as_YYL();
    void Get_A_as_YYL(CZongJinOneEdge& face);

    CZhuJMData* pData = nullptr;      // not owned
    CZhuJMResult* pResult = nullptr;  // not owned, not copied
    CZongJinOneEdge ZJShang;
    CZongJinOneEdge ZJXia;
    CZongJinOneEdge ZJZuo;
    CZongJinOneEdge ZJYou;
    CZongJinOneEdge ZJYuan;
    CGuJin GJ1;
    CGuJin GJ2;
    CYiYuanJin YYShang;
    CYiYuanJin YYXia;
    CVarStore vsZJ;
    CVarStore vsGJ;

private:
    // Gross concrete area of the data's shape (1 for other shapes).
    double GrossArea() const;
    // The face's area by its text, scaled between grade 1 and the data's
    // grade by their strengths.
    double ProvidedArea(const CZongJinOneEdge& face, double gradeRatio) const;
    // The document text of a face against its required area.
    std::string FaceText(const CZongJinOneEdge& face, double required, bool full) const;
};
