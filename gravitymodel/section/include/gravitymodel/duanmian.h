#pragma once
// The cross-section of a gravity wharf: terrain around the structure (the
// natural ground and the two excavation lines of the bed's trench), breast
// wall, rubble bed, main structure (a caisson) and cover slab, the section's
// soil-layer model and its stored actions. x runs across the wharf
// landwards, y is the elevation; metres, per metre of wharf.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <spacekernel/dpt_array.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/duanmian_hezai.h"
#include "gravitymodel/gaiban.h"
#include "gravitymodel/geo_terrain.h"
#include "gravitymodel/jichuang.h"
#include "gravitymodel/section_soil.h"
#include "gravitymodel/xiongqiang.h"

#include "gravitymodel_export.h"

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class CGRQWGongCheng;

class GRAVITYMODEL_EXPORT CGRQWDuanMianBase {
public:
    CGRQWDuanMianBase();
    CGRQWDuanMianBase(const CGRQWDuanMianBase&) = default;
    CGRQWDuanMianBase& operator=(const CGRQWDuanMianBase&) = default;
    virtual ~CGRQWDuanMianBase() = default;

    // The section view: terrain, excavation lines, soil model, bed (the
    // caisson section adds structure, slab and wall). Draws copies of the
    // lines it changes, so drawing leaves the section as it was. 1.
    virtual int Draw_DMT(CBase_SGT* canvas, double x0, double y0, double scale);
    // The three views of the caisson; the base draws none. 1.
    virtual int Draw_CCT(CBase_SGT*, double, double, double) { return 1; }
    // Dimensions and openings of the main structure's views; the base has
    // none.
    virtual void Draw_Dim(CPenSGT*, double*, CGRQWCXOpenBase*, double, double, double) {}
    virtual void Draw_Opens(CBase_SGT*, double*, CGRQWCXOpenBase*, double, double, double) {}
    virtual CGRQWZhuTiJieGou* GetMainGouJianPtr() const = 0;
    // Makes the parts agree after an input change and rebuilds the soil
    // model's fixed nodes.
    virtual void UpdateDuanMianModel();
    // Key points of the parts for the soil model (y from the cover slab's
    // top); the base has none: 0, array untouched.
    virtual int Get_KeyPt_DMTuCeng_ZhuTi(CDPtArray&) { return 0; }
    virtual int Get_KeyPt_DMTuCeng_GaiBan(CDPtArray&) const { return 0; }
    virtual int Get_KeyPt_DMTuCeng_ChenXiang(CDPtArray&) { return 0; }
    virtual float Get_QiangBeiX_FromZ(double, int) { return 0; }
    // Material index of a member part: 0 breast wall, 2 main structure
    // (1 cover slab in the caisson section); −1 for others.
    virtual int GetMatIndexGJ(int part);
    virtual void SetMaterialGJ(int part, int index, const CMTMaterial_GJ* material);
    // Fill materials: kind 0 bed layer i, kind 1 soil region i; −1 / ignored
    // for other kinds.
    virtual int GetMatIndexTL(int kind, int i);
    virtual void SetMaterialTL(int kind, int i, int index, const CMTMaterial_TL* material);
    // x at which the vertical part of an earth pressure acts at level y.
    virtual double GetTYLX(double) const { return 0; }
    // Appends the extra wave-force levels; the element count.
    virtual int GetBoLangLiExtPos(std::vector<double>& levels) { return static_cast<int>(levels.size()); }

    // Record: "version,backFaceOption", the three terrain lines, breast
    // wall, bed, soil model, actions. 1; 0 for a null file, a header of
    // version 0 or less or newer than 1 (nothing further read), or a record
    // missing or refused (the file is cut short).
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;
    // The section file at a path: 1, or 0 (nothing read or written) when it
    // cannot be opened or read.
    int SaveData(const std::filesystem::path& path) const;
    int LoadData(const std::filesystem::path& path);

    // Validates the up-to-date section against itself and the project: the
    // findings are appended to the two lists, never stopping at the first.
    // 0 when nothing was added, 1 errors only, 2 warnings only, 3 both.
    int CheckData(const CGRQWGongCheng& project, std::vector<std::string>& errors,
                  std::vector<std::string>& warnings);

    // x of the breast wall's back face at level y.
    double Get_QiangBeiX_FromZ_All(double y, int side);

    // Appends node (x, y) with identifier id − 1 unless it lies more than
    // 0.001 above yTop (minHeight − 0.001 > yTop − y). 1.
    int Add_DomainKPt_One(CDMDiCeng* model, double x, double y, double minHeight, double yTop, int& id);
    // Rebuilds the fixed nodes of the soil model. 1.
    int Ini_DomainTuCeng();
    // Ground points in front of the structure.
    void Get_KeyPt_QiangQian(CDPtArray& pts) const;
    // The three structure regions: breast wall, main structure, bed. 1.
    int Form_DomainGouJian();

    // ---- stored actions reduced to the calculation levels t: 0 breast-wall
    // bottom, 1 structure bottom, 2 bed bottom (no moment). Weights come
    // negated (downward negative). A bad level index w, s or t: 0 or
    // nothing, outputs untouched. ----
    // Weights of the parts at and above level z: 0 (out untouched) when z
    // lies above the breast-wall bottom, else 1.
    int GetGravity(GRQWJIEGOU_TYPE type, CMTGouJianGravity& out, double z, MT_SHUIWEI w, int construction) const;
    int GetGravityTL(GRQWJIEGOU_TYPE type, CMTGouJianGravity& out, double z, MT_SHUIWEI w, int construction) const;
    // Seismic forces of the parts at and above z: the summed forces, the
    // level zh of the horizontal one and the x xv of the vertical one.
    int GetDiZhenGXL(GRQWJIEGOU_TYPE type, double z, MT_SHUIWEI w, double& Fh, double& Fv, double& zh,
                     double& xv) const;
    int GetDiZhenGXLTL(GRQWJIEGOU_TYPE type, double z, MT_SHUIWEI w, double& Fh, double& Fv, double& zh,
                       double& xv) const;
    // Earth-pressure resultant down to the level; component 1 horizontal,
    // 2 vertical, 0 as stored.
    void GetTYLEAll(const CMTTuYaLi* profile, int t, int component, double& E, double& M) const;
    // Wave-force resultant of state s: horizontal, or the uplift under the
    // base (uplift ≠ 0).
    void GetBLLEAll(int t, int s, int trough, MT_SHUIWEI w, int reverse, int uplift, double& E, double& M) const;
    // Weight resultant of the structure (structure ≠ 0) or the backfill;
    // moment about the front (aboutFront ≠ 0) or the back of the base.
    void GetJGZZEAll(int t, GRQWJIEGOU_TYPE type, MT_SHUIWEI w, int construction, int aboutFront, int structure,
                     double& E, double& M) const;
    void GetJGGXLEAll(int t, GRQWJIEGOU_TYPE type, MT_SHUIWEI w, int horizontal, int structure, double& E,
                      double& M) const;

    double TopLevel = 0;     // wharf top
    double SeabedLevel = 0;  // natural seabed
    double BedTopLevel = 0;  // bed top
    int NaturalGround = 0;   // drawn on the natural ground; excavation left alone
    int UnitSpread = 0;      // bed spread at slope 1 on both sides
    CMTGeoTerrain GroundLine;
    CMTGeoTerrain FrontExcavation;
    CMTGeoTerrain BackExcavation;
    CGRQWXiongQiang XiongQiang;
    CGRQWJiChuang JiChuang;
    CDMDiCeng DiCeng;
    CGRQWDuanMianHeZai HeZai;
    int BackFaceOption = 0;
    std::vector<CDomainGouJian> Regions;
    int Simplified = 0;  // not stored: tools' simplified sketches
    int FillCell = 1;    // not stored: the cell whose fill is drawn

protected:
    // Elevation, reference x, full and effective width of a calculation
    // level (false for a bad t).
    struct CalcLevel {
        double z = 0, x = 0, full = 0, width = 0;
    };
    bool GetCalcLevel(int t, CalcLevel& level) const;
    // The dashed lines over the soil model where structure and soil meet.
    void DrawOverlay(CBase_SGT* canvas, double x0, double y0, double scale);
    // Front excavation line ending at the seabed.
    void UpdateKWX_QY();
    // The bed's toe points on the excavation lines. 1.
    int JiSuanJiChuangXYLR();
    virtual int Form_MainJieGouDomain(CDomainGouJian* region) = 0;
};

class GRAVITYMODEL_EXPORT CGRQWDuanMian_ChenXiang : public CGRQWDuanMianBase {
public:
    CGRQWDuanMian_ChenXiang() = default;
    CGRQWDuanMian_ChenXiang(const CGRQWDuanMian_ChenXiang& o);
    CGRQWDuanMian_ChenXiang& operator=(const CGRQWDuanMian_ChenXiang& o);
    ~CGRQWDuanMian_ChenXiang() override = default;

    // Type 0 makes a rectangular caisson with its defaults the main
    // structure; other types leave none. 1.
    int CreateZTJieGou(CHENXIANG_TYPE type);

    int Draw_DMT(CBase_SGT* canvas, double x0, double y0, double scale) override;
    // Elevation, plan and side view inserted at the scale: the elevation at
    // (x0, y0), the plan below it, the side view to its right. 1.
    int Draw_CCT(CBase_SGT* canvas, double x0, double y0, double scale) override;
    // Dimension chains: breast wall, slab overhang, bed (mm). Nothing for a
    // null pen.
    void Draw_DMT_Dim(CPenSGT* pen, double x0, double y0, double scale);
    void Draw_Dim(CPenSGT* pen, double* cut, CGRQWCXOpenBase* shape, double x, double y, double s) override;
    void Draw_Opens(CBase_SGT* canvas, double* cut, CGRQWCXOpenBase* shape, double x, double y, double s) override;
    CGRQWZhuTiJieGou* GetMainGouJianPtr() const override { return ChenXiang.get(); }
    void UpdateDuanMianModel() override;
    int Get_KeyPt_DMTuCeng_ZhuTi(CDPtArray& pts) override;
    int Get_KeyPt_DMTuCeng_GaiBan(CDPtArray& pts) const override;
    int Get_KeyPt_DMTuCeng_ChenXiang(CDPtArray& pts) override;
    int GetMatIndexGJ(int part) override;
    void SetMaterialGJ(int part, int index, const CMTMaterial_GJ* material) override;
    double GetTYLX(double y) const override;
    int GetBoLangLiExtPos(std::vector<double>& levels) override;
    // The base record, then the cover slab and the caisson. Without a
    // caisson nothing is read or written (0); a base header that fails
    // stops there (0, slab and caisson untouched).
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    std::unique_ptr<CGRQWChenXiang_JuXing> ChenXiang;
    CGRQWGaiBan GaiBan;

protected:
    int Form_MainJieGouDomain(CDomainGouJian* region) override;
};

}  // namespace gravitymodel
