#pragma once
// Openings through caisson walls: the opening shapes (a circular hole, a
// rectangular opening with chamfered corners), the openings of one wall
// segment (a column repeated in several columns or placed once) and the
// openings of a whole wall (up to 8 segments). Depths are measured down
// from the wall top; outputs come above first, below second; volumes are
// opening area × wall thickness.

#include <array>
#include <vector>

#include "gravitymodel/rect_cell.h"

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

// A circular hole. Views: 0 front, 1 and 2 the two plan directions.
class GRAVITYMODEL_EXPORT CGRQWCXOpenBase {
public:
    virtual ~CGRQWCXOpenBase() = default;

    // The hole and its centre lines at (x, y), unless hidden.
    virtual void Draw(CBase_SGT* canvas, double x, double y, double scale, int detail) const;
    // The hole cut in a side (0, 1) or plan (2) view, unless hidden.
    virtual void Draw_Sign(CBase_SGT* canvas, int view, double x, double y, double scale) const;
    virtual double GetHigh(int view) const;
    virtual double Getwidth(int view) const;
    // "1,diameter,length". 1, or 0 for a null file.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;

    int Hidden = 0;  // not stored
    double Diameter = 0.1;
    double Length = 0.2;  // through the wall
};

// A rectangular opening with 45° chamfers of leg Chamfer at its corners.
class GRAVITYMODEL_EXPORT CGRQWCXOpen : public CGRQWCXOpenBase {
public:
    // The outline centred at (x, y) clockwise from the top edge's left end;
    // with detail, its four dimensions in millimetres inserted at its
    // lower-left corner.
    void Draw(CBase_SGT* canvas, double x, double y, double scale, int detail) const override;
    // The opening cut in a view: rectangle, diagonals and a solid wedge.
    void Draw_Sign(CBase_SGT* canvas, int view, double x, double y, double scale) const override;
    double GetHigh(int view) const override;
    double Getwidth(int view) const override;
    // "width,height,chamfer". 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;

    // 1 when the chamfers fit and the size stays within the limits; else
    // the message "孔洞尺寸不合法!!!" and 0.
    int CheckData(double maxWidth, double maxHeight) const;
    // The opening through a wall of the thickness split at `depth` below its
    // top; centroid depths below the top in z.
    void GetV(double depth, double thickness, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow) const;

    double Width = 0.8;
    double Height = 1.0;
    double Chamfer = 0.2;
};

// The openings of one wall segment.
class GRAVITYMODEL_EXPORT CGRQWCXOpens {
public:
    virtual ~CGRQWCXOpens() = default;

    // All openings split at `depth` below the wall top (x and z of the
    // centroids). A list without openings leaves the outputs as they are.
    // An opening whose size index is outside the sizes is left out.
    void GetV(double depth, double thickness, const std::vector<CGRQWCXOpen>& sizes, double& above,
              CDPoint& cAbove, double& below, CDPoint& cBelow, std::vector<CGRQWDeadWeightRes>& records) const;
    // 1 when every opening lies within the segment and above the wall
    // bottom (each opening at its depth in the column), else 0.
    int CheckData(double segmentLength, double wallHeight, const std::vector<CGRQWCXOpen>& sizes) const;

    // Front view of the openings of a segment of length l0 from (x, y).
    void Draw(double l0, const std::vector<const CGRQWCXOpenBase*>& shapes, CBase_SGT* canvas, double x, double y,
              double scale) const;
    // The openings cut in a side view.
    void Draw_CMT(const std::vector<const CGRQWCXOpenBase*>& shapes, CBase_SGT* canvas, double x, double y,
                  double scale) const;
    // Plan view: along ≠ 0 the wall runs along y.
    void Draw_PMT(CBase_SGT* canvas, double x, double y, double l0, int along, const CGRQWCXOpenBase* shape,
                  double scale) const;

    // Version 2: "2", "has,several", "top,count,0.3,columns,offset,start,gap",
    // the gaps and the size indices. Version 1 spreads one gap and index 0;
    // version ≤ 0 ends the record. Counts beyond what the bytes left can hold
    // are refused (0, list unchanged). 1, or 0 for a null file.
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int HasOpens = 0;
    int SeveralColumns = 0;
    double TopOffset = 0.5;
    int Count = 1;
    double ColumnOffset = 0;
    double FirstColumnStart = 0.5;
    int Columns = 1;
    double ColumnGap = 0.3;
    std::vector<double> Gaps;       // count − 1 clear vertical gaps
    std::vector<int> SizeIndices{0};  // count indices into the sizes
    mutable std::vector<CGRQWDeadWeightRes> Records;  // of the last volume computation
};

// The openings of a whole wall.
class GRAVITYMODEL_EXPORT CGRQWWallOpens {
public:
    static constexpr int kSegments = 8;

    virtual ~CGRQWWallOpens() = default;

    // The list segment i uses (list 0 when all alike); i within 0 … 7.
    const CGRQWCXOpens& GetOpens(int i) const;
    void SetOpens(int i, const CGRQWCXOpens& opens);

    // The wall's openings without horizontal positions (x = thickness/2).
    void GetV_ZGB(double depth, double thickness, const std::vector<CGRQWCXOpen>& sizes, double& above,
                  CDPoint& cAbove, double& below, CDPoint& cBelow);
    // The wall across segments of the widths, walls[i + 1] after segment i;
    // x from the wall's start.
    void GetV_HGB(double depth, double thickness, const double* walls, const double* widths,
                  const std::vector<CGRQWCXOpen>& sizes, double& above, CDPoint& cAbove, double& below,
                  CDPoint& cBelow);

    void Draw(const double* widths, const double* walls,
              const std::vector<std::vector<const CGRQWCXOpenBase*>>& shapes, CBase_SGT* canvas, double x, double y,
              double scale) const;
    void Draw_CMT(int i, const std::vector<const CGRQWCXOpenBase*>& shapes, CBase_SGT* canvas, double x, double y,
                  double scale) const;
    void Draw_PMT(CBase_SGT* canvas, double x, double y, const double* lengths, const double* walls, int along,
                  const std::vector<const CGRQWCXOpenBase*>& shapes, double scale) const;

    // Version 1: "1", "has,allAlike,count", then count lists. A version of 0
    // or less, or more than 8 segments, is refused (0, set unchanged).
    int Load_Data(calcframe::TextFile* f);
    int Save_Data(calcframe::TextFile* f) const;

    int HasOpens = 0;
    int AllAlike = 1;
    int SegmentCount = 0;
    std::array<CGRQWCXOpens, kSegments> Lists;
    std::vector<CGRQWDeadWeightRes> RecordsHGB;
    std::vector<CGRQWDeadWeightRes> RecordsZGB;
};

}  // namespace gravitymodel
