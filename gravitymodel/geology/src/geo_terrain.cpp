/*
 * Keeps a ground or slope line as a start point plus up to kMaxSegments steps of (dx, dy), and
 * converts it to and from a table of platforms and slopes. Vertices are not stored: Get_Xi and
 * Get_Yi sum the steps on demand, and the crossing, path and clipping queries work on vertices
 * built that way. Steps are kept in the line's own frame; ToWorldX gives world x, mirrored when
 * Forward is 0. Code that appends goes through AddSection, which refuses a step once the line is
 * full, so callers count the steps they wanted and report the excess.
 */
#include "gravitymodel/geo_terrain.h"

#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/format.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {
constexpr double kTail = 10000.0;  // the line continued beyond its end
constexpr double kCrossingReach = 1000.0;  // lengthening of a crossing segment
}  // namespace

// Takes the number of steps asked for, not the number lost.
void ReportSegmentsDropped(int wanted) {
    tell_error1(100, "坡线共%d段，超过20段，只保留前20段。", wanted);
}

int CMTGeology::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s\n", TextLine(GeoName));
    return 1;
}

int CMTGeology::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    ReadTextLine(f, kRecordLineCap, kNameBytes, GeoName);
    return 1;
}

CMTGeoTerrain::CMTGeoTerrain() { Dx.fill(10.0); }

int CMTGeoTerrain::Save_Data(calcframe::TextFile* f) const {
    if (!CMTGeology::Save_Data(f)) return 0;
    // Forward is not written, so Load_Data leaves it as it was before the call.
    f->Printf("%f,%f,%d,%d,%d\n", X0, Y0, SegCount, GroundStyle, SlopeLabels);
    for (int i = 0; i < SegCount; ++i) f->Printf("%f,%f\n", Dx[i], Dy[i]);
    return 1;
}

int CMTGeoTerrain::Load_Data(calcframe::TextFile* f) {
    if (!CMTGeology::Load_Data(f)) return 0;
    std::string line;
    // Starting from the present count means an unreadable header line keeps the old number of
    // steps.
    int count = SegCount;
    if (ReadRecordLine(f, kRecordLineCap, line))
        calcframe::vsscanf(line, "%g,%g,%d,%d,%d\n", &X0, &Y0, &count, &GroundStyle, &SlopeLabels);
    SegCount = std::clamp(count, 0, kMaxSegments);
    for (int i = 0; i < SegCount; ++i)
        if (ReadRecordLine(f, kRecordLineCap, line)) calcframe::vsscanf(line, "%g,%g\n", &Dx[i], &Dy[i]);
    // The surplus step records are read past so that whatever follows in the file starts at its
    // own first line.
    if (count > kMaxSegments) {
        ReportSegmentsDropped(count);
        SkipRecordLines(f, kRecordLineCap, count - kMaxSegments);
    }
    return 1;
}

// Vertex i lies after the first i steps. An i beyond SegCount gives the last vertex, and zero or
// less gives the start.
double CMTGeoTerrain::Get_Xi(int i) const {
    double s = X0;
    for (int k = 0; k < std::min(i, SegCount); ++k) s += Dx[k];
    return ToWorldX(s);
}

double CMTGeoTerrain::Get_Yi(int i) const {
    double s = Y0;
    for (int k = 0; k < std::min(i, SegCount); ++k) s += Dy[k];
    return s;
}

// Walks the steps until one holds x and interpolates there; outside the line the nearer end's
// elevation holds level. At a vertical step atVertical chooses the side: with start (0, 0) and
// steps (10, 0), (0, 5), (10, 0) on a forward line, x = 10 gives 0 when atVertical is 0 and 5
// otherwise.
double CMTGeoTerrain::Get_XsY(double x, int atVertical) const {
    const float X = static_cast<float>(ToWorldX(x));  // own frame: mirroring is its own inverse
    float xs = static_cast<float>(X0), ys = static_cast<float>(Y0);
    float result = ys;
    for (int i = 0; i < SegCount; ++i) {
        const float xe = xs + static_cast<float>(Dx[i]);
        const float ye = ys + static_cast<float>(Dy[i]);
        if (std::fabs(xe - xs) <= kTol) {
            if (std::fabs(X - xs) <= kTol && atVertical == 0) return ys;
        } else if (std::fabs(X - xs) <= kTol) {
            return ys;
        } else if (std::min(xs, xe) < X && X < std::max(xs, xe)) {
            result = ys + (X - xs) * (ye - ys) / (xe - xs);
            break;
        } else if (std::fabs(X - xe) <= kTol) {
            // A vertical step right after this vertex must decide the elevation itself, so the
            // search goes on instead of returning here.
            const bool verticalNext = i + 1 < SegCount && std::fabs(Dx[i + 1]) < kTol;
            if (!verticalNext) return ye;
        }
        result = ye;
        xs = xe;
        ys = ye;
    }
    // Beyond the start (on the side away from the line) or beyond the end.
    float xEnd = static_cast<float>(X0);
    for (int i = 0; i < SegCount; ++i) xEnd += static_cast<float>(Dx[i]);
    const float start = static_cast<float>(X0);
    // The steps may run towards smaller x, so "before the start" and "past the end" are judged
    // along the line's net direction.
    const float dir = xEnd >= start ? 1.0f : -1.0f;
    if (dir * (X - start) < -kTol) return Y0;
    if (dir * (X - xEnd) > kTol) return Get_Yi(SegCount);
    return result;
}

// Returns the x of the first step that reaches elevation y, so on a line that rises and falls the
// earlier crossing wins. A step (10, 5) from (0, 0) gives 0 + 2.5 * 10 / 5 = 5 for y = 2.5 on a
// forward line.
double CMTGeoTerrain::Get_YsX(double y, int atHorizontal) const {
    const float Y = static_cast<float>(y);
    float xs = static_cast<float>(X0), ys = static_cast<float>(Y0);
    float result = xs;
    bool found = false;
    for (int i = 0; i < SegCount && !found; ++i) {
        const float xe = xs + static_cast<float>(Dx[i]);
        const float ye = ys + static_cast<float>(Dy[i]);
        if (std::fabs(ye - ys) > kTol) {
            found = true;
            if (std::fabs(Y - ys) <= kTol)
                result = xs;
            else if (std::min(ys, ye) - kTol < Y && Y < std::max(ys, ye) + kTol)
                result = xs + (Y - ys) * (xe - xs) / (ye - ys);
            else if (std::fabs(Y - ye) <= kTol)
                result = xe;
            else
                found = false;
        } else if (std::fabs(Y - ys) <= kTol) {
            // On a level step every x fits; atHorizontal picks its far end, otherwise its near end
            // is taken.
            result = atHorizontal ? xe : xs;
            found = true;
        }
        xs = xe;
        ys = ye;
    }
    if (!found) result = xs;  // the last vertex
    return ToWorldX(result);
}

// Returns 1 with the first crossing in line order, or 0 if there is none. With extend the given
// segment grows by kCrossingReach at both ends along its own slope: (0, 0)-(1, 2) becomes (-1000,
// -2000)-(1001, 2002). A vertical segment has no slope to follow and grows in y instead.
int CMTGeoTerrain::Get_XY(double x1, double y1, double x2, double y2, double& x, double& y, int extend) const {
    if (extend) {
        if (std::fabs(x2 - x1) > kTol) {
            const double slope = (y2 - y1) / (x2 - x1);
            const double dLeft = x1 < x2 ? -kCrossingReach : kCrossingReach;  // moves x1 outward
            y1 += slope * dLeft;
            x1 += dLeft;
            y2 -= slope * dLeft;
            x2 -= dLeft;
        } else {
            const double dLow = y1 < y2 ? -kCrossingReach : kCrossingReach;
            y1 += dLow;
            y2 -= dLow;
        }
        // The level stretch in front of the start is tested before the line itself, so a crossing
        // there takes precedence.
        const double back = Forward ? -kCrossingReach : kCrossingReach;
        if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, X0, Y0, X0 + back, Y0, x, y, kTol)) return 1;
    }
    CDPtArray pts;
    TransToPLine(pts);
    const CDPoint& last = pts[pts.GetUpperBound()];
    // The level tail past the end takes part whether or not extend is set.
    pts.Add(CDPoint(last.x + (Forward ? kTail : -kTail), last.y, 0));
    for (int i = 0; i + 1 < pts.GetSize(); ++i)
        if (JH_GetInterPoint_LineSection(x1, y1, x2, y2, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, x, y,
                                         kTol))
            return 1;
    return 0;
}

// Keeps just the vertices inside the elevation band, edges included; points where a step crosses
// an edge of the band are not added.
void CMTGeoTerrain::Get_SectionPt(double upper, double lower, CDPtArray& points) const {
    points.RemoveAll();
    for (int i = 0; i <= SegCount; ++i) {
        const double yi = Get_Yi(i);
        if (yi >= lower - kTol && yi <= upper + kTol) points.Add(CDPoint(Get_Xi(i), yi, 0));
    }
}

// Gives SegCount + 1 points, at least the start, which is why callers may read the last one
// without an empty check.
void CMTGeoTerrain::TransToPLine(CDPtArray& points) const {
    points.RemoveAll();
    for (int i = 0; i <= SegCount; ++i) points.Add(CDPoint(Get_Xi(i), Get_Yi(i), 0));
}

int CMTGeoTerrain::AddSection(double dx, double dy) {
    if (SegCount >= kMaxSegments) return 0;
    Dx[SegCount] = dx;
    Dy[SegCount] = dy;
    ++SegCount;
    return 1;
}

void CMTGeoTerrain::Reverse() {
    // The end point must be read first, since Get_Xi and Get_Yi sum the very steps that are turned
    // round below.
    const double xe = Get_Xi(SegCount), ye = Get_Yi(SegCount);
    std::reverse(Dx.begin(), Dx.begin() + SegCount);
    std::reverse(Dy.begin(), Dy.begin() + SegCount);
    for (int i = 0; i < SegCount; ++i) {
        Dx[i] = -Dx[i];
        Dy[i] = -Dy[i];
    }
    X0 = xe;
    Y0 = ye;
}

double CMTGeoTerrain::GetMinY() const {
    double m = Y0;
    for (int i = 1; i <= SegCount; ++i) m = std::min(m, Get_Yi(i));
    return m;
}

double CMTGeoTerrain::GetMaxY() const {
    double m = Y0;
    for (int i = 1; i <= SegCount; ++i) m = std::max(m, Get_Yi(i));
    return m;
}

// Gives the same world line with Forward set, walked from its other end.
CMTGeoTerrain CMTGeoTerrain::Forwarded() const {
    CMTGeoTerrain line = *this;
    if (Forward) return line;
    line.X0 = Get_Xi(SegCount);
    line.Y0 = Get_Yi(SegCount);
    std::reverse(line.Dx.begin(), line.Dx.begin() + SegCount);
    std::reverse(line.Dy.begin(), line.Dy.begin() + SegCount);
    // Only the rises change sign. A mirrored step (3, 2) goes 3 left and 2 up; walked backwards it
    // goes 3 right and 2 down, so its run stays positive.
    for (int i = 0; i < SegCount; ++i) line.Dy[i] = -line.Dy[i];
    line.Forward = 1;
    return line;
}

void CMTGeoTerrain::AddGeoTerrain(const CMTGeoTerrain& other) {
    *this = Forwarded();
    const CMTGeoTerrain o = other.Forwarded();
    // Counted before appending, because AddSection changes SegCount. The extra one is the joining
    // step: 12 + 1 + 9 = 22.
    const int wanted = SegCount + 1 + o.SegCount;
    AddSection(o.X0 - Get_Xi(SegCount), o.Y0 - Get_Yi(SegCount));
    for (int i = 0; i < o.SegCount; ++i) AddSection(o.Dx[i], o.Dy[i]);
    if (wanted > kMaxSegments) ReportSegmentsDropped(wanted);
}

// Builds the path from a to b along the line and its level tail, in either direction. If a lies on
// segment 0 and b on segment 2 the path is a, v[1], v[2], b; swapped, it is a, v[2], v[1], b.
// Points on one segment are joined directly. If either is off the line the result is 0 and path is
// left alone.
int CMTGeoTerrain::GetGeoTerrainByPts(const CDPoint& a, const CDPoint& b, CDPtArray& path) const {
    CDPtArray v;
    TransToPLine(v);
    const CDPoint last = v[v.GetUpperBound()];
    v.Add(CDPoint(last.x + (Forward ? kTail : -kTail), last.y, 0));
    auto segmentOf = [&v](const CDPoint& p) {
        for (int s = 0; s + 1 < v.GetSize(); ++s)
            if (JH_TestPointIn_LineSection(p.x, p.y, v[s].x, v[s].y, v[s + 1].x, v[s + 1].y, kTol)) return s;
        return -1;
    };
    const int sa = segmentOf(a), sb = segmentOf(b);
    if (sa < 0 || sb < 0) return 0;
    path.RemoveAll();
    path.Add(a);
    if (sa < sb)
        for (int i = sa + 1; i <= sb; ++i) path.Add(v[i]);
    else
        for (int i = sa; i > sb; --i) path.Add(v[i]);
    path.Add(b);
    return 1;
}

// Run per unit of rise, without trailing zeros: (3, -2) gives "1.500" and then "1:1.5". dy must
// not be zero.
std::string CMTGeoTerrain::SlopeLabel(double dx, double dy) {
    std::string ratio = winport::Format("%.3f", std::fabs(dx / dy));
    while (!ratio.empty() && ratio.back() == '0') ratio.pop_back();
    if (!ratio.empty() && ratio.back() == '.') ratio.pop_back();
    return "1:" + ratio;
}

CMTGeoTerrainInPut::CMTGeoTerrainInPut() {
    SlopeH.fill(1.0);
    SlopeM.fill(1.0);
}

double CMTGeoTerrainInPut::GetAllH(int n) const {
    double sum = 0.0;
    for (int i = 0; i < std::min(n, kMaxRows); ++i) sum += SlopeH[i];
    return sum;
}

// Each row gives an optional level step followed by a slope step. The line's start point is kept;
// its old steps are replaced.
void CMTGeoTerrainInPut::ConvertToGeoTerrain(CMTGeoTerrain& line) const {
    line.SegCount = 0;
    int wanted = 0;
    const int rows = std::clamp(RowCount, 0, kMaxRows);
    for (int i = 0; i < rows; ++i) {
        if (std::fabs(PlatformL[i]) > kTol) {
            ++wanted;
            line.AddSection(PlatformL[i], 0.0);
        }
        // SlopeM is run per rise and its sign tells up from down: height 4 with ratio -1.5 becomes
        // the step (6, -4).
        const double run = std::fabs(SlopeM[i]) * SlopeH[i];
        ++wanted;
        line.AddSection(run, SlopeM[i] >= 0 ? SlopeH[i] : -SlopeH[i]);
    }
    if (wanted > CMTGeoTerrain::kMaxSegments) ReportSegmentsDropped(wanted);
}

// Level steps are summed into the platform of the next slope row, so neighbouring ones merge. The
// step (6, -4) gives height 4 and ratio -1.5 again.
void CMTGeoTerrainInPut::ConvertFromGeoTerrain(const CMTGeoTerrain& line) {
    RowCount = 0;
    PlatformL[0] = 0.0;
    for (int i = 0; i < line.SegCount; ++i) {
        const double dx = line.Dx[i], dy = line.Dy[i];
        if (std::fabs(dy) >= kTol) {
            if (RowCount >= kMaxRows) break;
            SlopeH[RowCount] = std::fabs(dy);
            SlopeM[RowCount] = dx / dy;
            ++RowCount;
            // The next platform is cleared here because level steps add to it with +=.
            if (RowCount < kMaxRows) PlatformL[RowCount] = 0.0;
        } else if (RowCount < kMaxRows) {
            PlatformL[RowCount] += dx;
        }
    }
}

}  // namespace gravitymodel
