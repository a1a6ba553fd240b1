#pragma once
// The breast wall cast on top of a caisson along the wharf front: one of
// four section shapes, an optional chamfer at the lower seaward corner, an
// optional utility trench open at the top, an optional hole, and an
// embedding depth into the caisson. Outline points run clockwise from the
// top-left corner, x absolute (from the wall's front x), y 0 at the top and
// negative downward.

#include <string>
#include <vector>

#include "gravitymodel/goujian_base.h"

#include "gravitymodel_export.h"

class CBase_SGT;

namespace gravitymodel {

// A hole through the wall or the trench in its top.
class CGRQWXiongQiangHole {
public:
    // "kind", "x,y,r3", "height,width,r6,r7". 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;
    // The rectangle (kind 0) centred at (x + s·m_x, y − s·m_y) with its centre
    // cross. 1, or 0 for a null canvas.
    int Draw(CBase_SGT* canvas, double x, double y, double scale) const;

    int m_nKind = 0;        // 0 rectangular (the only kind drawn)
    double m_x = 2.0;       // centre from the wharf front line
    double m_y = 2.0;       // centre below the wall top
    double m_r3 = 0;
    double m_Height = 1.0;
    double m_Width = 0.8;
    double m_r6 = 1.0, m_r7 = 1.0;
};

class GRAVITYMODEL_EXPORT CGRQWXiongQiang : public CMTGouJianBase {
public:
    CGRQWXiongQiang();

    double GetH() const { return m_h; }
    double GetTopBG() const override { return m_h + BottomY; }

    // The outline (see above); stores the corner points. The point count.
    int GetGouJianJiaoDian(CDPtArray& pts) override;
    // The outline with a rectangle of the depth under its bottom.
    void GetGouJianJiaoDianHaveInsert(double depth, CDPtArray& pts);
    // The outline with the embedded depth (within 0 … m_tInsert) and the
    // trench notch moved into `trench`. The outline's count.
    int GetNoGrooveJiaoDian(CDPtArray& outline, CDPtArray& trench, double depth);
    // The landward face from the top-right to the bottom-right corner.
    int GetQiangBeiJieDian(CDPtArray& pts);

    // Adds the wall's weight at the level into g: the outline less the
    // trench, plus the embedded part, less the hole. 1.
    int GetGouJianW(int flag, double level, CMTGouJianGravity& g) override;
    // The same with the embedded depth (within 0 … m_tInsert) for this call.
    int GetGouJianW(int flag, double level, double depth, CMTGouJianGravity& g);

    // Appends "错误:" messages for the chamfer sizes and for a trench or hole
    // outside the wall. 0.
    int CheckData(double, std::vector<std::string>& errors, std::vector<std::string>& warnings);

    // The wall (embedded by depth) at (x, y) with scale, and its hole. 1.
    int Draw_CMT(CBase_SGT* canvas, double x, double y, double scale, double depth);

    // The member record, the shape line (version 2), m_kInsert, the hole,
    // the trench flag and the trench. 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    int m_nType = 3;          // section shape 0 … 3
    double m_b = 5.2;         // bottom width
    double m_h = 3.6;         // height
    double m_b1 = 4.0;        // top width (shapes 1 to 3)
    double m_h1 = 1.5;        // vertical lower part of the back (shapes 2, 3)
    double m_h2 = 0;          // middle part of the back (shape 3)
    double m_b2 = 0;          // widening of the upper back (shape 3)
    double m_rSpare = 0;
    double m_hChamfer = 0;    // chamfer height h′
    double m_bChamfer = 0;    // chamfer width b′
    int m_bHole = 0;
    CGRQWXiongQiangHole m_Hole;
    int m_bGroove = 0;
    CGRQWXiongQiangHole m_Groove;
    double m_tInsert = 0;     // embedding depth into the caisson
    double m_kInsert = 1.0;   // weight factor of the embedded part

private:
    bool HasChamfer() const;
    // Shifted so that the bottom lies at the bottom elevation.
    double Lift() const { return BottomY + m_h; }
    // The hole rectangle, y from the top.
    CDPtArray HoleRect() const;
};

}  // namespace gravitymodel
