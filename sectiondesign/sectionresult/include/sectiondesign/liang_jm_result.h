#pragma once
// Everything the beam and slab section design produces for one member:
// required areas, bar centroid distances, crack stresses, the named result
// variables of the calculation document, the bar selection with its saved
// alternatives, the per-stage section records and up to four anticrack
// points. Areas in mm² (stirrups mm²/m), lengths in mm, stresses in N/mm².
//
// The result file opens with the tag line "LiangJM20" and the kind mark
// "##LiangJM20:result" (a comment every reader skips); the member data file
// shares the tag and carries its own mark, and each path loader refuses the
// other kind. The open-file forms read and write the records alone.
//
// Records: R1 required areas and the format flag (its third value is
// written 0 and dropped); R2 centroid distances, statuses and settings; R3
// the component areas (1, 2, 8, 3-7); R4 the selection count, the two
// counters, the capacities and five values of the section record; R5 the
// saved selections and the current one; R6 stores 1, the section record's
// second store, stores 3, 4; R7 three integers; then, when the format flag
// is positive, R8 centroid distances and required areas 2-4, R9 tendon
// areas, R10 per stage two stores and five values, R11 the crack stresses.
// The five values of R4 are, of the section record, first group [2] and
// [3], material group [3] and [4], and σpc at the upper edge after the
// first losses; those of R10 the stage's case integer and the first four.

#include <string>
#include <vector>

#include <calcframe/js_result_base.h>
#include <drawpens/pen_sgt.h>
#include <calcframe/var_store.h>
#include <sectiondesign/anticrack_res.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_xuan_jin_res.h>
#include <sectiondesign/section_result.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CLiangJMResult : public CJsResultBase {
public:
    CLiangJMResult() = default;
    CLiangJMResult(const CLiangJMResult&) = default;
    ~CLiangJMResult() override = default;
    // Copies the calculated members (not the anticrack records, the
    // prestressed-edge selector, the working values and the two texts).
    int operator=(const CLiangJMResult& other);

    // 1 when the current selection differs from the first saved one.
    int bModified() override;
    // Path forms: 0 when the file cannot be read or written, has another
    // tag, is a member data file or ends before its records; a failed load
    // leaves the result as it was.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The records at the file's position. Load: 0 for a null file or a file
    // that ends before the records its counts call for, the result
    // unchanged.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Binds the result and every selection to the section data.
    int AttachData(CLiangJMData* data);
    // Gross section area of the attached data (0 without).
    int JS_As(float& area) const;

    // Sketches of the attached data (nothing without data or height; 1).
    // The design forces at (x, y) with size factor c.
    int Draw_JianTu_JB(float x, float y, CPenSGT* pen, float c);
    // The forces above the dimensioned section, both titled.
    int Draw_JianTu_SY(CPenSGT* pen);
    // The selected bars (when the selection status is 1) and the computed
    // areas; yylEdges −1 none, 0 top, 1 bottom, 2 both prestressed.
    int Draw_JianTu_PJ(CPenSGT* pen, int yylEdges);

    static constexpr int kLabels = 7;

    static constexpr int kStages = 3;
    static constexpr int kAntiCrackPoints = 4;

    // 1 stirrups per metre (shear plus twice the single-leg torsion
    // stirrups); 2, 4 half the top and bottom flanges' torsion longitudinal
    // areas; 3, 5 their single-leg torsion stirrups per metre; 6 the side
    // bars of both sides.
    float m_fAs[6] = {0, 0, 0, 0, 0, 0};
    float m_fSelect[4] = {20.0f, 10.0f, 10.0f, 50.0f};
    float m_fSetReal = 100.0f;
    int m_nSetInt = 3;
    CLiangJMData* m_pData = nullptr;  // not owned
    int m_nFlag = 0;
    std::string m_strText[2];
    int m_nValue = 0;
    // [0] flexural sufficiency flags, [1] stirrup and side-bar flags, [4]
    // summary flags of composite members.
    CVarStore m_Vars[6];
    // Areas of the code rules: bottom, top, stirrups per metre, bottom
    // flange, web and top flange torsion longitudinal areas, single-leg
    // torsion stirrups, top area of some member types.
    float m_fCompAs[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double m_dCalcAs[4] = {0, 0, 0, 0};  // bottom calculated, minimum; top calculated, minimum
    double m_dCalcAsv[2] = {0, 0};       // stirrups calculated, minimum
    int m_nSelectNum = 0;                // saved selections
    int m_nCounter[2] = {0, 0};
    std::vector<CLiangXuanJinRes> m_SavedXuanJin;
    CLiangXuanJinRes m_XuanJin;
    float m_fCapacity[3] = {0, 0, 0};  // Mu (kN·m), Vu and a third value
    int m_nCalcStatus = 1;
    int m_nSelectStatus = 1;  // 1: bars were selected
    int m_nValue14[2] = {14, 14};
    int m_nValueOne = 1;
    double m_das[4] = {0, 0, 0, 0};     // bottom, top, cast-in-place top, cross beam
    double m_dAsNeed[4] = {0, 0, 0, 0};  // required, the same places
    int m_nYYLEdges = 0;                 // −1 none, 0 top, 1 bottom, 2 both
    double m_dApNeed[2] = {0, 0};        // bottom, top
    double m_dAp[2] = {0, 0};            // bottom, top
    double m_dTable[2][2][2] = {};
    CBeamSectionResult m_StageRes[kStages];
    CBeamSectionResult m_SectionRes;
    double m_dWork[21] = {};
    double m_dCrackSigma[5] = {0, 0, 0, 0, 0};
    int m_nKangLieNum = 0;
    CMTXJMKangLieRes m_KangLie[kAntiCrackPoints];

private:
    // Takes the members a load reads from a scratch copy of this result.
    void TakeStored(const CLiangJMResult& from);

    // One section with its reinforcement and the seven labels (top bars,
    // bottom bars, stirrups, side bars, top-flange bars, bottom-flange
    // bars, cast-in-place top bars).
    using Labels = std::string[kLabels];
    int Draw_JianTu_PJ_JieMian_JX(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_JX_Beam(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_JX_DH(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_TX(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_DTX(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_GZX(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_LX(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_DLX(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_HLX1(float x0, float y0, const Labels& labels, CPenSGT* pen);
    int Draw_JianTu_PJ_JieMian_HLX2(float x0, float y0, const Labels& labels, CPenSGT* pen);
    // The section of the data's kind and shape; 0 when there is none.
    int DrawSectionWithBars(float x0, float y0, const Labels& labels, CPenSGT* pen);
};
