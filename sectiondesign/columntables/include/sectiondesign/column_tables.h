#pragma once
// Input tables of a column section (CZhuJMData): geometry, design forces,
// sketch axis marks, grades and options, bar ranges and other settings.
// Each table edits the data its owner points it at, in place, and owns
// nothing; a fill without data leaves the grid empty. Rows are numbered
// from 1: column 1 the caption, column 2 the cell.

#include <materials/guifan_easy_table.h>
#include <quaytables/mt_table.h>
#include <sectiondesign/prestress_tables.h>
#include <sectiondesign/tab_custom_rc.h>
#include <sectiondesign/zhujm_data.h>

#include "sectiondesign_export.h"

// Member type, section shape and sizes as given; the sketch axis offsets
// follow the section. A fill writes no stored value.
class SECTIONDESIGN_EXPORT CTabJiHeZhu : public CMTTable {
public:
    CZhuJMData* m_pData = nullptr;

    int ReSetCellData() override;
    // An edit that makes the pile cast-in-place makes it round.
    void AfterDataChange(int, int) override;

    // The rows of one shape family, appended after `row`; the cell is not
    // used. 1.
    int ReSetCellData_JX(CETCell* cell, int& row);
    int ReSetCellData_YX(CETCell* cell, int& row);
    int ReSetCellData_HX(CETCell* cell, int& row);
    // Axis offsets within the section (strict tests). 1.
    int CheckJiHeData();

private:
    // A whole-millimetre size row.
    void AddSize(int& row, const char* caption, float* value, double low);
};

// Design axial force, moment and shear with the sign rule of the shape;
// the shears the shape does not use are not shown (and stay as given).
class SECTIONDESIGN_EXPORT CTabHeZaiZhu : public CMTTable {
public:
    CZhuJMData* m_pData = nullptr;

    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}

    int ReSetCellData_JX(CETCell* cell, int& row);
    int ReSetCellData_YX(CETCell* cell, int& row);

private:
    CETCell* AddForce(int& row, const char* caption, float* value, const char* tip);
};

// Axis offsets and axis labels of the section sketch.
class SECTIONDESIGN_EXPORT CTabDingWei : public CMTTable {
public:
    CZhuJMData* m_pData = nullptr;

    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

// Concrete, bar and stirrup grades (with the user-defined grades), seismic
// option, calculation length, eccentricity, construction factor, shear
// span ratio and the small-eccentricity option.
class SECTIONDESIGN_EXPORT CTabDengJiZhu : public CTabCustomRC {
public:
    CZhuJMData* m_pData = nullptr;

    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
    // The width the grid asks for.
    int GetNeedWidth() const { return 322; }
};

// Longitudinal bar diameters, stirrup diameter and legs.
class SECTIONDESIGN_EXPORT CTabGJFanWeiZhu : public CGuiFanEasyTableWnd {
public:
    CZhuJMData* m_pData = nullptr;

    int ReSetCellData() override;
    void AfterDataChange(int, int) override {}
};

// Calculation switches (shown), bar centroid distance and the minimum
// overall reinforcement ratio.
class SECTIONDESIGN_EXPORT CTabGJQiTaZhu : public CGuiFanEasyTableWnd {
public:
    CZhuJMData* m_pData = nullptr;

    int ReSetCellData() override;
};

// The calculation content: the crack-width switch and its parameters, and,
// when the anticrack rows are placed here, those of a prestressed column.
// Uses the column reference of its base.
class SECTIONDESIGN_EXPORT CTabNeiRongZhu : public CTabYYLZhu {
public:
    int ReSetCellData() override;
};
