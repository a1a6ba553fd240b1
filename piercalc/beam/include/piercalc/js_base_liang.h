#pragma once
// The input of one beam calculation of a high-pile wharf: a transverse
// beam over pile caps, a bent, a longitudinal beam or a crane rail beam,
// with its spans, the slab panels bearing on it, the supports at the span
// ends and the options the design program's beam calculation reads.

#include <vector>

#include <calcframe/text_file.h>
#include <piermodel/pdqw_material.h>

#include "piercalc/beam_parts.h"
#include "piercalc/gz_js_base_gj.h"
#include "piercalc_export.h"

class PIERCALC_EXPORT CJsBase_Liang : public CGzJsBase_GJ {
public:
    static constexpr int kRecordVersion = 3;
    static constexpr int kMaxSpans = 30;
    static constexpr int kMaxSupports = 1000;

    CJsBase_Liang();
    CJsBase_Liang(const CJsBase_Liang&) = default;
    CJsBase_Liang& operator=(const CJsBase_Liang&) = default;
    ~CJsBase_Liang() override;

    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The beam record after the base record: 1, or 0 for a null file. Load
    // takes the record only whole and sound (0 and the data unchanged for
    // a record that ends early, holds a number not finite, or counts spans
    // beyond 1…30 or supports beyond 1000 or the lines left; noted).
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;
    // The host fills the beam from its model itself.
    int Pdqw_to_JsData(CPDQWGongCheng* project, CPDQWFangAn* scheme, int i, int j, int k) override;

    virtual int ResetData_All();
    // The moving loads are the host's.
    virtual int ResetData_YDHezai();
    // Every support stands on its piles.
    virtual int IsHaveZhiZhuang(CGzJs_ZM_of_Liang* support);

    int IsPaiJia() const { return m_nKind == 3; }
    int IsGuiDaoLiang() const { return m_nKind == 2; }
    int IsZongLiang() const { return m_nKind == 1; }
    int IsHengXiangLiang() const { return m_nKind == 0 || m_nKind == 3; }
    int IsQianBianLiang() const { return m_nKind == 1 && m_bFrontEdge; }
    int IsHouBianLiang() const { return m_nKind == 1 && m_bRearEdge; }
    int IsHouBL_As_QianBL() const { return m_nKind == 1 && m_bFrontEdge && m_bRearEdge; }

    // 1 half-composite section, 2 none, 0 not applicable: only for a
    // cast-in-place transverse beam over lower cross beams.
    int GetType_BanDieHe() const;
    // A berthing member on the left (side < 0) or right side.
    int HaveKaoChuan(int side) const;
    void SetKaoChuanState();

    // Spans and supports to the span count, sections, precast lengths.
    int ResetData_Liang();
    // Structure codes and the spans' section properties (m², m⁴, m).
    int ResetData_JieGou();
    // The precast length of every span.
    int Get_KuaLen_YZ();

    int m_nKind = 3;             // 0 横梁, 1 纵梁, 2 轨道梁, 3 排架
    int m_bPileToNeutralAxis = 1;
    int m_bPileAtCapCentre = 0;
    int m_nSpareA = 0;           // not stored
    int m_bCoreFillWeight = 0;
    float m_fF1 = 1.0f, m_fF2 = 1.0f, m_fF3 = 1.0f, m_fF4 = 1.0f;
    float m_fG1 = 0.0f, m_fG2 = 0.0f;
    int m_bLowerCrossBeam = 0;   // 下横梁
    int m_nConstruction = 0;     // 0 预制叠合, 1 现浇叠合
    int m_bFrontEdge = 0;        // 前边梁
    int m_bRearEdge = 0;
    int m_nLeftEnd = 0;          // 0 悬臂, 1 外伸简支, 2 铰接, 3 固定
    int m_nRightEnd = 0;
    int m_bLeftBerthing = 0;
    int m_bRightBerthing = 0;
    int m_nL1 = 0, m_nR1 = 0, m_nL2 = 0, m_nR2 = 0;
    int m_nH = 0;
    int m_nJ1 = 0, m_nJ2 = 0, m_nJ3 = 1;
    int m_nPileBottom = 0;       // 0 刚接, 1 铰接
    int m_nJ5 = 0;
    int m_nModel = 1;            // 0 简支梁, 1 连续梁
    int m_nSupportType = 0;      // 0 刚性, 1 弹性(集中), 2 弹性(分布)
    float m_fSpringSpacing = 0.4f;  // m
    int m_nSpanNum = 5;
    std::vector<CGzJs_LiangKua> m_Spans;
    int m_nBanConstruction = 0;  // 0 叠合, 1 现浇
    CPDQWMat_Ban m_MatBan;
    int m_bUpperBan = 1, m_bLowerBan = 1;
    int m_bUpperCantilever = 1, m_bLowerCantilever = 1;
    int m_bStartCantilever = 1, m_bFarCantilever = 1;
    float m_fUpperSpan = 4.5f, m_fLowerSpan = 4.5f;  // m
    int m_nOrder = 0;
    int m_nGridNum = 10;
    std::vector<CGzJs_Grid_of_Liang> m_Grids;  // even: upper side, odd: lower side
    float m_fSurfaceThickness = 50.0f;  // mm
    float m_fSurfaceWeight = 24.0f;     // kN/m³
    int m_bVariablePiles = 0;
    CPDQWMaterial m_MatCap;
    int m_nZMNum = 6;
    std::vector<CGzJs_ZM_of_Liang> m_ZMs;  // entry i at the left end of span i
    int m_nK1 = 0, m_nK2 = 0, m_nK3 = 0, m_nK4 = 0;
    int m_nK5 = 0, m_nK6 = 0;
    float m_fM1 = 0.5f, m_fM2 = 0.5f, m_fM3 = 5.0f;
    int m_nM4 = 1;
    float m_fM5 = 0.05f;
    int m_nM6 = 1, m_nM7 = 0;
    int m_nStructCode1 = 0, m_nStructCode2 = 0, m_nStructCode3 = 0;

private:
    // Cap width of a support for the precast lengths.
    double CapWidth(const CGzJs_ZM_of_Liang& support) const;
};
