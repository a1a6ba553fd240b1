#pragma once
// One candidate layout of the longitudinal bars of a beam edge: up to three
// rows of one or two diameters each, with the section it belongs to. It
// counts bars for an area, fills rows 2 and 3, shares a row's bars over the
// parts between stirrup legs, places them across the width (mm from the
// section axis, left to right) and assigns diameters symmetrically.
//
// A row is split into up to three parts: widths[0] the left part (0 when
// there is none), widths[1] the central part centred on the axis, widths[2]
// the right part. The row's first diameter stands at the part boundaries;
// counts[i] are the further bars inside part i. Position and diameter
// arrays hold kMaxPositions entries per row.

#include <string>

#include <sectiondesign/bar_records.h>
#include <sectiondesign/liang_jm_data.h>

#include "sectiondesign_export.h"

// One row: one or two diameters with their counts.
class SECTIONDESIGN_EXPORT CZongJin {
public:
    // "4D25+2D20", or "4D25" for one diameter.
    std::string GetString() const;
    int Total() const { return m_nN1 + m_nN2; }

    int m_bTwoD = 0;  // non-zero: the row has a second diameter
    int m_nD1 = 0;
    int m_nD2 = 0;
    int m_nN1 = 0;
    int m_nN2 = 0;
    float m_fAs = 0.0f;  // provided, mm²
};

class SECTIONDESIGN_EXPORT CFangAn {
public:
    static constexpr int kMaxPositions = 9;
    static constexpr int kEntries = 27;

    // Bars of diameter d for As; rounded up with `ceiling`.
    static int GenShu(float As, int d, int ceiling);
    // Area of the used rows.
    float GetAsAll() const;
    // Fills row 2 or 3 for As: a copy of row 1 when rows > row, else one
    // diameter of row 1 counted for As.
    int Deal23Pai(float As, int rows, int row);
    // Bars per part of a row (row index 0-2); 0 when the stirrup legs of
    // row 1 cannot be served.
    int Get3Num(int rowIndex, int counts[3], float widths[3]);
    int Get3Num_olo(int rowIndex, int counts[3], float widths[3]);
    // Even positions of every used row over [−half, half].
    int GJPaiWeiAverage(int counts[], float x[][kMaxPositions], int d[][kMaxPositions], float half);
    // Positions of the inner stirrup legs from an even row of n bars.
    int GJPaiWeiTiaoZheng(float src[], int n, float dst[], int legs);
    // Positions and diameters of one row over three parts: 1, 0 when row 1
    // has fewer than the boundary bars, −100 when a non-rectangle's row 1
    // has two diameters and a first count other than that minimum.
    int GJPaiWei_3(int rowIndex, float widths[3], int counts[3], float x[], int d[]);
    int GJPaiWei_3_olo(int rowIndex, float widths[3], int counts[3], float x[], int d[]);
    // Positions for five stirrup legs.
    int GJPaiWei5Zhi(int rowIndex, float x[], int d[]);
    // Diameters of the n = a + b positions of a row, symmetric: a bars of c
    // and b bars of dd. Empty on success, else the message.
    std::string DoPaiWeiD(int d[], int a, int b, int c, int dd, int two);

    CZongJin m_Pai1;
    float m_fD = 0.0f;      // bar diameter
    float m_fGJD = 0.0f;    // stirrup diameter
    float m_fCover = 0.0f;
    int m_nValue = 0;
    int m_bParity = 0;       // rows 2 and 3 take the parity of row 1's total
    int m_bLargerFirst = 0;  // DoPaiWeiD: the larger diameter takes the pattern
    int m_nPaiNum = 0;       // rows, 1 to 3
    int m_nLegs = 0;         // stirrup legs
    CZongJin m_Pai2;
    CZongJin m_Pai3;
    CDianGanJin m_DianGanJin[kEntries];
    CLiangJMData m_JMData;

private:
    const CZongJin* Row(int rowIndex) const;
    int Shares(int rowIndex, int counts[3], float widths[3], bool older);
    int PlaceRow(int rowIndex, float widths[3], int counts[3], float x[], int d[], bool older);
};
