#pragma once
// CZhuJMResult: everything one column section design produces: the result
// variables of the rules, the required areas per face and the stirrup
// areas, the statuses, the current bar selection with a list of further
// selections, the section record and the prestress quantities. Areas in
// mm² (stirrups mm²/m), stresses in N/mm², widths in mm.
//
// The result file opens with the tag line "ZhuJM20" and the kind mark
// "##ZhuJM20:result"; the member data file shares the tag with its own
// mark, and each path loader refuses the other kind. Lines: 1 four spares
// and the version; 2 the statuses and the mark mode; 3 the face areas; 4
// Avx, Avy and two spares; 5 AsAll, Av; 6 the selection count, a reserved
// value, W_max, σsk; the stored selections; the current selection; vsWan;
// vsJian; 11 (version 1 and later) the crack direction, σpc, σck, σcq and
// the raised flag.
//
// Named places of the section record (the accessors below):
//   W_max            SecRes.m_dFirst[3]
//   σsk              SecRes.m_dFirst[2]
//   σck, σcq         SecRes.m_dMaterial[3], [4]
//   section adequate SecRes.m_bState[0]
//   width within     SecRes.m_bState[2]
//   Ate, ρte         dCrackAte, dCrackRhoTe (the record has no slot)
//   σpc              dSigmaPc
//   raised flag      bKangLieRaised
//   over-reinforced  bChaoJin

#include <list>
#include <string>

#include <calcframe/js_result_base.h>
#include <calcframe/var_store.h>
#include <sectiondesign/section_result.h>
#include <sectiondesign/zhuxuanjin.h>

#include "sectiondesign_export.h"

class CPenSGT;

class SECTIONDESIGN_EXPORT CZhuJMResult : public CJsResultBase {
public:
    CZhuJMResult() = default;
    CZhuJMResult(const CZhuJMResult& other) : CJsResultBase(other) { *this = other; }
    ~CZhuJMResult() override = default;
    // Copies the calculated members; the drawing constants, the mark mode,
    // the before-selection values, the prestress state, the message and
    // the constructional flags stay. 1.
    int operator=(const CZhuJMResult& other);

    // 1 when there are stored selections and the current one differs from
    // the first (which compares the texts only).
    int bModified() override;
    // Binds the result, its first stored selections and the current one.
    int AttachData(CZhuJMData* data);

    // Path forms: 0 when the file cannot be read or written, has another
    // tag, is a member data file or ends before its records; a failed load
    // leaves the result as it was.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The lines and records at the file's position. Load: 1, or 0 (the
    // result unchanged) for a null file or one that ends early. Save
    // writes the selections actually held.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // ---- the reinforcement sketch (its bodies live with the documents) ----
    // Texts of a section part: top (or the ring of bars), bottom, left,
    // right, stirrups, second stirrups.
    static constexpr int kSketchTexts = 6;
    using SketchTexts = std::string[kSketchTexts];
    // The selected bars (when the selection succeeded), then the required
    // areas above them; 1.
    int Draw_JianTu_PJ(CPenSGT* pen);
    // The size sketch below and the design-force sketch above, with their
    // titles; shapes 0 to 3, others draw nothing; 1.
    int Draw_JianTu_SY(CPenSGT* pen);
    // The design forces on the outline (1000 units deep) at (x, y): the
    // rectangle and holed square, or the circle form (every other shape);
    // the pen's symbol state is restored, its line width is not. 1.
    int Draw_JianTu_JB(float x, float y, CPenSGT* pen, float scale);
    int Draw_JianTu_JB_JX(float x, float y, CPenSGT* pen, float scale);
    int Draw_JianTu_JB_YX(float x, float y, CPenSGT* pen, float scale);
    int Draw_JianTu_JB_GZX(float x, float y, CPenSGT* pen, float scale);
    // Gross area of shapes 0 to 3; other shapes leave it; 1.
    int JS_PJArea(float& area) const;
    // The larger diameter of a bar text (unchanged when empty); 1.
    int Get_DJiao(int& diameter, const std::string& notation) const;
    // The section parts: (X, Y) the bottom centre (rectangle, I) or the
    // centre (circle). The circle draws its selected bars or the
    // computed-area dot as `selectedBars` says: 0 for more than 1000 bars.
    int Draw_JianTu_PJ_JieMian_JX(float X, float Y, const SketchTexts& texts, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_YX(float X, float Y, const SketchTexts& texts, bool selectedBars, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_GZX(float X, float Y, const SketchTexts& texts, CPenSGT* pen);

    // ---- the section drawings (their bodies live in columndraw) ----
    // The section at its true size with stirrups, bars, labels, dimensions
    // and axis lines; (x, y) is the crossing of the two grid axes. Mode 2
    // passes -10000 for every mark; an axis label "0" draws an empty
    // bubble; labels and marks are back on return. 0 when the selection
    // lacks rows or bar positions the drawing needs (nothing drawn), else
    // 1; the ring and the holed square are not drawn.
    int Draw_JieMian(float x, float y, CPenSGT* pen, float scale);
    // Outline and stirrups of a rectangle, (x, y) the middle of its bottom
    // edge; the polygon stirrups of G_TbEnv when no leg count is 2. 1.
    int Draw_JieMian_JX(float x, float y, CPenSGT* pen, float scale);
    // Outline, flange stirrups, web stirrups and web ties of an I section,
    // (x, y) the middle of the bottom flange's lower edge. 1.
    int Draw_JieMian_GZX(float x, float y, CPenSGT* pen, float scale);
    // The whole circular section about its centre (x, y): outline,
    // stirrup, the ring of bars with their labels, dimensions and axes.
    // 0 (nothing drawn) for more than 1000 bars; without bars only the
    // outline and the stirrup. 1.
    int Draw_JieMian_YX(float x, float y, CPenSGT* pen, float scale);
    // Outline with overall dimensions for a section whose reinforcement
    // cannot be drawn; the message is not shown. 1.
    int Draw_JieMian_Error(float x, float y, CPenSGT* pen, float scale, const std::string& message);
    // The bar symbols of a rectangle or I section about (X, Y), the bottom
    // centre, from the rows' bar lists; 1.
    int Draw_GangJin(float X, float Y, CPenSGT* pen, float scale);
    // Dimensions, axis lines, the row labels and the stirrup and flange
    // labels of a rectangle or I section about (X, Y); 1.
    int Draw_GangJin_BiaoZhu(float X, float Y, CPenSGT* pen, float scale);
    // Labels of one row of `face`: _1_1 top and bottom rows, _2_2 side
    // rows, _2 a side row numbered from `counter`. 0 (nothing drawn) when
    // the face's first row holds no bars, else 1.
    int Draw_GangJin_BiaoZhu_1_1(float X, float Y, CPenSGT* pen, float scale, int& counter, float offsetA,
                                 float offsetB, CZongJinOneEdge face, int row, float rowPosition,
                                 int& leftLabelDrawn, int laterRow);
    int Draw_GangJin_BiaoZhu_2_2(float X, float Y, CPenSGT* pen, float scale, int& counter, float offsetA,
                                 float offsetB, CZongJinOneEdge face, int row, float rowPosition,
                                 int& leftLabelDrawn, int laterRow);
    int Draw_GangJin_BiaoZhu_2(float X, float Y, CPenSGT* pen, float scale, int& counter, float offsetA,
                               float offsetB, CZongJinOneEdge face, int row, float rowPosition, int& leftLabelDrawn,
                               int laterRow);

    // Fills the bar lists of every row of the four faces (the result file
    // does not keep them): the q1 + q2 bars of a row's two kinds evenly
    // spaced between the outer bar centres, c + d/2 in from the section
    // edges (x from the centre for top and bottom rows, the flange widths
    // for an I section; y from mid-depth for side rows). The first kind
    // takes both ends; the second kind takes the positions
    // floor((j + 1)·(n − 1)/(q2 + 1)) for j below q2/2, their mirrors
    // n − 1 − that, and the middle position when q2 is odd; with fewer
    // than two first-kind bars those take the middle. Second kinds of the
    // first kind's diameter carry SetVirtualD's stand-by. Rows past the
    // face's row count are cleared; the bar count of a row is set. The
    // number of positions filled.
    int FillBarPositions();

    double& Wmax() { return SecRes.m_dFirst[3]; }
    double& SigmaSk() { return SecRes.m_dFirst[2]; }
    double& SigmaCk() { return SecRes.m_dMaterial[3]; }
    double& SigmaCq() { return SecRes.m_dMaterial[4]; }
    int& SectionOk() { return SecRes.m_bState[0]; }
    int& WidthOk() { return SecRes.m_bState[2]; }
    double& Ate() { return dCrackAte; }
    double& RhoTe() { return dCrackRhoTe; }
    double& SigmaPc() { return dSigmaPc; }
    int& KangLieRaised() { return bKangLieRaised; }
    int& ChaoJin() { return bChaoJin; }

    float fDrawBarD = 20;
    float fDrawGJD = 10;
    float fDrawCover = 10;
    float fDrawRowPitch = 50;
    float fDrawSpare = 20;
    CZhuJMData* pData = nullptr;  // not owned
    int nBianHaoMode = 0;         // 2: the section drawings show no marks
    CVarStore vsWan;
    CVarStore vsJian;
    float fSpare[4] = {0, 0, 0, 0};
    double AsReqShang = 0;
    double AsReqXia = 0;
    double AsReqZuo = 0;
    double AsReqYou = 0;
    double Avx = 0;
    double Avy = 0;
    double dSpare[2] = {0, 0};
    double AsAll = 0;
    double Av = 0;
    int nXuanJinNum = 0;  // always the size of XuanJinList
    int nReserved2 = 0;
    std::list<CZhuXuanJinRes> XuanJinList;
    CZhuXuanJinRes XuanJin;
    int nLieFengDir = 1;  // 1 top and bottom faces, 0 left and right
    int nJSStatus = 1;
    int nXJStatus = 1;
    CColuSectionResult SecRes;
    // Section quantities the record has no place for; copied with it.
    double dCrackAte = 0;
    double dCrackRhoTe = 0;
    double dSigmaPc = 0;
    int bKangLieRaised = 0;
    int bChaoJin = 0;
    double AsPre[4] = {0, 0, 0, 0};  // top, bottom, left, right before selection
    double AsAllPre = 0;
    double ApFace[4] = {0, 0, 0, 0};
    double ApAllow = 0;
    double ApKangLie = 0;
    int nYYLState = 0;
    std::string strKangLieMsg;
    double dTendonD = -1;
    double dYYLHandOver = 0;
    int bGouZaoShang = 1;
    int bGouZaoXia = 1;
    int bGouZaoZuo = 1;
    int bGouZaoYou = 1;
    int bGouZaoGJX = 1;
    int bGouZaoGJY = 1;
};
