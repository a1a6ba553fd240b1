#pragma once
// Terrain lines: the polylines of ground, excavation, slope and water lines
// of a cross-section, a start point and up to 20 segments given as steps,
// running toward +x or, mirrored about the start, toward −x. The slope-row
// form an engineer enters converts to and from a line.

#include <array>
#include <string>

#include <spacekernel/dpoint.h>
#include <spacekernel/dpt_array.h>

#include "gravitymodel_export.h"

class CBase_SGT;

namespace calcframe {
class TextFile;
}

namespace gravitymodel {

// Common base of the geological lines: a name and the virtual record and
// drawing operations.
class GRAVITYMODEL_EXPORT CMTGeology {
public:
    static constexpr std::size_t kNameBytes = 49;

    CMTGeology() = default;
    CMTGeology(const CMTGeology&) = default;
    CMTGeology& operator=(const CMTGeology&) = default;
    virtual ~CMTGeology() = default;

    // Record: the name on a line of its own. 1, or 0 for a null file.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f) const;
    // Draws nothing here.
    virtual void DrawMe(CBase_SGT*, double, double, double) {}

    std::string GeoName;
};

class GRAVITYMODEL_EXPORT CMTGeoTerrain : public CMTGeology {
public:
    static constexpr int kMaxSegments = 20;

    CMTGeoTerrain();

    // The name line, "%f,%f,%d,%d,%d" (start, segment count, style flags),
    // then a "%f,%f" line per segment. Forward is not stored. A record with
    // more than 20 segments keeps the first 20 and skips the rest.
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;
    using CMTGeology::DrawMe;
    // Drawing coordinates x0 + scale·x, y0 + scale·y; a horizontal piece of
    // scale·extension follows the end vertex (plain only when flag is set).
    virtual void DrawMe(CBase_SGT* canvas, double x0, double y0, double scale, int flag, double extension) const;

    // Vertex i; an i above SegCount gives the last vertex.
    double Get_Xi(int i) const;
    double Get_Yi(int i) const;
    // Elevation at x; with atVertical set, a vertical segment at x yields
    // the elevation after it. Single-precision working values, 1e-5.
    double Get_XsY(double x, int atVertical = 0) const;
    // x at which the line reaches y; with atHorizontal set, a level segment
    // at y yields its far end.
    double Get_YsX(double y, int atHorizontal = 0) const;
    // Intersection of the segment (x1, y1)–(x2, y2) with the line, the line
    // continued 10000 m beyond its end; with extend set the segment is first
    // lengthened by 1000 at both ends and tried against a 1000 m ray
    // backward from the start. 1 and the point, or 0.
    int Get_XY(double x1, double y1, double x2, double y2, double& x, double& y, int extend) const;
    // The vertices with elevations in [lower − 1e-5, upper + 1e-5].
    void Get_SectionPt(double upper, double lower, CDPtArray& points) const;
    void TransToPLine(CDPtArray& points) const;
    // 0 and nothing changed when 20 segments are in use, else 1.
    int AddSection(double dx, double dy);
    // The same polyline traversed the other way; Forward kept.
    void Reverse();
    double GetMinY() const;
    double GetMaxY() const;
    // Appends the other line after a connecting segment, both brought to
    // run toward +x first; keeps at most 20 segments (one message when
    // segments are dropped).
    void AddGeoTerrain(const CMTGeoTerrain& other);
    // The part of the line (continued 10000 m beyond its end) from a to b.
    // 0 with the path untouched when either point is not on it, else 1.
    int GetGeoTerrainByPts(const CDPoint& a, const CDPoint& b, CDPtArray& path) const;

    // The label of a sloped segment: "1:" and |dx/dy| with three decimals,
    // trailing zeros and point removed.
    static std::string SlopeLabel(double dx, double dy);

    double X0 = 0.0;
    double Y0 = 0.0;
    int SegCount = 1;
    std::array<double, kMaxSegments> Dx{};
    std::array<double, kMaxSegments> Dy{};
    int GroundStyle = 1;  // 1 ground line with ticks, 0 plain line
    int SlopeLabels = 1;  // 1: sloped segments carry their ratio
    int Forward = 1;      // 1 toward +x, 0 mirrored toward −x; not stored

private:
    // The line's x of a point given in its own frame (mirrored when Forward is 0).
    double ToWorldX(double ownX) const { return Forward ? ownX : 2 * X0 - ownX; }
    // The same line running toward +x.
    CMTGeoTerrain Forwarded() const;
};

// A slope line as entered: per row a height, a ratio 1:m (m ≥ 0 rises, m < 0
// falls) and the platform before the slope (none on the first row).
class GRAVITYMODEL_EXPORT CMTGeoTerrainInPut : public CMTGeology {
public:
    static constexpr int kMaxRows = 20;

    CMTGeoTerrainInPut();

    // Sum of the first n slope heights.
    double GetAllH(int n) const;
    // Rebuilds the line's segments from the rows (start, flags, direction
    // and name untouched); at most 20 segments, one message when cut.
    void ConvertToGeoTerrain(CMTGeoTerrain& line) const;
    // Rebuilds the rows from the line's segments; level segments after the
    // last slope are lost.
    void ConvertFromGeoTerrain(const CMTGeoTerrain& line);

    int RowCount = 0;
    std::array<double, kMaxRows> SlopeH{};     // "坡高(m)"
    std::array<double, kMaxRows> SlopeM{};     // "坡率\n(1:?)"
    std::array<double, kMaxRows> PlatformL{};  // "坡前平台\n长度(m)"
};

// The one message when a line would hold more than 20 segments.
GRAVITYMODEL_EXPORT void ReportSegmentsDropped(int wanted);

}  // namespace gravitymodel
