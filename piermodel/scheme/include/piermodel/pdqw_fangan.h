#pragma once
// A design scheme of a high-pile wharf and its data: the pile platforms one
// behind the other from the sea side with the expansion joints between
// them, the states of the two quay cranes, two lists of mobile machinery,
// the soil, excavation and backfill profiles, the imaginary ground surface
// and the ship loads. The data answers the model-wide questions (extent,
// where a platform or segment lies, rail gauges, ground elevations, soil
// layers), draws the overall plan and the ground lines, builds the 3D
// model and is stored as the XML project file with a ship-load side file.
// Plan x along the wharf front, y from the front line towards land (m);
// drawings in mm.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/geo_types.h>

#include "piermodel/pdqw_base.h"
#include "piermodel/pdqw_cbhz.h"
#include "piermodel/pdqw_dmx.h"
#include "piermodel/pdqw_liuji.h"
#include "piermodel/pdqw_mjstate.h"
#include "piermodel/pdqw_zhuangtai.h"
#include "piermodel_export.h"

class CBase_SGT;
class CDXF_3D;
class CPDQW3DOption;
class CPDQWBZZK;

class PIERMODEL_EXPORT CPDQWFAData : public CPDQWBase {
public:
    static constexpr int kMaxMachines = 10;
    static constexpr double kDefaultJoint = 0.04;

    // Two platforms "前桩台" (tag 1, 8 longitudinal axes, the wharf front
    // line) and "后桩台" (tag 2, 5 axes), one joint 0.04, both cranes on the
    // rails 1 and 6, two machines of each kind and the default profiles.
    CPDQWFAData();
    CPDQWFAData(const CPDQWFAData&) = delete;
    CPDQWFAData& operator=(const CPDQWFAData&) = delete;
    ~CPDQWFAData() override;

    // Type t (0 … 2) gives t + 1 platforms: surplus ones go from the end,
    // new ones (tag = position + 1) come with a joint of 0.04; the names
    // are given again. A type outside 0 … 2 changes nothing.
    void SetZTLX(int t);
    void ClearZT();
    void IniTRNMX();
    void IniKWNMX();
    void IniHTNMX();

    // The longest platform; the smallest positive double with none.
    double GetDX() const;
    // The platform widths and the joints between them; 0 with none.
    double GetDY() const;
    // y of the front of platform k.
    double GetZTYs(int k) const;
    // Longitudinal axis a of platform zt crossing transverse axis b of its
    // segment seg; 0 (outputs untouched) for a platform or segment that is
    // not there.
    int GetXYZhouXianJiaoDian(int zt, int seg, int a, int b, double* x, double* y) const;
    // Rail gauge of crane i (0 or 1) on the first platform; 0 without one.
    double GetMenJiGuiJu(int i) const;
    // The segment and transverse axis of platform zt nearest in x to axis b
    // of segment seg of the first platform (midway: the higher one).
    void GetDuanMianZhouXian(int seg, int b, int zt, int* outSeg, int* outAxis) const;
    // Plan rectangle of segment seg of platform zt (m); all 0 when missing.
    CFRect GetJGDExtent(int zt, int seg) const;
    // Ground elevations at distance x from the front line; x < 0 gives the
    // start elevations. imaginary = bottom + (backfill − bottom) · ratio.
    void GetNMBG(double x, double* natural, double* excavation, double* backfill, double* imaginary) const;
    // Distance of a pile of segment seg of platform zt from the wharf front
    // line, with the pile top (d1, z1) and tip (d2, z2). 0 (outputs
    // untouched) for any index that names nothing or a pile without a cap;
    // a raking pile without a positive batter has no run.
    double GetDisToMTQYX(int zt, int seg, int pile, float* d1, float* z1, float* d2, float* z2);
    // Soil layers under elevation top at distance x.
    void GetDiCeng(double x, double top, CPDQWBZZK& out) const;
    // Soil layers along the line through two points.
    void GetDiCeng(double x1, double y1, double x2, double y2, CPDQWBZZK& out) const;

    // ---- drawings (mm) ----
    void DrawZongTu(CBase_SGT* canvas, double x0, double y0) const;
    void DrawZT(CBase_SGT* canvas, double x0, double y0, int flag) const;
    // The crane rails over segment seg of the first platform from x0, or
    // over all its segments for seg = -1.
    void DrawGuiDaoZhouXian(int seg, CBase_SGT* canvas, double x0, double y0) const;
    // Every segment as a pickable rectangle (entity ids from 1).
    void DrawSelZongTu(CBase_SGT* canvas) const;
    void DrawHLText(CBase_SGT* canvas, double x) const;
    // The ground lines with their origin (x0, y0) in m, as the profiles
    // take it.
    void DrawNMX(CBase_SGT* canvas, double x0, double y0) const;

    // ---- 3D ----
    int FormMe_3D();
    int DrawMe_3D_OpenGL(CPDQW3DOption* option);
    int Export_3D_DXF(CDXF_3D* dxf, CPDQW3DOption* option);

    // ---- project file (pdqw_fadata_io.cpp) ----
    // The document and the ship-load side file beside it; 1 only when both
    // were written whole.
    int SaveData(const char* path);
    // 1 when the document (and the side file, when present) was taken;
    // 0 with the scheme and G_nFileVersion as they were otherwise: no file
    // (silently), another document ("文件格式错误!") or a damaged one
    // ("项目文件已损坏，未读入：" and the first fault).
    int LoadData(const char* path);

    double TopLevel = 0;     // deck level of the 3D model (m)
    double BottomLevel = 0;  // lower 3D extent, base of the imaginary surface (m)
    int ZTLX = 1;            // 0 one platform, 1 two, 2 three
    std::vector<std::unique_ptr<CPDQWZhuangTai>> ZT;
    std::vector<double> SSF;  // joints between consecutive platforms (m)
    std::array<CPDQWMJState, 2> MJState;
    int LJNum = 2;
    std::array<CPDQWLiuJi, kMaxMachines> LJ;
    int LJSGQNum = 2;
    std::array<CPDQWLiuJi, kMaxMachines> LJSGQ;
    int HostValue = 0;  // kept for the host
    CPDQWDMX_KZD TRPM;  // soil profile
    CPDQWDMX KWPM;      // excavation profile
    CPDQWDMX HTPM;      // backfill profile
    double JXM = 0.5;   // imaginary surface ratio, 0 … 1
    pier::CPDQW_CBHZ CBHZ;

private:
    void NamePlatforms();
};

class PIERMODEL_EXPORT CPDQWFangAn : public CPDQWBase {
public:
    CPDQWFangAn();
    CPDQWFangAn(const CPDQWFangAn&) = delete;
    CPDQWFangAn& operator=(const CPDQWFangAn&) = delete;
    ~CPDQWFangAn() override;

    int FormMe_3D();
    int DrawMe_3D_OpenGL(CPDQW3DOption* option);
    // x 0 … GetDX, y 0 … GetDY, z bottom … top, then the centre.
    void GetExtent3D(float* xMin, float* yMin, float* zMin, float* xMax, float* yMax, float* zMax, float* cx,
                     float* cy, float* cz) const;
    // "<second id>-<tag>.xml".
    std::string GetFangAnFileName() const;

    int SecondId = -1;  // with tag (−1 too): the scheme's file name
    std::string Name = "方案xxx";
    int HostValue = 0;  // kept for the host
    std::string HostText1;
    std::string HostText2;
    std::unique_ptr<CPDQWFAData> Data;
};
