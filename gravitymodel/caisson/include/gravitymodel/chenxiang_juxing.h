#pragma once
// The rectangular caisson: a reinforced-concrete box on the rubble bed,
// divided by partitions into rows (across) and columns (along) of cells
// that hold the ballast fill. Its stored sizes, derived cell sizes, input
// check, section-file record, weights and volumes, 3D solid and views.

#include <array>
#include <string>
#include <vector>

#include <spacekernel/dpt_array.h>

#include "gravitymodel/cell_fill.h"
#include "gravitymodel/niutui.h"
#include "gravitymodel/rect_cell.h"
#include "gravitymodel/wall_opens.h"
#include "gravitymodel/zhuti_jiegou.h"

#include "gravitymodel_export.h"

class CYQSBObject3D;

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

// Structure types of a gravity wharf; only the caisson has a section.
enum GRQWJIEGOU_TYPE {
    JG_FangKuai = 0,   // block wall
    JG_FuBi = 1,       // counterfort wall
    JG_ChenXiang = 2,  // caisson
    JG_YuanTong = 3,   // cylinder
    JG_XianJiao = 4,   // cast-in-place concrete or masonry
};

// Structure-type names of the gravity wharf.
GRAVITYMODEL_EXPORT extern const std::array<std::string, 5> G_strGRQWJGType;

class GRAVITYMODEL_EXPORT CGRQWChenXiang_JuXing : public CGRQWChenXiangBase {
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

    // The newest record version this program writes and reads.
    static constexpr int kRecordVersion = 3;

    // A record of a version above kRecordVersion is refused (noted as newer).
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

    // ---- outline, weights and volumes (caisson frame: x across from the
    // box's front face, heights up from the bottom) ----
    // The section outline clockwise from the top-left corner (y = 0 at the
    // top), the corner points stored; the point count.
    int GetGouJianJiaoDian(CDPtArray& pts) override;
    // Self-weight per metre split at `level` (height above the bottom); flag
    // 1 weighs the part below in air too. The centroid's height goes to y.
    // Writes the result members. 1.
    int GetGouJianW(int flag, double level, CMTGouJianGravity& g) override;
    // Empty volume of all cells (centroid heights in y).
    void GetV_RectCells(double level, double& vAbove, CDPoint& cAbove, double& vBelow, CDPoint& cBelow);
    // Weight of the cell fill per metre; period 0 service, 1 construction;
    // layers, when given, receive the first- and second-layer parts.
    void GetTianLiaoW(int flag, double level, int period, CMTGouJianGravity& total, CMTGouJianGravity* layers) const;
    // Outline of wall k (0 front, m_nHQ rear, else the partition before row
    // k) in the section frame, the box's front face at x0, its top at top.
    void GetCMTWallRegion(int k, std::vector<CDPoint>& pts, double x0, double top) const;
    // Weight of a block set `depth` into the top from `start` (from the front
    // face) over `width`, less what of it lies in walls 0 and 1; `level` an
    // elevation. 0 with g untouched when it misses the caisson, else 1.
    int GetInsertGravity(double start, double depth, double width, const CMTMaterial_GJ& mat, int flag, double level,
                         CMTGouJianGravity& g) const;

    // ---- 3D solid (x across, y along, z up; s scales every size) ----
    // The closed solid of the caisson: 1, or 0 when a solid boolean failed
    // (the solid built so far stays and a trace is posted).
    int Form3DData(double x, double y, double z, double s) override;
    int Form3DData_DLQ(double x, double y, double z, double s);
    int Form3DData_NiuTui(double x, double y, double z, double s);
    // Inner corbels of one cell of size w × l (across × along) at (cx, cy)
    // added to the solid as closed shells: along its faces that run across
    // (HX) or along (ZX).
    void Form3DData_NiuTuiHX(CYQSBObject3D& solid, double w, double l, double cx, double cy, double z, double s) const;
    void Form3DData_NiuTuiZX(CYQSBObject3D& solid, double w, double l, double cx, double cy, double z, double s) const;
    // An open surface: the bottom face and the tops of the front and rear
    // walls. 1.
    int Form3DDataNew(double x, double y, double z, double s);

    // ---- views (a point at p metres is drawn at origin + s·p) ----
    int Draw_PMT(CBase_SGT* canvas, double x0, double y0, double s, int haunches) override;
    int Draw_LMT(CBase_SGT* canvas, double x0, double y0, double s, double cut) override;
    int Draw_CMT(CBase_SGT* canvas, double x0, double y0, double s, double cut) override;
    void Draw_TLT(CBase_SGT* canvas, int mode, float x0, float y0, float s) const;
    void Draw_Insert(CBase_SGT* canvas, double u, double e, double b, double x0, double y0, double s) const;
    // Water in the cells: points in metres from x0 across and from the base
    // up (no scale, y0 unused); s sizes the water sign only.
    void DrawInnerWater(CBase_SGT* canvas, const double* levels, const std::vector<std::string>* labels, double x0,
                        double y0, double s) const;
    // Section sketch of one member for the reinforcement design.
    void DrawMe(CBase_SGT* canvas, MT_CX_JIEGOU type, int mirror, double x0, double y0, double s, int index);

    // ---- dimensions, section marks and openings on the views ----
    void Draw_Dim(CPenSGT* pen, double* cut, CGRQWCXOpenBase* shape, double x, double y, double s) override;
    void Draw_Opens(CBase_SGT* canvas, double* cut, CGRQWCXOpenBase* shape, double x, double y, double s) override;
    // The given positions, or the defaults: middle of the front row, half
    // the length, and the depth of the plan section.
    void Get_Cut_Position(const double* given, double out[3]) const;
    // Row widths with the wall before each row; column lengths with the wall
    // before each column.
    void Get_GQ_And_XG_Size(std::vector<double>& rowWidths, std::vector<double>& rowWalls,
                            std::vector<double>& colLengths, std::vector<double>& colWalls) const;
    int Get_XG_Cutted(int across, double pos) const;
    void Draw_PMT_Dim(CPenSGT* pen, double x, double y, double s);
    void Draw_LMT_Dim(CPenSGT* pen, double cut, const CGRQWCXOpenBase* shape, double x, double y, double s);
    void Draw_CMT_Dim(CPenSGT* pen, double cut, const CGRQWCXOpenBase* shape, double x, double y, double s);
    void Draw_PMT_Dim_H(CPenSGT* pen, int side, double x, double y, double s);
    void Draw_LMT_Dim_H(CPenSGT* pen, int side, double x, double y, double s);
    void Draw_CMT_Dim_H(CPenSGT* pen, int side, double x, double y, double s, int withCorbels);
    void Draw_PMT_Dim_V(CPenSGT* pen, int side, double x, double y, double s);
    void Draw_LMT_Dim_V(CPenSGT* pen, int side, int withOpens, double cut, const CGRQWCXOpenBase* shape, double x,
                        double y, double s);
    void Draw_CMT_Dim_V(CPenSGT* pen, int side, int withOpens, double cut, const CGRQWCXOpenBase* shape, double x,
                        double y, double s);
    void Draw_GouJianName_On_PMT(CPenSGT* pen, double x, double y, double s);
    void Draw_Opens_On_PMT(CBase_SGT* canvas, CGRQWCXOpenBase* shape, double x, double y, double s);
    void Draw_Opens_On_LMT(CBase_SGT* canvas, double cut, CGRQWCXOpenBase* shape, double x, double y, double s);
    void Draw_Opens_On_CMT(CBase_SGT* canvas, double cut, CGRQWCXOpenBase* shape, double x, double y, double s);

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
    // Box width without toes.
    double GetBoxWidth() const;
    // Chamber size 4, size 1 for a symmetric chamber.
    double GetDLQ_size4() const;
    // The fill of row i: row 0's for all rows when they share it.
    const CGRQWChenXiangTianLiao& FillOfRow(int i) const;
    // One cell of row 0 as the volume routines see it.
    CMTRectCell CellShape() const;
    void GetV_DLQ(double level, double& vAbove, CDPoint& cAbove, double& vBelow, CDPoint& cBelow) const;
    void GetV_Holes(double level, double& vAbove, CDPoint& cAbove, double& vBelow, CDPoint& cBelow);
    void DrawNT(CBase_SGT* canvas, const CGRQWNiuTui* corbel, int left, double x0, double y0, double s) const;
    void DrawToeSide(CBase_SGT* canvas, const CGRQWNiuTui* corbel, const CGRQWToe* toe, int left, double x0, double y0,
                     double s) const;
    void DrawCutSide(CBase_SGT* canvas, const CGRQWNiuTui* corbel, int left, double x0, double y0, double s) const;
};

}  // namespace gravitymodel
