#pragma once
// CPDQWJieGouDuan: one structural segment of a pile platform, the deck
// between two expansion joints. It owns its transverse axes, a copy of the
// platform's longitudinal axes, its short-axis points and its member lists
// (caps, piles, transverse and longitudinal beams, slabs, berthing
// members, bollards, fenders), one material per member kind and the
// construction settings. Members refer to axes by index and to one another
// by list index; the adds refuse duplicates, the deletes take dependants
// with them or renumber them. x runs along the wharf from transverse axis
// 0, y from the front line (longitudinal axis 0), in metres; drawings in
// millimetres.
//
// Nodes: intersection (transverse i, longitudinal j) is node i·yzxNum + j;
// short-axis point k is node xzxNum·yzxNum + k. A reference that names no
// node of the current axes (an axis index beyond them, a pile whose cap
// index names no cap) has no node: derived values, drawings, the 3D model
// and the lookups skip its member, which stays in its list.
//
// This declaration is frozen: the pile and beam calculation data walk the
// lists in place.

#include <memory>
#include <string>
#include <vector>

#include "piermodel/pdqw_ban.h"
#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_duanzhouxian.h"
#include "piermodel/pdqw_huxian.h"
#include "piermodel/pdqw_kcgj.h"
#include "piermodel/pdqw_liang.h"
#include "piermodel/pdqw_lxlxx.h"
#include "piermodel/pdqw_material.h"
#include "piermodel/pdqw_xichuanzhu.h"
#include "piermodel/pdqw_zhouxian.h"
#include "piermodel/pdqw_zhuang.h"
#include "piermodel/pdqw_zhuangmao.h"
#include "piermodel_export.h"

class CBase_SGT;
class CDXF_3D;
class CPDQW3DOption;
class CPDQWMJState;
class CYqXMLLoadAndSave;

namespace quaytables {
class CDoubleRect;
}

class PIERMODEL_EXPORT CPDQWJieGouDuan : public CPDQWBase {
public:
    // Longest segment name, in GBK bytes.
    static constexpr std::size_t kNameBytes = 31;

    CPDQWJieGouDuan();
    CPDQWJieGouDuan(const CPDQWJieGouDuan&) = delete;
    CPDQWJieGouDuan& operator=(const CPDQWJieGouDuan&) = delete;
    ~CPDQWJieGouDuan() override;

    // ---- 3D model (pdqw_jiegouduan_3d.cpp) ----
    // Every member forms its solids at its node shifted by (x0, y0, z0);
    // zTop is the structure top (m). 1.
    virtual int FormMe_3D(double x0, double y0, double z0, double zTop);
    // The kinds switched on in opt, in the order piles, caps, transverse
    // beams, longitudinal beams, slabs, berthing members, bollards; each
    // member takes the option's display flags first. 1.
    virtual int DrawMe_3D_OpenGL(CPDQW3DOption* opt, int mode);
    // The same kinds as 3D faces; display flags untouched. 1.
    virtual int Export_3D_DXF(CDXF_3D* dxf, CPDQW3DOption* opt, int mode);

    // ---- axes and sizes ----
    void SetYZXNum(int n);
    void SetXZXNum(int n);
    void GetSize(double& dx, double& dy) const;
    double GetDX() const;  // length: sum of the transverse spacings
    double GetDY() const;  // width: sum of the longitudinal spacings
    const std::string& GetBH() const { return BH; }
    // Keeps at most kNameBytes GBK bytes, cut on a character.
    void SetBH(const std::string& name);

    // ---- clearing (counts unchanged) ----
    void ClearDZX();
    void ClearZM();
    void ClearZ();
    void ClearHL();
    void ClearZL();
    void ClearBan();
    void ClearKCGJ();
    void ClearXCZ();
    void ClearHuXian();
    void ClearAllGouJian();

    // ---- adds: null when a like member exists (nothing changes) ----
    CPDQWZhuangMao* AddZhuangMao(int zzx, int hzx, const CPDQWZhuangMao* tpl);
    CPDQWZhuangMao* AddZhuangMao(int dzx, const CPDQWZhuangMao* tpl);
    CPDQWDuanZhouXian* AddDuanZhouXian(int type, int idz, int idh, double dist);
    CPDQWZhuang* AddZhuang(int zm, const CPDQWZhuang* tpl);
    CPDQWLiang* AddLiang(int zxid, int dzxs, int ids, int dzxe, int ide, int heng, const CPDQWLiang* tpl);
    CPDQWBan* AddBan(int zids, int zide, int hids, int hide, const CPDQWBan* tpl);
    // Null also for a slab-type member (type 1) at the last transverse
    // axis, where no bay starts.
    CPDQWKCGJ* AddKCGJ(int hid, const CPDQWKCGJ* tpl, int type, int pos);
    CPDQWXiChuanZhu* AddXCZ(int zxid, const CPDQWXiChuanZhu* tpl, int pos);
    // Null also when kc names no berthing member.
    CPDQWHuXian* AddHuXian(int kc, const CPDQWHuXian* tpl);

    // ---- deletes (an index outside its list does nothing) ----
    void DeleteZhuangMao(int i);
    void DeleteDZX(int i);
    void DeleteZhuang(int i);
    void DeleteLiang(int i, int heng);
    void DeleteBan(int i);
    void DeleteKCGJ(int i);
    void DeleteXCZ(int i);
    void DeleteHuXian(int i);
    // List forms: highest index first, each index once.
    void DeleteZhuangMao(const std::vector<int>& list);
    void DeleteDZX(const std::vector<int>& list);
    void DeleteZhuang(const std::vector<int>& list);
    void DeleteLiang(const std::vector<int>& list, int heng);
    void DeleteBan(const std::vector<int>& list);
    void DeleteKCGJ(const std::vector<int>& list);
    void DeleteXCZ(const std::vector<int>& list);
    void DeleteHuXian(const std::vector<int>& list);

    // Transverse beams take HLSG, longitudinal ZLSG, those on a rail axis
    // of either crane state GDLSG; a null state is skipped.
    void UpdateLiangSGFF(const CPDQWMJState* s1, const CPDQWMJState* s2);

    // ---- JGD element (pdqw_jiegouduan_io.cpp); 0 for null, else 1 ----
    int SaveData(CYqXMLLoadAndSave* xml);
    // Reads the element, then computes the derived values.
    int LoadData(CYqXMLLoadAndSave* xml);
    // The element without the derived values (the platform computes them
    // once its own longitudinal axes are in place).
    int LoadElement(CYqXMLLoadAndSave* xml);

    // ---- nodes (pdqw_jiegouduan_geometry.cpp) ----
    // x of transverse axis i, y of longitudinal axis j (sums of spacings).
    double GetHZXPos(int i) const;
    double GetZZXPos(int j) const;
    // Node indices; −1 for no node.
    int GetJiaoDianIndex(int hzx, int zzx) const;
    int GetDZXNodeIndex(int dzx) const;
    int GetZMNodeIndex(const CPDQWZhuangMao* cap) const;
    // The one node function: true with (x, y) for a node of the current
    // list, false (outputs unchanged) for anything else.
    bool GetNodeXY(int node, double& x, double& y) const;
    // The cap of a pile, null when its ZMID names no cap.
    CPDQWZhuangMao* GetZMOfZhuang(const CPDQWZhuang* pile) const;

    int GetZhouXianJiaoDianAry(std::vector<double>& xs, std::vector<double>& ys, int all) const;
    int GetDZXAryH(int hzx, int zzx, std::vector<int>& out) const;
    int GetDZXAryZ(int zzx, int hzx, std::vector<int>& out) const;

    // ---- caps and berthing members ----
    CPDQWZhuangMao* GetZhuangMao(int zzx, int hzx) const;
    CPDQWZhuangMao* GetZhuangMao(int dzx) const;
    void GetZMOfLiang(const CPDQWLiang* beam, int heng, CPDQWZhuangMao** start, CPDQWZhuangMao** end) const;
    CPDQWKCGJ* GetKCGJ(int hid, int pos) const;
    void GetKCGJOfBL(const CPDQWLiang* beam, CPDQWKCGJ** start, CPDQWKCGJ** end) const;
    CPDQWZhuangMao* GetZMOfKCGJ(const CPDQWKCGJ* kc) const;
    int GetKCGJOfZM(const CPDQWZhuangMao* cap, CPDQWKCGJ** first, CPDQWKCGJ** second) const;
    void GetKCGJSPCLen(int i, double& left, double& right) const;

    // ---- beams around nodes ----
    void GetLiangSideJiaoDian(int hzx, int zzx, int heng, CPDQWLiang** lower, CPDQWLiang** higher) const;
    void GetLiangOnDZX(int point, CPDQWLiang** starts, CPDQWLiang** ends) const;
    void GetLiangOnZM(const CPDQWZhuangMao* cap, CPDQWLiang** zl1, CPDQWLiang** zl2, CPDQWLiang** hl1,
                      CPDQWLiang** hl2) const;
    void GetHLOfZL(const CPDQWLiang* zl, CPDQWLiang** hlStart, int& startAtHead, CPDQWLiang** hlEnd,
                   int& endAtHead) const;
    void GetZLOfHL(const CPDQWLiang* hl, CPDQWLiang** startOut, CPDQWLiang** startIn, CPDQWLiang** endOut,
                   CPDQWLiang** endIn) const;
    void GetLiangOfBan(const CPDQWBan* slab, CPDQWLiang** zlS, CPDQWLiang** zlE, CPDQWLiang** hlS,
                       CPDQWLiang** hlE) const;
    // The visible ends of the beam in plan (m).
    void GetLiangJiaoDian(const CPDQWLiang* beam, double& x1, double& y1, double& x2, double& y2) const;

    // ---- ordered beams and continuous-beam lines ----
    int GetHengLiangAry(int hzx, std::vector<CPDQWLiang*>& out) const;
    int GetZongLiangAry(int zzx, std::vector<CPDQWLiang*>& out) const;
    int GetHengLiangLXL(int hzx, std::vector<CPDQWLXLXX>& out) const;
    int GetZongLiangLXL(int zzx, std::vector<CPDQWLXLXX>& out) const;

    // ---- derived values ----
    void CalZhuangDingZB();
    void CalLiangDiBG();
    void CalKCGJBG();
    void CalBanDaJieLen();
    // The three above in order.
    void CalDerivedValues();
    // Removes what the axis counts no longer hold and places the beams and
    // slabs again, shifted by (x0, y0). 1.
    int ReGenGouJinInfo(double x0, double y0);

    // ---- plan drawings (pdqw_jiegouduan_draw.cpp), origin (x0, y0) mm ----
    void DrawZhouXian(CBase_SGT* sgt, double x0, double y0, int a, int b) const;
    void DrawZhuangMao(CBase_SGT* sgt, double x0, double y0) const;
    void DrawZhuang(CBase_SGT* sgt, double x0, double y0) const;
    void DrawLiang(CBase_SGT* sgt, double x0, double y0) const;
    void DrawBan(CBase_SGT* sgt, double x0, double y0) const;
    void DrawKCGJ(CBase_SGT* sgt, double x0, double y0) const;
    void DrawXiChuanZhu(CBase_SGT* sgt, double x0, double y0) const;
    void DrawHuXian(CBase_SGT* sgt, double x0, double y0) const;
    void DrawHLText(CBase_SGT* sgt) const;
    // The section at transverse axis hzx (pdqw_jiegouduan_section.cpp).
    void DrawHDM(int hzx, CBase_SGT* sgt, double x0, double z0, double zTop);

    // ---- data checks (pdqw_jiegouduan_check.cpp); they only read ----
    int CheckZhuangMao(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const;
    int CheckZMPB(std::vector<std::string>& texts, int& errors, int* warnings) const;
    int CheckZMPos(std::vector<std::string>& texts) const;
    int CheckZMSize(std::vector<std::string>& texts) const;
    int CheckZMOverlap(std::vector<std::string>& texts) const;
    int CheckZhuang(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const;
    int CheckHengLiang(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const;
    int CheckBan(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs, double deckTop) const;
    int CheckKCGJ(const std::string& prefix, std::vector<CPDQWCheckMsg>& msgs) const;
    void FormRect(std::vector<CPDQWZhuangMao*>& caps, std::vector<quaytables::CDoubleRect>& rects,
                  std::vector<std::string>& names, int selection, int key) const;
    int IsChongDieRect(const std::vector<CPDQWZhuangMao*>& caps, const std::vector<quaytables::CDoubleRect>& rects,
                       int* first) const;
    int IsChongDieRect(const std::vector<CPDQWZhuangMao*>& capsA,
                       const std::vector<quaytables::CDoubleRect>& rectsA,
                       const std::vector<CPDQWZhuangMao*>& capsB,
                       const std::vector<quaytables::CDoubleRect>& rectsB, std::vector<int>& hits) const;
    void GetZMName(const CPDQWZhuangMao* cap, std::string& name) const;

    // ---- data, in declaration order ----
    double deckLevel = 0;  // deck top (m) where the section places bollards; not stored
    std::string BH;        // name, at most kNameBytes GBK bytes
    int platformId = 1;    // tag of the owning platform; not stored
    int yzxNum = 8;        // longitudinal axes (copied from the platform)
    CPDQWZhouXian ZZX;
    int xzxNum = 8;        // transverse axes
    CPDQWZhouXian HZX;
    int NDZX = 0;
    std::vector<std::unique_ptr<CPDQWDuanZhouXian>> DZX;
    CPDQWMaterial ZMMAT;
    int NZM = 0;
    std::vector<std::unique_ptr<CPDQWZhuangMao>> ZM;
    CPDQWMat_Zhuang ZMAT;
    int NZ = 0;
    std::vector<std::unique_ptr<CPDQWZhuang>> Z;
    int SGQGZ = 1;         // stored only
    int XHL = 0;           // 1: longitudinal beams rest on the transverse beams
    int HLSG = 0;          // construction method of the transverse beams (G_strSGFF)
    CPDQWMat_Liang HLMAT;
    int NHL = 0;
    std::vector<std::unique_ptr<CPDQWLiang>> HL;
    int HLDBU = 0;         // 1: transverse beam ends on axis yzxNum − 2 have no cap
    int HLDBD = 0;         // 1: the same on longitudinal axis 1
    int ZLSG = 0;
    CPDQWMat_Liang ZLMAT;
    int NZL = 0;
    std::vector<std::unique_ptr<CPDQWLiang>> ZL;
    int ZLDBL = 0;         // 1: longitudinal beam ends on transverse axis 1 have no support
    int ZLDBR = 0;         // 1: the same on transverse axis xzxNum − 2
    double QBL = 0;        // support elevation of the front edge beam (m)
    double HBL = 0;        // of the rear edge beam (m)
    int GDLSG = 0;
    CPDQWMat_Liang GDLMAT;
    int BSG = 0;
    CPDQWMat_Ban BMAT;
    int NB = 0;
    std::vector<std::unique_ptr<CPDQWBan>> BAN;
    CPDQWMat_Ban DBMAT;
    int DBFlag = 0;        // the attribute DB
    CPDQWBan DB;           // the additional slab record
    CPDQWMaterial KCMAT;
    int KCTYPE = 0;        // 0 beam-type, 1 slab-type berthing members
    int NKC = 0;
    std::vector<std::unique_ptr<CPDQWKCGJ>> KC;
    double LBLL = 0;       // stored only
    double LBLR = 0;       // stored only
    CPDQWHuXianPara HXPARA;
    int NHX = 0;
    std::vector<std::unique_ptr<CPDQWHuXian>> HUXIAN;
    int NXCZ = 0;
    std::vector<std::unique_ptr<CPDQWXiChuanZhu>> XCZ;
};
