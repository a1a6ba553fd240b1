#pragma once
// The rectangular caisson: a reinforced-concrete box on the rubble bed,
// divided by partitions into rows (across) and columns (along) of cells
// that hold the ballast fill. Its stored sizes, derived cell sizes, input
// check and section-file record.

#include <array>
#include <string>
#include <vector>

#include "gravitymodel/cell_fill.h"
#include "gravitymodel/niutui.h"
#include "gravitymodel/rect_cell.h"
#include "gravitymodel/wall_opens.h"
#include "gravitymodel/zhuti_jiegou.h"

namespace gravitymodel {

// Parts of a caisson, as the wall-section and span queries name them.
enum MT_CX_JIEGOU {
    CX_DiBan = 0,    // bottom slab
    CX_QianBi = 1,   // front wall
    CX_CeBi = 2,     // side wall
    CX_HouBi = 3,    // rear wall
    CX_HengGe = 4,   // transverse partition
    CX_ZongGe = 5,   // longitudinal partition
};

// Structure-type names of the gravity wharf.
extern const std::array<std::string, 5> G_strGRQWJGType;

class CGRQWChenXiang_JuXing : public CGRQWChenXiangBase {
public:
    static constexpr int kMaxCells = 8;

    CGRQWChenXiang_JuXing();
    CGRQWChenXiang_JuXing(const CGRQWChenXiang_JuXing&) = default;
    CGRQWChenXiang_JuXing& operator=(const CGRQWChenXiang_JuXing&) = default;
    ~CGRQWChenXiang_JuXing() override = default;

    double GetH() const override { return m_H; }
    double GetB() const override { return m_B; }
    double GetL() const override { return m_L; }
    double GetLBX() const override;
    double GetBTop() const override;
    void Get_DBBZ_WZ(double& a, double& b) override;
    double Get_RBX_NoBack() const override;
    CHENXIANG_TYPE GetChenXiangType() override { return CX_JuXing; }

    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // Wall, partition and haunch sizes to their defaults and a catalogue of
    // 10 default opening sizes; outer sizes, counts and front toe kept.
    void SetDefaultSize();
    double GetHQBAll() const;  // clear width across for the rows of cells
    void CalHQB();
    void CalLastHQB();
    double GetZQLAll() const;  // clear length along for the columns of cells
    void CalZQB();
    double GetDLQ_size3(int end) const;  // chamber depth at end 0 (left) or 1
    double GetT_ZGB(int k) const;
    double GetWallXPos(int along, int count) const;
    double GetThickness(MT_CX_JIEGOU part, const double* depth, int k) const;
    double GetLmin(MT_CX_JIEGOU part) const;
    bool ZGBSame() const;
    void ToJieMianData(MT_CX_JIEGOU part, int frontSide, CGRQWNiuTui* corbels[2], CGRQWToe*& toe, int& toeSide);
    // Sets the segment counts of the used opening lists from the cell counts.
    void SetOpenSegments();

    int CheckData(std::vector<std::string>& errors, std::vector<std::string>& warnings) const;

    double m_B = 13.4;
    double m_L = 20.0;
    double m_H = 18.7;
    double m_tDB = 0.7;
    double m_tQB = 0.4;
    double m_tHB = 0.35;
    double m_tCB = 0.35;
    double m_tZGB = 0.2;
    double m_tHGB = 0.2;
    CGRQWToe m_ToeQ;
    CGRQWToe m_ToeH;
    double m_JQJ_SX = 0.2;
    double m_JQJ_DBB = 0.6;
    double m_JQJ_DBH = 0.4;
    int m_nZQ = 5;
    double m_ZQB = 0;
    int m_nHQ = 3;
    std::array<double, kMaxCells> m_HQB{};
    int m_bZGBVary = 0;
    std::array<double, kMaxCells> m_ZGB_T{};
    int m_bDLQLeft = 0;
    int m_bDLQRight = 0;
    int m_bDLQSym = 1;
    std::array<double, 4> m_DLQ{0.4, 0.3, 0.2, 0.4};
    int m_bNT_ZGQ = 0;
    int m_bNT_HGQ = 0;
    CGRQWNiuTui m_NTInner;
    int m_bNT_QB = 0;
    CGRQWNiuTui m_NT_QB;
    int m_bNT_HB = 0;
    CGRQWNiuTui m_NT_HB;
    int m_bOpens = 0;
    std::vector<CGRQWCXOpen> m_OpenSizes;
    CGRQWWallOpens m_OpensQB;
    std::array<CGRQWWallOpens, kMaxCells> m_OpensHGQ;
    std::array<CGRQWWallOpens, kMaxCells> m_OpensZGQ;
    CGRQWDeadWeightRes m_ResOpensQB;
    std::array<CGRQWDeadWeightRes, kMaxCells> m_ResOpensHGQ;
    std::array<CGRQWDeadWeightRes, kMaxCells> m_ResOpensZGQ;
    int m_bTLSame = 1;
    std::array<CGRQWChenXiangTianLiao, kMaxCells> m_TianLiao;
    double m_CutSideLen = 2.0;  // length of bottom slab kept beyond a cut wall; not stored in the record
    std::array<CGRQWDeadWeightRes, 2> m_ResToe;
    CGRQWDeadWeightRes m_ResDLQ;
    std::array<CGRQWDeadWeightRes, 2> m_ResNT;
    CGRQWDeadWeightRes m_ResCells;
    std::vector<CMTRectCell> m_CellRes;
    CGRQWDeadWeightRes m_ResHoles;
    std::array<double, 4> m_ToeX{};
    std::array<CDPoint, 4> m_NTCentre{};
    std::array<double, 2> m_HolesZ{};

private:
    int LoadBody(calcframe::TextFile* f, int version);
};

}  // namespace gravitymodel
