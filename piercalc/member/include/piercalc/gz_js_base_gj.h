#pragma once
// The base of every high-pile member calculation: the member design
// settings block, the bar-layout groups, the member's note and its text
// records, the member selection record and the library folder of a work
// folder.

#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <piermodel/pdqw_material.h>
#include <quaytables/quay_tables_base.h>
#include <sectiondesign/custom_jm_data.h>

#include "piercalc_export.h"

class CPDQWGongCheng;
class CPDQWFangAn;

// One bar-layout group of six values.
class PIERCALC_EXPORT CPeiJin_JieMianOne {
public:
    // "%d, %d, %d, %d, %d, %d" on one line; both return 1 (load 0 for a
    // null file or when the file has no line left).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nValue[6] = {3, 12, 14, 50, 100, 100};
};

// The member design settings block ("##CGZ_GouJian_PJ", version 8).
class PIERCALC_EXPORT CGz_GouJian_PJ {
public:
    static constexpr int kVersion = 8;

    CGz_GouJian_PJ();
    void InitData();

    // 1, or 0 for a null file. Load refuses a block that ends early (0,
    // the block unchanged); fields a line does not hold keep their values.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nFlagP;
    CCustomJMData m_CustomJM;
    CCustomJMData m_CustomJM1[4];
    CPDQWMat_Liang m_Mat;
    int m_nOptionA;
    int m_nOptionB;
    int m_nOptionC;
    CPeiJin_JieMianOne m_PeiJin[4];
    int m_nGroup1[6];
    int m_nGroup2[6];
    int m_nOptionD;
    float m_fFactorE;
    int m_nCoverPrecastBottom;  // mm
    int m_nCoverPrecastTop;     // mm
    int m_nCoverMiddle;         // mm
    int m_nCoverTop;            // mm, full section
    float m_fFactorF;
    int m_nOptionG;
    float m_fFactorH;
    float m_fValueI[4];
    float m_fFactorJ;
    float m_fAlfa1;  // member force characteristic
    float m_fAlfa2;  // bar surface
    int m_bBackCalcBars;
    float m_fAlfa3Short;
    float m_fAlfa3Frequent;
    float m_fAlfa3QuasiPermanent;
    float m_fAlfa3Characteristic;
    int m_nOptionK;
    float m_fCrackLimit;  // mm
    int m_nOptionL[4];
    double m_dValueM1;
    double m_dValueM2;
    float m_fValueN[3];
    int m_nOptionO[3];
};

// Base of every member calculation's data.
class PIERCALC_EXPORT CGzJsBase_GJ : public CQuayTablesBase {
public:
    CGzJsBase_GJ() = default;
    CGzJsBase_GJ(const CGzJsBase_GJ&) = default;
    CGzJsBase_GJ& operator=(const CGzJsBase_GJ&) = default;
    ~CGzJsBase_GJ() override = default;

    int LoadData(const std::string& path) override = 0;
    int SaveData(const std::string& path) override = 0;
    // The "##CGzJsBase_GJ" record: 1, or 0 for a null file; load also 0
    // for a record that ends early or a bad inline note, the data then
    // unchanged.
    virtual int LoadData(calcframe::TextFile* f);
    virtual int SaveData(calcframe::TextFile* f);
    // Fills the data from the model.
    virtual int Pdqw_to_JsData(CPDQWGongCheng* project, CPDQWFangAn* scheme, int i, int j, int k) = 0;

    // The note file record (version 2): 1, or 0 for a null file.
    int SaveNote(calcframe::TextFile* f) const;
    int LoadNote(calcframe::TextFile* f);

    // The library folder three levels above a work folder.
    static std::string GetLibWorkPath(const std::string& path);

    CPDQWGongCheng* m_pGongCheng = nullptr;
    CPDQWFangAn* m_pFangAn = nullptr;
    int m_nStored1 = 0;
    int m_nStored2 = 0;
    int m_nSpare = 0;
    int m_bReadRequest = 0;
    int m_bFromModel = 1;
    int m_nIndexMode = 0;
    int m_bBusy = 0;
    int m_bSelected = 0;
    int m_bCalculated = 0;
    std::string m_strFileStem_GJ;  // stem of the ".zcs"/".znl" exchange files
    int m_nGrade = 2;
    float m_fImportance = 1.0f;
    std::string m_strNote = "补充说明：";
    CGz_GouJian_PJ m_PJ;
    double m_dValueD1 = 0.0;
    double m_dValueD2 = -1.0;
    double m_dValueD3 = -2.0;
};

// The member selection record of the member dialog ("GJ_Sel<n>.dat" in the
// work folder).
class PIERCALC_EXPORT CGzJs_GJ_Selected {
public:
    void IniData();
    // 1, or 0 when the file cannot be written (save) or read whole (load,
    // which then changes nothing).
    int SaveData() const;
    int LoadData();
    std::string FileName() const;

    int m_nFile = 0;
    int m_nCount = 0;
    int m_nCurrent = 0;
    std::vector<int> m_aStateA;
    std::vector<int> m_aStateB;
    std::string m_strName;  // not stored
};

// The same as CGzJsBase_GJ::GetLibWorkPath.
PIERCALC_EXPORT std::string GetWorkPath(const std::string& path);
