#pragma once
// The stand-alone settlement tool's input: one strip foundation with its
// design base pressures on the ground after excavation, the side loads
// beside it, one borehole whose mouth is the natural ground, and the
// options of the layer-wise summation. Horizontal positions share one axis
// on which the base occupies 0 ≤ x ≤ B; elevations in m, pressures in kPa.

#include <vector>

#include <gravitymodel/borehole.h>
#include <gravitymodel/mt_load_kinds.h>
#include <toolframe/tool_data.h>

class CBase_SGT;

namespace subsidence {

class CChenJiangToolData : public CToolData {
public:
    static constexpr int kFileVersion = 1;

    // The defaults, one side load at −8 of width 4 with 30/30 kPa, and the
    // first two layers named "地层1" and "地层2".
    CChenJiangToolData();

    // "1"; the 13-field parameter line (the water level twelfth); the
    // side-load count and records; the borehole. 0 for a null file, else 1.
    int WriteTo(calcframe::TextFile* f) const;
    // Reads into a copy that replaces this object only when the file is
    // whole: 0 for a null file, a file that ends inside a record or a count
    // the file cannot hold, or a version line missing, of 0 or less or newer
    // (object unchanged); 1 otherwise. A negative count keeps the side loads
    // as they are and reads no record. The borehole's place and mouth are
    // read as stored, but every run takes them from the calculation point
    // and the natural ground (the parameter line's copies count).
    int ReadFrom(calcframe::TextFile* f);

    // The input sketch: side loads, ground line, base pressure, the
    // calculation vertical, elevation marks and water level; a point (x, z)
    // at (x0 + scale·x, y0 + scale·z).
    void DrawInputSketch(CBase_SGT* canvas, double x0, double y0, double scale) const;
    // The column of elevation marks (natural ground, ground, each layer
    // bottom) at x, elevations measured from y0.
    void DrawElevationMarks(CBase_SGT* canvas, double x, double y0, double textFactor, double scale) const;

    double groundLevel = -1.0;        // "地面标高(m)": the base and the ground after excavation
    double naturalGround = 0.0;       // "原地面标高(m)": the borehole's mouth
    double waterLevel = -5.0;         // "水位标高(m)"
    double baseWidth = 5.0;           // "基础底宽(m)" B
    double p0 = 30.0;                 // "P`0~(kPa)" at x = 0
    double p1 = 40.0;                 // "P`1~(kPa)" at x = B
    double tau = 10.0;                // "τ(kPa)"
    double stressRatio = 0.2;         // "压缩层应力比"
    double ms = 1.0;                  // "修正系数ms"
    double pointX = -2.0;             // "计算点位置(m)"
    int atTime = 0;                   // also the settlement after `months` (file only)
    double months = 1.0;              // months of 30 days (file only)
    int soilState = 0;                // "地基土状态": 0 正常固结, 1 欠固结, 2 超固结
    std::vector<gravitymodel::CMTChenJiangLoad> sideLoads;  // "边载信息"
    gravitymodel::CMTBZZK borehole;   // "土层信息"

protected:
    int WriteData(calcframe::TextFile& file) override { return WriteTo(&file); }
    int ReadData(calcframe::TextFile& file) override { return ReadFrom(&file); }
};

// The default side load of a new data object.
gravitymodel::CMTChenJiangLoad DefaultSideLoad();

// The stand-alone descriptor: "CJT", "沉降计算工具", one figure tab, one
// report tab.
void ChenJiangToolDescriptor(CChenJiangToolData& data);

}  // namespace subsidence
