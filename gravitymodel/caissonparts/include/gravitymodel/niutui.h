#pragma once
// A corbel along a wall and the toe at the foot of a caisson wall: a flat
// top over an underside that slopes from the root at the wall face to the
// tip. Both store "1" (version) and their three reals.

#include <spacekernel/dpt_array.h>

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWNiuTui {
public:
    virtual ~CGRQWNiuTui() = default;

    // Width above 0 and at least one height above 0.
    int IsHave() const;
    // The closed outline from the top at the wall face (x, y), x toward the
    // tip, y up.
    void Draw(CBase_SGT* canvas, double x, double y) const;
    // Splits the corbel, extruded over `length`, at a plane `depth` below
    // its top. Centroids are written with SetX (from the wall face) and
    // SetZ (depth below the top); a part that is not there keeps its
    // centroid. No corbel or no volume: both volumes 0, centroids kept.
    void GetV(double depth, double length, double& volumeUp, CDPoint& centroidUp, double& volumeDown,
              CDPoint& centroidDown) const;

    // 1, or 0 for a null file or (reading) a version of 0 or less.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    double Width = 0.25;       // from the wall face to the tip
    double RootHeight = 0.5;   // depth of the underside at the wall face
    double EndHeight = 0.25;   // depth of the underside at the tip

private:
    void GetVertexs(double x, double y, CDPtArray& pts) const;
};

class GRAVITYMODEL_EXPORT CGRQWToe {
public:
    virtual ~CGRQWToe() = default;

    // Length above 0 and at least one thickness above 0.
    int IsHave() const;
    // Splits the toe, extruded over `length`, at a level above its bottom:
    // centroids (x from the wall face, y above the bottom); z is not written.
    // No toe or no section: all four outputs 0.
    void GetV(double level, double length, double& vAbove, CDPoint& cAbove, double& vBelow, CDPoint& cBelow) const;

    // 1, or 0 for a null file or (reading) a version of 0 or less.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    double m_Len = 1.0;    // projection from the wall face
    double m_HRoot = 0.8;  // thickness at the wall face
    double m_HEnd = 0.4;   // thickness at the tip
};

}  // namespace gravitymodel
