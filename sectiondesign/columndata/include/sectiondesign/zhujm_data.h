#pragma once
// CZhuJMData: the input of one column section design (压弯构件): member kind
// and section shape with its sizes, one set of design forces, grades, the
// bar ranges, the design, crack and anticrack options and an optional
// prestress block. Forces in kN (axial force positive in compression),
// moments in kN·m, sizes in mm, the calculation length in m.
//
// The member data file opens with the tag line "ZhuJM20" and the kind mark
// "##ZhuJM20:data"; the open-file forms read and write the body alone, which
// the caisson design keeps inside its own file. Body lines, in order:
//   1 bJianJS, bZhengJMJS            2 nBanBen
//   3 nGouJianType, nJMType, nKangZhenDengJi, nReserved1
//   4 bDuiChengPJ, bFullMinPJ        5 fL0, fCover
//   6 nGJZhiShu, nZJGrade, nGJGrade, nCGrade
//   7 bKangZhen, nReserved3          8 fN, fM1, fM2, fV1, fV2
//   9 nNeiLiNum, fNq, fMq2          10 fB, fH
//  11 fD, fd                        12 nReserved2, bSideGouZao
//  13 nZJDiaMin, nZJDia1, nZJDia2   14 nGJDiaMin, nGJDia, nGJDiaMax
//  15 nGJJianJuMin, nGJJianJu, nGJJianJuMax
//  16 fAsFactor, nPJFangXiang       17 fEa, fRouMin, fSGGYXS, fJianKuaBi, fKangZhenXS
//  then NeiLi1[i], NeiLi2[i] for each extra load pair, one line each, and
//  bLieFeng, fWLim; fAlfa1, fAlfa2, fAlfa3; fMq; asXia, asShang, asZuo,
//  asYou, block version; the user-defined grades; the prestress flag and
//  block; bLieFengPJ; nXiaoPianYa.
//
// The caisson design names the values by their place in the body; it writes
// no extra load pairs, so its lines 1 to 17 are the lines above:
//   line 1: bJianJS, bZhengJMJS          line 3 values 1-2: nGouJianType, nJMType
//   line 4 value 1: bDuiChengPJ           line 5: fL0, fCover (its "further value")
//   line 6 values 2-4: nZJGrade, nGJGrade, nCGrade
//   line 7: bKangZhen, nReserved3         line 8: fN, fM1, fM2, fV1, fV2
//   line 9: nNeiLiNum, fNq, fMq2          line 10: fB, fH
//   line 12 value 2: bSideGouZao          line 16 value 2: nPJFangXiang
//   the "%d,%f" line: bLieFeng (its "calculation mode"), fWLim
//   the "%f,%f,%f" line: fAlfa1, fAlfa2, fAlfa3
//   the single "%f" line: fMq
//   the "%f,%f,%f,%f,%d" line values 1-2: asXia, asShang
//   the prestress switch: bYYL; the integer after the block: bLieFengPJ

#include <cstddef>
#include <string>

#include <materials/material_props.h>
#include <quaytables/quay_tables_base.h>
#include <sectiondesign/custom_jm_data.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign_export.h"

// One extra load record: five force values.
class CZhuNeiLi {
public:
    // One line "%f,%f,%f,%f,%f": 1, or 0 for a null file.
    int SaveData(calcframe::TextFile* f) const;
    // 1, or 0 when the file ended before the line.
    int LoadData(calcframe::TextFile* f);

    float fValue[5] = {0, 0, 0, 0, 0};
};

namespace sectiondesign {

// The equal-area I-section of a square with a circular hole: flanges of the
// section's width, thickness t = (depth − e) / 2 in whole millimetres
// (halves up), a web of width − e, where e is the side of the hole's
// equivalent square.
struct EquivalentI {
    double holeSide = 0;
    double flangeThickness = 0;
    double webWidth = 0;
};
SECTIONDESIGN_EXPORT EquivalentI YkfxEquivalentI(double width, double depth, double D);

}  // namespace sectiondesign

class CBase_SGT;
class CPenSGT;

class SECTIONDESIGN_EXPORT CZhuJMData : public CQuayTablesBase {
public:
    // Extra load pairs the arrays hold.
    static constexpr int kMaxNeiLi = 10;
    // Version of the block after the bar distances.
    static constexpr int kBlockVersion = 3;
    // GBK bytes of an axis label.
    static constexpr std::size_t kAxisLabelBytes = 9;

    CZhuJMData();
    // Member-wise: copies share the prestress record.
    CZhuJMData(const CZhuJMData&) = default;
    CZhuJMData& operator=(const CZhuJMData&) = default;
    ~CZhuJMData() override;  // never touches the prestress record

    int bHaveCanShu() override { return 0; }

    // ---- the input sketch (its bodies live with the documents) ----
    // The dimensioned outline with the grid axes into the canvas; 1.
    int DrawJianTu(CBase_SGT* canvas) override;
    // The outline at (x, y) (bottom-left corner, or the centre of a circle)
    // with the section drawn 2000 units deep; scale only spaces the holed
    // square's dimensions. The I-section member is reached by no shape.
    int Draw_JianTu_JH(float x, float y, CPenSGT* pen, float scale);
    int Draw_JianTu_JH_JX(float x, float y, CPenSGT* pen, float scale);
    int Draw_JianTu_JH_YX(float x, float y, CPenSGT* pen, float scale);
    int Draw_JianTu_JH_GZX(float x, float y, CPenSGT* pen, float scale);

    // The member data file: tag line, kind mark, body. Save: 1, or 0 when
    // the prestress flag is set without a record or the body's prestress
    // block fails (the file is then left as it was) or the file cannot be
    // written. Load: 1 when the body was read whole with every number
    // finite; 0 when the file cannot be opened; -1 for another tag, a
    // result file, a body that fails or a number that is not finite
    // (m_strLoadFault says which). A failed load leaves the object as it was.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The body at the file's position. Save: 1, or 0 when the prestress
    // flag is set and no record is attached (flag 0 is then written and
    // the body still reads back) or the record's writer fails. Load: 1, or
    // 0 when the file ends early, the pair count is outside 0 to 10, the
    // prestress flag is set with no record attached or the record could not
    // be read; the object and its record are then unchanged.
    int SaveData(calcframe::TextFile* f);
    int LoadData(calcframe::TextFile* f);

    // Grades and properties: the first user-defined record of the group
    // when its switch is on, else the code grade and the library's lookup
    // (whose status is returned).
    int Get_ZJGrade() const;
    int Get_GJGrade() const;
    int Get_CGrade() const;
    int Get_ZJProp(Rein_Prop& prop) const;
    int Get_GJProp(Rein_Prop& prop) const;
    void SetCustomRC(CCustomJMData custom);

    // Plasticity coefficient γ of the section modulus: the shape's γm times
    // the depth factor 0.7 + 120 / h (h at most 1600 mm, factor at most 1.1).
    double GetGammam() const;

    float asXia = 35;   // bar centroid to the bottom edge, mm
    float asShang = 35;
    float asZuo = 35;
    float asYou = 35;
    int bHavePeiJin = 1;   // the last bar selection succeeded; not stored
    int bJianJS = 1;       // shear capacity
    int bZhengJMJS = 1;    // normal-section capacity
    int bLieFeng = 0;      // crack width
    int bSideGouZao = 1;   // the cross faces carry construction bars
    float fAxisYPos = 200;  // sketch: Y axis from the left edge, mm; not stored
    float fAxisXPos = 200;  // sketch: X axis from the bottom edge, mm; not stored
    std::string szAxisX = " ";  // at most kAxisLabelBytes; not stored
    std::string szAxisY = " ";
    int nAxisLock = 1;     // 1: the axis positions follow the section; not stored
    int nBanBen = 2002;
    int nGouJianType = 0;  // 0 precast pile, 1 cast-in-place pile
    int nJMType = 0;       // 0 rectangle, 1 circle, 2 ring, 3 square with a hole, 4 I-section
    int nKangZhenDengJi = 0;
    int nReserved1 = 0;
    int nReserved2 = 1;
    int bDuiChengPJ = 1;
    float fL0 = 3.0f;      // calculation length, m
    int bFullMinPJ = 0;
    float fCover = 25;
    int nGJZhiShu = 2;     // stirrup legs
    int bYYL = 0;
    CColuYYLData* pYYLData = nullptr;  // attached by the owner, not owned
    int nJiSuanType = 0;   // 0 design, 1 check, 2 both; not stored
    int nZJGrade = 3;
    int nGJGrade = 1;
    int nCGrade = 25;
    CCustomJMData CustomRC;
    int bKangZhen = 0;
    int nReserved3 = 0;
    float fN = 2000;
    float fM1 = 1000;      // over the depth h
    float fM2 = 0;         // over the width b
    float fV1 = 500;       // along b; the shear of a circle
    float fV2 = 0;         // along h
    int nNeiLiNum = 0;
    CZhuNeiLi NeiLi1[kMaxNeiLi];
    CZhuNeiLi NeiLi2[kMaxNeiLi];
    float fB = 1500;
    float fH = 1500;
    // I-section flanges and haunches; not stored, set with the shape.
    float fBfT = 0;
    float fHfT = 0;
    float fHhT = 0;
    float fBfB = 0;
    float fHfB = 0;
    float fHhB = 0;
    float fD = 1000;       // circle or ring diameter; the hole of shape 3
    float fd = 600;        // inner diameter of a ring
    float fEa = 0;
    float fJianKuaBi = 2.0f;
    int nZJDiaMin = 12;
    int nZJDia1 = 14;
    int nZJDia2 = 32;
    int nGJDiaMin = 8;
    int nGJDia = 10;
    int nGJDiaMax = 10;
    int nGJJianJuMin = 50;
    int nGJJianJu = 10000;
    int nGJJianJuMax = 300;
    float fAsFactor = 1.0f;  // 1.0 after every load
    int nPJFangXiang = 1;    // 1 top and bottom faces designed, 0 left and right
    float fVTol = 0.001f;    // not stored
    float fRouMin = 1.0f;    // %
    float fSGGYXS = 1.0f;
    float fKangZhenXS = 1.0f;
    float fNq = 1000;
    float fMq2 = 1000;
    float fMq = 1000;
    float fWLim = 0.2f;
    float fAlfa1 = 1.0f;
    float fAlfa2 = 1.0f;
    float fAlfa3 = 1.5f;
    int bLieFengPJ = 1;
    int nXiaoPianYa = 0;
};
