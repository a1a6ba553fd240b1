#pragma once
// The load family of the wharf data model: a named load with display
// settings, and the drawable kinds (concentrated, distributed between two
// points, vertical on a stretch, yard load). Angles are degrees
// anticlockwise from +x (270 points straight down). Every kind writes its
// whole record through the virtual Save_Data, also through a CMTLoad&.

#include <string>
#include <string_view>

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CMTLoad {
public:
    static constexpr std::size_t kNameBytes = 49;

    CMTLoad() = default;
    CMTLoad(const CMTLoad&) = default;
    CMTLoad& operator=(const CMTLoad&) = default;
    virtual ~CMTLoad() = default;

    // The name on a line of its own. 1, or 0 for a null file.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    // The name cut to 49 GBK bytes on a character boundary.
    void SetName(std::string_view name);

    std::string Name;  // the only field the records store
    // Display settings, never stored.
    double FixedArrowLength = 1.0;  // arrow length when AutoArrowLength is 0
    std::string Unit;               // appended to drawn values
    int Decimals = 3;               // decimals of drawn values
    double TextHeight = 0.5;        // value text height per unit of drawing scale
    int AutoArrowLength = 1;        // 1: the arrow length follows the value

protected:
    int LoadName(calcframe::TextFile* f);
    int SaveName(calcframe::TextFile* f) const;
};

// What a load arrow or a row of load arrows is drawn with: the values the
// drawing hands the pen, worked out from the load, the canvas's arrow
// settings and the scale.
struct LoadDrawParams {
    bool draws = false;         // false: nothing to draw
    double textHeight = 0;      // pen text height (scale · text height)
    double arrowLength = 0;     // pen arrow: first setting (2·s·k2/k1, or 0)
    double arrowWidth = 0;      // pen arrow: second setting s
    double value1 = 0;          // value shown at the start (sign picks the side)
    double value2 = 0;          // value shown at the end (rows only)
    double length1 = 0;         // arrow length at the start
    double length2 = 0;         // arrow length at the end (rows only)
    double rotation = 0;        // degrees the pen drawing is turned by when inserted
    double lineLength = 0;      // row length (scale · L)
    double lineAngle = 0;       // row direction inside the pen drawing
    int arrowCount = 0;         // N of the row
    std::string label1, label2; // value labels with the unit
};

// A concentrated load at (x, y).
class GRAVITYMODEL_EXPORT CMTLoadJiZhong : public CMTLoad {
public:
    CMTLoadJiZhong() { Decimals = 2; }

    // The name, then "x,y,angle,value". 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    LoadDrawParams GetDrawParams(const CBase_SGT& canvas, double scale) const;
    // One arrow inserted at (x0 + scale·x, y0 + scale·y); nothing for a value
    // below 1e-5. 1.
    int DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) const;

    double x = 0, y = 0;
    double Angle = 270;
    double Value = 0;
};

// A distributed load from point 1 to point 2, q1 at point 1 to q2 at point 2.
class GRAVITYMODEL_EXPORT CMTLoadFenBu : public CMTLoad {
public:
    // The name, then "x1,y1,x2,y2,angle,q1,q2". 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // For coinciding points the load is a concentrated load of q1 at point 1
    // (AsConcentrated); its parameters are then that load's.
    LoadDrawParams GetDrawParams(const CBase_SGT& canvas, double scale) const;
    bool IsConcentrated() const;
    CMTLoadJiZhong AsConcentrated() const;
    // A row of arrows inserted at point 1; nothing when both intensities are
    // below 1e-5. 1.
    int DrawMe(CBase_SGT* canvas, double x0, double y0, double scale) const;

    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Angle = 0;
    double q1 = 0, q2 = 0;
};

// A downward load on the stretch from StartX to StartX + Length (y = 0).
class GRAVITYMODEL_EXPORT CMTLoadFenBuShuXiang : public CMTLoad {
public:
    // The name, then "startX,length,q1,q2". 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // The same load as a distributed load between two points, angle 270,
    // with this load's arrow length, unit, decimals and text height.
    CMTLoadFenBu AsFenBu() const;
    int DrawMe(CBase_SGT* canvas, double x0, double y0, double scale);

    double StartX = 0;
    double Length = 0;
    double q1 = 0, q2 = 0;
};

// A yard load ("堆货荷载").
class CMTLoadDuiHuo : public CMTLoadFenBuShuXiang {
public:
    CMTLoadDuiHuo() { Name = "堆货荷载"; }
};

}  // namespace gravitymodel
