#pragma once
// The horizontal pressure on a vertical wall for one water level: the
// wave-pressure profile (pressures at elevations, top first; two points may
// share an elevation, a step), a linear current-pressure profile and a few
// further results of the wave-force calculation.

#include <vector>

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CBLOneResData {
public:
    CBLOneResData() { IniData(); }
    CBLOneResData(const CBLOneResData&) = default;
    CBLOneResData& operator=(const CBLOneResData&) = default;

    // Reset: reals 0 but the bottom of the current profile (−9.0), both
    // flags 1, bed type and wave state 0, clause 1, no points. 1.
    int IniData();

    // Record: "%f,%f,%f,%f" (the current profile), "%d,%f,%f,%f,%d" (mode
    // flag, base pressure, the two results, n), then the n elevations and
    // the n pressures, each array in lines of at most 15 "%g," values.
    // Reading a negative n ends the record after its second line with the
    // profile kept; n is never taken beyond what the bytes left can hold.
    // 1, or 0 for a null file.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Inserts a point at z with the pressure interpolated between the two
    // points enclosing it by more than 1e-5; nothing when z lies within
    // 1e-5 of a point or outside the profile. 1.
    int InsertPos(double z);

    // The pressure at z: 2 with the base pressure in mode 1 at or below the
    // reference elevation; 1 with the interpolated pressure; 0 (p = 0) at or
    // above the top, below the profile or without points.
    int GetBoLangLiPz(double& p, double z, double zRef, int mode) const;

    // The profile cut to [bottom, top], its end points interpolated. 1, or 0
    // (outputs empty) with fewer than two points, top < bottom, or bottom
    // more than 1e-5 above the first point.
    int GetBoLangFenBu(std::vector<double>& elevations, std::vector<double>& pressures, double top,
                       double bottom) const;

    // Resultant force of the profile between the elevations and the
    // elevation where it acts (bottom when the force vanishes). 1, or 0 with
    // fewer than two points.
    int GetBoLangHeLi(double& force, double& z, double top, double bottom) const;

    // Resultant of the current pressure between the elevations, clipped to
    // the current profile, and where it acts. 1 computed, 0 none.
    int GetShuiLiuLi(double& force, double& z, double top, double bottom) const;

    // The pressure diagram against the wall line x, point i at height
    // y + elevation[i], positive pressures to the left. normalise > 0 scales
    // the largest magnitude (at least 1) to `scale` and draws the wall line.
    // 1, or 0 for a null canvas or fewer than two points.
    int Draw_BoLangLi(double x, double y, CBase_SGT* canvas, int normalise, double scale) const;
    // The diagram with its wall from y + wallTop to y + wallBottom, the
    // still-water line and level mark, and the height of the first segment
    // dimensioned. 1, or 0 for a null canvas.
    int Draw_BoLangLi(CBase_SGT* canvas, float x, float y, float wallTop, float wallBottom, float level,
                      float scale) const;

    // Points in use: n within the lengths of both lists, never below 0.
    int PointCount() const;

    double CurrentTopP = 0.0;        // current pressure at the top
    double CurrentTopElev = 0.0;     // top elevation of the current profile
    double CurrentBottomP = 0.0;     // current pressure at the bottom
    double CurrentBottomElev = -9.0; // bottom elevation of the current profile
    double Unstored = 0.0;           // not stored in files
    int UnstoredFlag = 1;            // not stored in files
    int BedType = 0;                 // bed class of the wave state; not stored in files
    int WaveState = 0;               // 0 standing, 1 far-breaking, 2 near-breaking; not stored
    int Clause = 1;                  // standing-wave clause 0, 1, 2 (8.1.2–8.1.4); not stored
    int n = 0;                       // points of the profile
    std::vector<double> Elevations;  // top first
    std::vector<double> Pressures;   // one per elevation
    int ModeFlag = 1;
    double BasePressure = 0.0;  // GetBoLangLiPz's answer at or below the reference in mode 1
    double Result1 = 0.0;
    double Result2 = 0.0;
};

// Seven further wave-force inputs of the wave-force tool.
class GRAVITYMODEL_EXPORT CBLExtData {
public:
    // One line "%f,%f,%f,%d,%f,%f,%f". 1, or 0 for a null file.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    double Value1 = 0.0;
    double Value2 = 0.7;
    double BedSlope = 0.0;             // slope of the bed in front of the structure
    int HasShoulderBlock = 0;          // "是否有护肩方块"
    double ShoulderBlockHeight = 1.0;  // m
    double Value6 = 1.0;
    double Value7 = 1.0;
};

}  // namespace gravitymodel
