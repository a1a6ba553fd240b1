#pragma once
// CLiangJMData: the complete input of one flexural member section (纯弯构件):
// member kind and shape, dimensions, design forces by stage, grades, bar
// ranges, crack settings, bent-up bars, user-defined grades and the attached
// prestress input. Dimensions in mm, forces in kN and kN·m, stresses in
// N/mm².
//
// Codes. Member kind: 0 梁, 1 叠合梁, 2 板, 3 叠合板, 4 桩帽 (1 and 3 are the
// composite kinds). Shape: 0 矩形, 1 工字形, 2 T形, 3 倒T形, 4 花篮形1,
// 5 花篮形2, 6 L (flange at the bottom), 7 inverted L (flange on top).
// Concrete parts: 0 precast, 1 cast-in-place layer, 2 bottom cross beam.
// Bar groups: 0 bottom, 1 upper, 2 top of the cast-in-place layer, 3 top of
// the cross beam.
//
// Beam design reads some slots under other names: the stage spares are its
// stage torques T1G, T1Q, T2G, T2Q, and index 1 of the stage arrays and of
// the layer sizes, concrete part 2, bar group 3 and the cross-beam switch
// are its second cast-in-place layer.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <quaytables/quay_tables_base.h>
#include <sectiondesign/asb_steel.h>
#include <sectiondesign/custom_jm_data.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign_export.h"

class CBase_SGT;
class CPenSGT;

// Copies n doubles; nothing when n ≤ 0 or either pointer is null.
SECTIONDESIGN_EXPORT void CopyDoubleAry(int n, const double* source, double* destination);

class SECTIONDESIGN_EXPORT CLiangJMData : public CQuayTablesBase {
public:
    // Bytes the vertical distributed bar notation holds (GBK).
    static constexpr std::size_t kAsvBytes = 51;
    static constexpr int kFileVersion = 6;

    CLiangJMData();
    // Member-wise: copies share the prestress record.
    CLiangJMData(const CLiangJMData&) = default;
    CLiangJMData& operator=(const CLiangJMData&) = default;
    ~CLiangJMData() override;  // never touches the prestress record

    int bHaveCanShu() override { return 0; }

    // The member data file: tag line, kind mark, data part. Save: 1, or 0
    // when the data part fails (prestress switch without a record: the file
    // is left as it was) or the file cannot be written. Load: 1 when the
    // data part was read whole with every number finite; 0 when the file
    // cannot be opened; -1 for another tag, a result file, a data part that
    // fails or a number that is not finite (m_strLoadFault says which). On
    // any failure the object is left as it was.
    int LoadData(const std::string& path) override;
    int SaveData(const std::string& path) override;
    // The data part at the file's position. Save: 1, or 0 when the
    // prestress switch is on and no record is attached. Load: 1, or 0 when
    // the prestress block could not be read or the file ends early; the
    // position is then after the data part.
    int SaveData(calcframe::TextFile* f);
    int LoadData(calcframe::TextFile* f);

    void SetCustomRC(CCustomJMData custom) { m_CustomRC = std::move(custom); }

    // Grades and properties: the user-defined slot when its switch is on,
    // else the code grade and the library's lookup (whose result is
    // returned). Parts 0 to 2, groups 0 to 3; others give grade 0.
    int Get_CGrade(int part) const;
    int Get_ConProp(int part, Con_Prop& prop) const;
    int Get_ZJGrade(int group) const;
    int Get_ZJProp(int group, Rein_Prop& prop) const;
    int Get_GJGrade() const;
    int Get_GJProp(Rein_Prop& prop) const;

    // Plasticity coefficient γm times the size factor.
    float Get_rm() const;
    // 1 when the bottom fibre is in tension in the stage (composite kinds:
    // 0 service, 1 and 2 construction stages).
    int IsBotTen(int stage) const;
    // Gross concrete area, mm².
    double GetArea() const;

    bool IsComposite() const { return m_nKind == 1 || m_nKind == 3; }
    // The torsion switch as the torque makes it: an ordinary beam by T, a
    // composite beam by its stage torques, a slab none; a deep beam and a
    // ledger beam take no torque. Other kinds keep the switch.
    int TorsionByTorque() const;

    // The section sketch of the input page: the outline at the origin,
    // scaled 2 × 1000 / (h + hf'') for composite kinds, else 2 × 2000 / h,
    // inside the canvas's saved state. Nothing is drawn when that scale is
    // not finite; 1.
    int DrawJianTu(CBase_SGT* canvas) override;
    // The dimensioned outline at (x0, y0) and the scale, by member kind and
    // shape (dimension offsets 120 and 360 drawing units); 1.
    int Draw_JianTu_JH(float x0, float y0, CPenSGT* pen, float scale);
    // One member per shape; d and e are the dimension offsets.
    int Draw_JianTu_JH_JX(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_GZX(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_TX(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_DTX(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_HLX1(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_HLX2(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_LX(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_DLX(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_JX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_GZX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_TX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e);
    int Draw_JianTu_JH_DLX_DH(float x0, float y0, CPenSGT* pen, float scale, float d, float e);

    // A vertex of the section outline: x across from the outline's left
    // end, y upwards from the bottom.
    struct OutlinePoint {
        double x = 0;
        double y = 0;
    };

    int m_nWork[4] = {0, 0, 1, 0};  // working integers of the callers, not stored
    int m_bShear = 1;               // 斜截面抗剪计算
    int m_bCrack = 0;               // 裂缝宽度计算
    int m_bTorsion = 0;             // 抗扭计算
    int m_bFlexure = 1;             // 正截面抗弯计算
    int m_nKind = 0;                // member kind
    int m_nBeamType = 0;            // 0 普通梁, 1 深梁
    int m_nSlabType = 0;
    int m_nShape = 0;
    int m_nOptionA = 0;
    int m_nOptionB = 0;
    int m_nPJMode = 1;              // 配筋计算方式: 0 双筋, 1 单筋
    float m_fDeepWork = 1000;       // the deep-beam design's working value, not stored
    std::string m_strAsv = "D14@100";  // 竖向分布筋Asv, at most kAsvBytes
    int m_nGJLegs = 6;              // 箍筋肢数 (deep beams 水平筋肢数)
    float m_fZeta = 1.2f;           // 抗扭计算ζ值
    float m_fReserved1 = 3.0f;
    int m_nPosition = 1;            // deep beams 计算部位: 0 支座, 1 跨中
    float m_fWlim = 0.2f;           // 最大裂缝宽限值, mm
    float m_fReserved2 = 3.0f;
    CBeamYYLData* m_pYYLData = nullptr;  // attached by the owner, not owned
    int m_nGJGrade = 1;             // stirrup steel grade
    int m_nConGrade = 25;           // concrete grade of a non-composite member
    CCustomJMData m_CustomRC;
    int m_bSingleM = 1;             // only one design moment is given
    int m_nOptionC = 0;
    float m_fM = 1500;              // 弯矩设计值M, bottom in tension positive
    float m_fM1 = 0;                // 弯矩设计值M1 (composite: 预制截面M1值)
    float m_fV = 1000;              // 剪力设计值V
    float m_fT = 0;                 // 扭矩设计值T
    float m_fM1c = 0;               // 叠合截面M1'值
    float m_fMq = 42.86f;           // 弯矩准永久值Mq
    float m_fMk1 = 0;               // 弯矩标准值Mk1
    float m_fMq2 = 0;               // second crack moment
    int m_nOptionD = 0;
    float m_fb = 1000;              // web or section width
    float m_fh = 1500;              // section height
    float m_fbf2 = 1200;            // bf'': top block of the ledger forms
    float m_fhf2 = 300;             // hf''
    float m_fbf1 = 2000;            // bf': top flange
    float m_fhf1 = 300;             // hf'
    float m_fdh1 = 0;               // dh': top haunch
    float m_fbf = 1600;             // bottom flange
    float m_fhf = 300;
    float m_fdh = 0;                // bottom haunch
    float m_fSpan = 6.0f;           // 计算跨度, m
    int m_nGJD[3] = {8, 10, 10};    // stirrup diameter: smallest, current, largest
    int m_nGJS[3] = {150, 10000, 300};  // stirrup spacing: smallest, current, largest
    float m_fAsFactor = 1.0f;       // bar-selection factor, 1.0 after every load
    int m_nLoadForm = 0;            // 荷载形式: 0 均布荷载, 1 集中荷载
    float m_fLambda = 1.0f;         // 剪跨比值, or 荷载距离 (m)
    float m_fRhoMinC = 0.2f;        // minimum compression ratio, percent
    float m_fAlpha1 = 1.0f;         // 构件受力特征系数α1
    float m_fAlpha2 = 1.0f;         // 钢筋形状影响系数α2
    double m_dAlpha3 = 1.5;         // 荷载影响系数α3
    double m_dAlpha3C = 1.0;        // 荷载影响系数α3(施工)
    int m_bAsb = 0;                 // bent-up bars present
    CAsbSteel m_Asb;
    int m_bYYL = 0;                 // prestress present
    int m_bCrossBeam = 0;           // composite: bottom cross beam present
    int m_bCrackBack = 1;           // 裂缝反算配筋
    double m_dAs[4] = {60, 60, 60, 60};     // bar centroid to the edge per place
    double m_dCover[4] = {50, 50, 50, 50};  // 砼保护层厚度 per place
    int m_nZJGrade[4] = {3, 3, 3, 3};
    int m_nZJDMin[4] = {12, 12, 12, 12};
    int m_nZJD[4] = {14, 14, 14, 14};
    int m_nZJDMax[4] = {32, 32, 32, 32};
    int m_nZJNum[4] = {0, 2, 2, 0};
    int m_nConGrades[3] = {25, 25, 25};  // per concrete part (composite)
    // [0] cast-in-place layer (现浇截面), [1] bottom cross beam: width, height.
    double m_dLayerB[2] = {0, 0};
    double m_dLayerH[2] = {0, 0};
    // Stage forces, [0] the member, [1] the cross beam. The T arrays are
    // spares of the file, zeroed by every load.
    double m_dM1G[2] = {0, 0};
    double m_dV1G[2] = {0, 0};
    double m_dT1G[2] = {0, 0};
    double m_dM1Q[2] = {0, 0};
    double m_dV1Q[2] = {0, 0};
    double m_dT1Q[2] = {0, 0};
    double m_dM1Gk[2] = {0, 0};
    double m_dM1Qk[2] = {0, 0};
    // Composite-stage forces; T2G and T2Q are spares zeroed by every load.
    double m_dM2G = 0;
    double m_dV2G = 0;
    double m_dT2G = 0;
    double m_dM2Q = 1500;
    double m_dV2Q = 1000;
    double m_dT2Q = 0;
    double m_dM2Gk = 0;
    double m_dM2Qq = 42.86;

private:
    // The outline of the gross section (composite kinds: the precast
    // section with the cast-in-place layer on top, no cross beam); empty
    // for a shape without one. The area and the sketches both use it.
    std::vector<OutlinePoint> Outline() const;
    // Sideways move of the top block (ledger forms) or the cast-in-place
    // layer (composite kinds) by the alignment and mirror switches.
    double TopBlockShift() const;
    // A dimension of the sketch, in section coordinates.
    struct SketchDim;
    int DrawOutlineSketch(float x0, float y0, CPenSGT* pen, float scale, float d, float e,
                          const std::vector<SketchDim>& dims);
    int LoadFixedPart(calcframe::TextFile* f, int& version);
    int LoadBlocks(calcframe::TextFile* f, int version);
    void SaveFixedPart(calcframe::TextFile* f) const;
    void SaveBlocks(calcframe::TextFile* f) const;
};
