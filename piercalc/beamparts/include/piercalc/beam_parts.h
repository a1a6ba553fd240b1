#pragma once
// The parts of a beam calculation: its spans, the slab panels bearing on
// it, the supports at the span ends (a pile cap with its piles, or a
// berthing member) and those piles with their section segments; and the
// calculation data of a berthing member. Each part extends its model class
// with the values of the calculation, copies itself from the model object
// and writes and reads its lines of the beam record.

#include <vector>

#include <calcframe/text_file.h>
#include <piermodel/pdqw_ban.h>
#include <piermodel/pdqw_kcgj.h>
#include <piermodel/pdqw_liang.h>
#include <piermodel/pdqw_material.h>
#include <piermodel/pdqw_zhuang.h>
#include <piermodel/pdqw_zhuangmao.h>

#include "piercalc/gz_js_base_gj.h"
#include "piercalc/js_base_zhuang.h"
#include "piercalc_export.h"

// One span of the beam.
class PIERCALC_EXPORT CGzJs_LiangKua : public CPDQWLiang {
public:
    CGzJs_LiangKua() = default;
    CGzJs_LiangKua(const CGzJs_LiangKua&) = default;
    CGzJs_LiangKua& operator=(const CGzJs_LiangKua&) = default;
    ~CGzJs_LiangKua() override;

    // The section, shape, method, bearings, pads, OFF and DJS, then the
    // axes, supports, end points and support elevations; not WZ.
    void CopyInfo(CPDQWLiang* beam);
    // The model beam's record, then the span line. Load: 1, or 0 (the span
    // unchanged) for a null file or a record that ends early or is not
    // finite.
    int SaveKuaData(calcframe::TextFile* f) const;
    int LoadKuaData(calcframe::TextFile* f);

    float m_fLenYZ = 4.0f;       // m, precast beam of the span
    float m_fZXJJ = 5.0f;        // m, between the support axes
    int m_nP1 = 50, m_nP2 = 50;  // copied only
    float m_fHXJ_BDH = 1.0f;     // mm, cast-in-place layer in the half-composite section
    // 0 precast alone, 1 half-composite, 2 fully composite: m², m⁴, m.
    double m_dA[3] = {1.0, 1.0, 1.0};
    double m_dI[3] = {1.0, 1.0, 1.0};
    double m_dY[3] = {0.5, 0.5, 0.5};
    int m_bHaveLiang = 1;
};

// One slab panel bearing on the beam.
class PIERCALC_EXPORT CGzJs_Grid_of_Liang : public CPDQWBan {
public:
    CGzJs_Grid_of_Liang() = default;
    CGzJs_Grid_of_Liang(const CGzJs_Grid_of_Liang&) = default;
    CGzJs_Grid_of_Liang& operator=(const CGzJs_Grid_of_Liang&) = default;
    ~CGzJs_Grid_of_Liang() override;

    // The slab's values (not its end points or SLABTYPE); MB 0; the hole
    // ratio of a hollow-core slab, else 0.
    void CopyBanInfo(CPDQWBan* slab);
    // By panel number (1e-5), then by the second key.
    int operator<(const CGzJs_Grid_of_Liang& other) const;
    // The panel record; load 1, or 0 (unchanged) for a null file or a
    // record that ends early or is not finite.
    int SaveGridData(calcframe::TextFile* f) const;
    int LoadGridData(calcframe::TextFile* f);

    int m_nKind = 0;  // 0 区格板, 1 外伸板, 2 区间板, 3 渡板
    int m_nOrder2 = 0;
    int m_bHaveBan = 1;
    float m_fW = 0.0f;  // stored only
    int m_nGridNo = 0;
    double m_dHoleRatio = 0.0;
};

// One section segment of a pile, from the top.
class PIERCALC_EXPORT JieMian {
public:
    // One line; load 1, or 0 for a null file or a line that is missing or
    // not finite (unchanged).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    double m_dE = 32450.0;  // MPa
    double m_dI = 1.0;      // m⁴
    double m_dA = 1.0;      // m²
    double m_dValue4 = 0.2;
    double m_dValue5 = 1.0;
    double m_dLen = 20.0;   // m
};

// One pile under a support.
class PIERCALC_EXPORT CGzJs_Pile_of_Liang {
public:
    static constexpr int kMaxSections = 100;

    CGzJs_Pile_of_Liang();

    // Offset, rake angle (direction 0: model x, 1: y) and the first
    // section from the model pile; 0 without one.
    int Get_PdQwZhuangCS(int direction);
    // The core-fill weight within the pile length (kN); 0 for a solid
    // section.
    float Get_Pile_GuanXin();
    int ZhuangJsData_to_Liang_PaiJia();
    int ZhuangJsData_to_Liang_LXL();
    int ZhuangJsData_to_Liang();
    int ZhuangModalData_to_Liang();
    // The pile record. Load (readRequest 1 keeps the link value): 1, or 0
    // for a null file or a record that ends early, holds a section count
    // beyond 0…100 or a number not finite (unchanged, noted).
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f, int readRequest);

    CPDQWZhuang* m_pZhuang = nullptr;  // the model pile, not owned
    CJsBase_Zhuang m_JsData;
    int m_nLink = -1;
    float m_fLen = 15.0f;     // m
    int m_nTopRestraint = 0;  // 0 刚接, 1 铰接
    float m_fOffset = 0.0f;   // m
    float m_fQ = 0.0f;        // stored only
    CPDQWMat_Zhuang m_Mat;
    int m_nJMNum = 1;
    std::vector<JieMian> m_JM;
    double m_dK = 0.0;        // MN/m, axial
    double m_dKy = 0.0;       // MN/m, vertical
    float m_fAngle = 0.0f;    // degrees in the beam's plane
    float m_fWeight = 200.0f; // kN
    float m_fWeightGX = 0.0f; // kN
    float m_fR = 15.0f;       // stored only
    int m_nS = 0;
    std::vector<int> m_U;     // not stored
    std::vector<double> m_T;  // not stored

private:
    // Section, self weight and core fill of the first segment.
    void SectionToLiang();
};

// One support at a span end: a pile cap with its piles, or a berthing
// member.
class PIERCALC_EXPORT CGzJs_ZM_of_Liang : public CPDQWZhuangMao {
public:
    static constexpr int kRecordVersion = 1;
    static constexpr int kMaxPiles = 1000;

    CGzJs_ZM_of_Liang();
    CGzJs_ZM_of_Liang(const CGzJs_ZM_of_Liang&) = default;
    CGzJs_ZM_of_Liang& operator=(const CGzJs_ZM_of_Liang&) = default;
    ~CGzJs_ZM_of_Liang() override;

    void CopyZMInfo(CPDQWZhuangMao* cap);
    void CopyInfo_KCtoZM(CPDQWKCGJ* member);
    void JsChiCun_KCtoZM();
    double GetVolume() const;
    int Have2ChaZhuang() const;
    // The vertical stiffness of the support (MN/m), also kept in Ky. Two
    // piles raking to opposite sides (a fork) combine as a truss node.
    float Js_Ky();
    // The support record with its piles. Load (readRequest 1 keeps the
    // link values): 1, or 0 for a null file or a record that ends early,
    // holds a pile count beyond 0…1000 or a number not finite (unchanged,
    // noted).
    int SaveJsZMData(calcframe::TextFile* f) const;
    int LoadJsZMData(calcframe::TextFile* f, int readRequest);

    int m_nLinkA = -1;
    int m_nLinkB = -1;
    float m_fC = 0.0f;
    int m_nF = 0;
    float m_fHLWidth = 2.0f;  // m, the cross beam carrying a longitudinal beam
    float m_fZZWidth = 2.0f;  // m, elastic support
    double m_dKy = 0.0;       // MN/m
    double m_dD1 = 0.0;
    double m_dD2 = 0.0, m_dD3 = 0.0;  // copied only
    double m_dD4 = 0.0;
    int m_nPileNum = 1;
    std::vector<CGzJs_Pile_of_Liang> m_Piles;
    float m_fKCWidth = 1.0f;  // m, berthing width
    float m_fLeftEar = 0.0f;  // m
    float m_fRightEar = 0.0f; // m
};

// The calculation data of a berthing member: the member base alone.
class PIERCALC_EXPORT CJsBase_KaoChuan : public CGzJsBase_GJ {
public:
    CJsBase_KaoChuan() = default;
    CJsBase_KaoChuan(const CJsBase_KaoChuan&) = default;
    CJsBase_KaoChuan& operator=(const CJsBase_KaoChuan&) = default;
    ~CJsBase_KaoChuan() override;

    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;
    // The "##CGzJsBase_GJ" record: the base's result (0 for a refused
    // record, the data unchanged).
    int LoadData(calcframe::TextFile* f) override;
    int SaveData(calcframe::TextFile* f) override;
};
