#pragma once
// The input tables of the six-point hoisting tools: the parameters of the
// single-case data, the shared parameters of the multi-case data, the
// number of hoisting cases and the cases. Captions in column 1, values in
// column 2 (the case table has four columns).

#include <quaytables/mt_table.h>

#include "piercalc/six_point_data.h"

#include "piercalc_export.h"

class PIERCALC_EXPORT CTab6DDParam : public CMTTable {
public:
    CTab6DDParam() = default;
    ~CTab6DDParam() override = default;

    int ReSetCellData() override;
    // Hands the table's pile copies to the pile and clears the current
    // case's coordinates-found flag.
    void AfterDataChange(int row, int column) override;

    C6DDData* m_pData = nullptr;  // not owned
    // Copies of pile values the owning page fills before the first build.
    double m_dZhuangChang = 0;    // pile length, m
    int m_nZhuangXing = 0;        // pile type
    double m_dBiHou = 0;          // wall thickness of a round hollow pile, mm
    int m_bShowZhuang = 0;        // 1: the pile rows are shown
    int m_nBiHouRow = 0;          // row of the wall-thickness cell, -1 when absent
    int m_nWaiJingRow = 0;        // row of the outer-diameter cell, -1 when absent
    int m_nJieMianShu = 0;        // sections of a changing steel pipe pile (1..3)
    double m_dJieMianChang[5] = {};  // their lengths from the head, m

protected:
    // The rows; the multi-case table leaves out the rows of each case.
    int BuildRows(bool perCase);
    // What an edit of the pile rows hands to the pile.
    void ApplyPileEdit(int row, int column);
};

// The same for the part of a C6DDDataMGK that all cases share.
class PIERCALC_EXPORT CTab6DDParamBase : public CTab6DDParam {
public:
    CTab6DDParamBase() = default;
    ~CTab6DDParamBase() override = default;

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

class PIERCALC_EXPORT CTab6DDGKNum : public CMTTable {
public:
    CTab6DDGKNum() = default;
    ~CTab6DDGKNum() override = default;

    int ReSetCellData() override;

    C6DDDataMGK* m_pData = nullptr;  // not owned
};

class PIERCALC_EXPORT CTab6DDGK : public CMTTable {
public:
    CTab6DDGK() = default;
    ~CTab6DDGK() override = default;

    int ReSetCellData() override;

    C6DDDataMGK* m_pData = nullptr;  // not owned
};
