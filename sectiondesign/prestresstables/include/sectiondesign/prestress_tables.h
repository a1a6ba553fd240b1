#pragma once
// Prestress settings tables: what the design computes, the tensioning
// method, the kind, category and strength of the prestressing steel, the
// tendon diameter, the control-stress coefficient, the total loss and the
// crack-control rows of the anticrack check. The tables edit the data their
// owner points them at, in place, and own nothing; every row that needs the
// prestress record is left out while the member has none.

#include <materials/guifan_easy_table.h>
#include <sectiondesign/asb_steel.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/tab_custom_rc.h>
#include <sectiondesign/yyl_data.h>
#include <sectiondesign/zhujm_data.h>

#include "sectiondesign_export.h"

// The row builders both member families share.
class SECTIONDESIGN_EXPORT CTabYYLBase : public CGuiFanEasyTableWnd {
public:
    CYYLDataBase* m_pYYLData = nullptr;  // set by the derived fills; not owned
    // 0: the settings tables add the crack-control rows themselves;
    // otherwise the calculation-content table does.
    int m_nAntiCrackInContent = 0;

    // The prestress option rows after `row` (left at the last row used).
    // editable 0 shows the content cell read-only and nothing else; column
    // non-zero selects the column's wording and codes. Nothing without a
    // record.
    void SetYYLData(int editable, int column, int& row);
    // The read-only crack-control rows.
    virtual void SetAntiCrackData(int& row);
    // The tendon diameter choice of the record's steel kind at (row,
    // column); the cell is not used. 1.
    int ReSetCellData_YYL_D_2011(CETCell* cell, int row, int column, double* diameter);
};

// The prestress settings of a column.
class SECTIONDESIGN_EXPORT CTabYYLZhu : public CTabYYLBase {
public:
    CZhuJMData* m_pZhuData = nullptr;  // not owned

    int ReSetCellData() override;
    // The crack-width switch goes off when the content or the crack-control
    // grade changes on a prestressed column of grade 0 or 1.
    void AfterDataChange(int row, int column) override;
    // The anticrack forces of a prestressed column without earthquake.
    void SetAntiCrackData(int& row) override;

protected:
    // The column's record when it is prestressed and has one, else null.
    CColuYYLData* PrestressedRecord() const;
};

// The prestress settings of a beam or slab.
class SECTIONDESIGN_EXPORT CTabYYLLiang : public CTabYYLBase {
public:
    CLiangJMData* m_pLiangData = nullptr;  // not owned

    int ReSetCellData() override;
    // The crack-width switch goes off when the content or the crack-control
    // grade changes on a member with a record of content above 0 and grade
    // 0 or 1.
    void AfterDataChange(int row, int column) override;
    // The characteristic shear and moment of the anticrack check.
    void SetAntiCrackData(int& row) override;
};

// The calculation content of a beam or slab: crack width, its moments and
// coefficients, and, when the anticrack rows are placed here, those of a
// prestressed member. Characteristic and quasi-permanent moments take the
// sign of their design moments as the rows are built.
class SECTIONDESIGN_EXPORT CTabNeiRongLiang : public CTabYYLLiang {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    // Leaves the anticrack rows to the settings table; 1.
    int CTabGJQiTaLiang();
};

// The cast-in-place upper section a composite beam with a bottom cross beam
// carries: self-weight forces, concrete grade, top bars, sizes and the
// upper ordinary steel of a prestressed member.
class SECTIONDESIGN_EXPORT CTabBotCrossBeam : public CTabCustomRC {
public:
    CLiangJMData* m_pLiangData = nullptr;  // not owned

    int ReSetCellData() override;
};

// The bent-up bars of a beam.
class SECTIONDESIGN_EXPORT CTabBeamAsb : public CGuiFanEasyTableWnd {
public:
    CAsbSteel* m_pAsb = nullptr;  // not owned
    int m_bComposite = 0;         // set by the owner for composite beams

    // 0 with the grid untouched when there is no record, else 1.
    int ReSetCellData() override;
};

// The tendons and losses of a prestressed member in two caption/value pairs
// per row; the beam and column section designs also print it into their
// documents. Every build writes steel kind 4 (cold-drawn HRB400) and the
// time-dependent loss switch 0 into the record.
class SECTIONDESIGN_EXPORT CTabYYL : public CGuiFanEasyTableWnd {
public:
    // 0 beam or slab without composite stages, 1 composite beam or slab, 2
    // composite beam with a bottom cross beam, 3 column; −1 none.
    int m_nMemberKind = -1;
    CYYLDataBase* m_pYYLData = nullptr;  // a CBeamYYLData or (kind 3) a CColuYYLData; not owned
    int m_nDocMode = 0;                  // 1: printed into a calculation document
    int m_nMaxNum = 100;                 // largest tendon count
    int m_bHoisting = 1;                 // the release row also offers the hoisting ratio
    double m_dReleaseRatio = 0.75;       // concrete strength ratio at release, kept here
    double m_dHoistRatio = 0.75;         // concrete strength ratio at hoisting, kept here
    double m_dSpare = 0.0;

    // 0 with the grid untouched without a record, else 1.
    int ReSetCellData() override;
};
