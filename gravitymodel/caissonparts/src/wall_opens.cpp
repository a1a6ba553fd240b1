// Openings of a wall segment and of a whole wall: volumes, checks,
// drawings and records.

#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <quaytables/record_arrays.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/wall_opens.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

CGRQWDeadWeightRes OpeningRecord(double above, const CDPoint& cAbove, double below, const CDPoint& cBelow) {
    CGRQWDeadWeightRes r;
    r.VAbove = above;
    r.CAbove = cAbove;
    r.VBelow = below;
    r.CBelow = cBelow;
    return r;
}

// The layouts the writers write: a segment's list (version 1: one gap for
// all, no index array) and a whole wall's.
constexpr int kListVersion = 2;
constexpr int kWallVersion = 1;
// The values a line of the list's arrays holds, as the writer writes them.
constexpr int kArrayPerLine = 10;

// Whether the array block at the read position has the header the writer
// writes for n values: "<10>,<lines of n>". When not, the header line is
// taken and its field noted.
bool ArrayHeaderFits(calcframe::TextFile* f, int n) {
    // Judges the header on a view of the unread bytes, so the read position stays put. A matching
    // header is therefore still there for LoadMutiAry, which is called right after this check.
    std::string_view rest = std::string_view(f->Bytes()).substr(f->Bytes().size() - f->BytesLeft());
    while (rest.starts_with("##")) {
        const std::size_t end = rest.find('\n');
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    int perLine = 0, lines = -1;
    if (calcframe::vsscanf(rest.substr(0, rest.find('\n')), "%d,%d", &perLine, &lines) != 2) return false;
    // Rounds up to whole lines of ten: n = 11 gives (11 + 9) / 10 = 2, n = 10 gives 1, and an
    // empty array gives 0.
    const int need = (n + kArrayPerLine - 1) / kArrayPerLine;
    if (perLine == kArrayPerLine && lines == need) return true;
    std::string header;
    ReadRecordLine(f, kLongRecordLineCap, header);
    if (perLine != kArrayPerLine)
        RecordFlagKnown(*f, perLine, kArrayPerLine, kArrayPerLine, 1);
    else
        calcframe::NoteReadFault(calcframe::FieldOutOfRangeText(*f, 2, "行数", lines, need, need));
    return false;
}

// Returns null for an index outside the table, and the callers decide what that means: GetV counts
// no volume, CheckData rejects the list. The pointer goes into the caller's vector and holds only
// while that vector is unchanged.
const CGRQWCXOpen* SizeOf(const std::vector<CGRQWCXOpen>& sizes, int index) {
    return index >= 0 && index < static_cast<int>(sizes.size()) ? &sizes[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// ---- one segment ----

void CGRQWCXOpens::GetV(double depth, double thickness, const std::vector<CGRQWCXOpen>& sizes, double& above,
                        CDPoint& cAbove, double& below, CDPoint& cBelow,
                        std::vector<CGRQWDeadWeightRes>& records) const {
    // Without openings the outputs and records stay as they were, so callers must zero the volumes
    // beforehand, as both whole-wall methods do.
    if (!HasOpens) return;
    records.clear();
    // d is the distance from the wall top to the top of opening i. With TopOffset 1, a first
    // height of 2 and a gap of 0.5, the second opening has d = 3.5, and a depth of 4 reaches its
    // GetV as 0.5.
    double d = TopOffset, sumUp = 0, sumDown = 0, momentUp = 0, momentDown = 0;
    for (int i = 0; i < Count && i < static_cast<int>(SizeIndices.size()); ++i) {
        const CGRQWCXOpen* size = SizeOf(sizes, SizeIndices[static_cast<std::size_t>(i)]);
        if (size) {
            CGRQWDeadWeightRes r;
            size->GetV(depth - d, thickness, r.VAbove, r.CAbove, r.VBelow, r.CBelow);
            r.CAbove.z += d;
            r.CBelow.z += d;
            sumUp += r.VAbove;
            sumDown += r.VBelow;
            momentUp += r.VAbove * r.CAbove.z;
            momentDown += r.VBelow * r.CBelow.z;
            records.push_back(r);
        }
        // An index without a size adds no height, but its gap still counts; a Gaps array that is
        // too short supplies 0.
        if (i + 1 < Count)
            d += (size ? size->Height : 0.0) + (i < static_cast<int>(Gaps.size()) ? Gaps[static_cast<std::size_t>(i)] : 0.0);
    }
    // The loop covers one column, and the records keep that column's volumes. The factor n enters
    // only the totals; it cancels in the centroids, because the moments are multiplied by it too.
    const int n = SeveralColumns ? Columns : 1;
    above = n * sumUp;
    below = n * sumDown;
    // Keeps a vanishing volume out of the division. The caller's centroid then stays unchanged, so
    // look at the volume before using it.
    if (above > kThin) {
        cAbove.x = 0;
        cAbove.z = n * momentUp / above;
    }
    if (below > kThin) {
        cBelow.x = 0;
        cBelow.z = n * momentDown / below;
    }
}

// Returns 1 when the openings fit and 0 at the first one that does not. An empty list fits; a size
// index that is absent or outside the table fails.
int CGRQWCXOpens::CheckData(double segmentLength, double wallHeight, const std::vector<CGRQWCXOpen>& sizes) const {
    if (Count <= 0) return 1;
    double top = TopOffset;  // top of opening i in the column
    for (int i = 0; i < Count; ++i) {
        const int index = i < static_cast<int>(SizeIndices.size()) ? SizeIndices[static_cast<std::size_t>(i)] : -1;
        const CGRQWCXOpen* size = SizeOf(sizes, index);
        if (!size) return 0;
        // ColumnOffset counts from the middle of the segment to either side. In a segment of 4
        // with a width of 1, an offset of 1.5 gives 1.5 + 0.5 = 2 and just fits; 1.6 does not.
        if (std::fabs(ColumnOffset) + size->Width / 2 > segmentLength / 2) return 0;
        if (top + size->Height > wallHeight) return 0;
        top += size->Height + (i < static_cast<int>(Gaps.size()) ? Gaps[static_cast<std::size_t>(i)] : 0.0);
    }
    return 1;
}

void CGRQWCXOpens::Draw(double l0, const std::vector<const CGRQWCXOpenBase*>& shapes, CBase_SGT* canvas, double x,
                        double y, double s) const {
    if (!canvas || !HasOpens || Count <= 0 || Columns <= 0 || shapes.empty() || !shapes[0]) return;
    // Shapes are placed by their centres. Several columns start from the left edge x, a single one
    // from the middle of l0, so a caller that passes l0 = 0 must hand over the middle as x.
    const double x0 = SeveralColumns ? x + s * (shapes[0]->Getwidth(2) / 2 + FirstColumnStart)
                                     : x + s * (l0 / 2 + ColumnOffset);
    const int columns = SeveralColumns ? Columns : 1;
    const std::size_t n = shapes.size();
    for (int col = 0; col < columns; ++col) {
        const double cx = x0 + col * s * (shapes[0]->Getwidth(2) + ColumnGap);
        double cy = y - s * (shapes[0]->GetHigh(0) / 2 + TopOffset);
        for (int j = 0; j < Count; ++j) {
            // Fewer shapes than openings repeat in turn: with two shapes, opening 2 takes shape 0
            // again.
            const CGRQWCXOpenBase* shape = shapes[static_cast<std::size_t>(j) % n];
            if (shape) shape->Draw(canvas, cx, cy, s, 0);
            if (j + 1 < Count) {
                const CGRQWCXOpenBase* next = shapes[static_cast<std::size_t>(j + 1) % n];
                const double gap = j < static_cast<int>(Gaps.size()) ? Gaps[static_cast<std::size_t>(j)] : 0.0;
                // Steps from centre to centre, half of both heights plus the gap: heights 2 and 1
                // with a gap of 0.5 give 2. A null shape counts as height 0.
                cy -= s * (((shape ? shape->GetHigh(0) : 0.0) + (next ? next->GetHigh(0) : 0.0)) / 2 + gap);
            }
        }
    }
}

void CGRQWCXOpens::Draw_CMT(const std::vector<const CGRQWCXOpenBase*>& shapes, CBase_SGT* canvas, double x, double y,
                            double s) const {
    if (!canvas || shapes.empty()) return;
    const int n = std::min(Count, static_cast<int>(shapes.size()));
    double yi = y;
    for (int i = 0; i < n; ++i) {
        const CGRQWCXOpenBase* shape = shapes[static_cast<std::size_t>(i)];
        if (!shape) continue;
        // yi is the lower edge of the shape, so the shape's own height is part of the step. With y
        // = 0, s = 1, TopOffset 1, heights 2 and 1 and a gap of 0.5, it is -3, then -4.5.
        if (i == 0)
            yi = y - s * (shape->GetHigh(0) + TopOffset);
        else
            yi -= s * (shape->GetHigh(0) + (i - 1 < static_cast<int>(Gaps.size()) ? Gaps[static_cast<std::size_t>(i - 1)] : 0.0));
        shape->Draw_Sign(canvas, 0, x, yi, s);
    }
}

void CGRQWCXOpens::Draw_PMT(CBase_SGT* canvas, double x, double y, double l0, int along, const CGRQWCXOpenBase* shape,
                            double s) const {
    if (!canvas || !shape) return;
    double px, py;
    // Finds the lower left corner of the first sign. With along unset the segment runs right from
    // x; with it set the segment runs down from y by l0, and offsets count up from its lower end.
    // For l0 = 6, ColumnOffset 1, a width of 2 and s = 1, a single sign starts at x + 3.
    if (SeveralColumns) {
        px = along ? x : x + s * FirstColumnStart;
        py = along ? y - s * l0 + s * FirstColumnStart : y - s * shape->Length;
    } else {
        px = along ? x : x + s * (l0 / 2 + ColumnOffset - shape->Getwidth(2) / 2);
        py = along ? y - s * l0 / 2 + s * ColumnOffset - s * shape->Getwidth(1) / 2 : y - s * shape->Length;
    }
    const int columns = SeveralColumns ? Columns : 1;
    const double step = s * (shape->Getwidth(2) + ColumnGap);
    for (int col = 0; col < columns; ++col) {
        shape->Draw_Sign(canvas, along ? 1 : 2, px, py, s);
        (along ? py : px) += step;
    }
}

int CGRQWCXOpens::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kListVersion);
    f->Printf("%d,%d\n", HasOpens, SeveralColumns);
    f->Printf("%f,%d,%f,%d,%f,%f,%f\n", TopOffset, Count, 0.3, Columns, ColumnOffset, FirstColumnStart, ColumnGap);
    // The arrays are cut or padded with zeros to the lengths Count implies, because Load_Data
    // sizes its arrays from Count alone: 3 openings mean 2 gaps and 3 indices. A padded index of 0
    // refers to the first size.
    const int gaps = std::max(Count - 1, 0), indices = std::max(Count, 0);
    std::vector<double> g(Gaps);
    g.resize(static_cast<std::size_t>(gaps), 0.0);
    std::vector<int> k(SizeIndices);
    k.resize(static_cast<std::size_t>(indices), 0);
    SaveMutiAry(f, gaps, g.data(), kArrayPerLine);
    SaveMutiAry(f, indices, k.data(), kArrayPerLine);
    return 1;
}

int CGRQWCXOpens::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    if (!ReadVersionLine(f, kLongRecordLineCap, 1, kListVersion, version)) return 0;
    // Reading goes into a copy that replaces the object only at the end, so a record that breaks
    // off leaves the object as it was.
    CGRQWCXOpens read = *this;
    std::string line;
    if (!ReadRecordLine(f, kLongRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d\n", &read.HasOpens, &read.SeveralColumns);
    // Version 2 keeps the gaps in their array and writes 0.3 in the place
    // of version 1's one gap.
    double uniformGap = 0;
    if (!ReadRecordLine(f, kLongRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%d,%g,%d,%g,%g,%g\n", &read.TopOffset, &read.Count, &uniformGap, &read.Columns,
                       &read.ColumnOffset, &read.FirstColumnStart, &read.ColumnGap);
    // Every stored value takes at least one byte.
    const auto most = static_cast<long long>(f->BytesLeft() + 1);
    // Must come before the arrays are sized from Count, or a damaged record could ask for a
    // negative or huge length.
    if (read.Count < 0 || read.Count > most) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, read.Count, 0, most));
        return 0;
    }
    read.Gaps.assign(static_cast<std::size_t>(std::max(read.Count - 1, 0)), 0.0);
    // Version 1 has no index array, so these zeros remain and its openings refer to the first
    // size.
    read.SizeIndices.assign(static_cast<std::size_t>(read.Count), 0);
    if (version >= 2) {
        // The writer puts a header line even for an empty array.
        const int gaps = static_cast<int>(read.Gaps.size());
        if (!ArrayHeaderFits(f, gaps) || !LoadMutiAry(f, gaps, read.Gaps.data(), kArrayPerLine) ||
            !ArrayHeaderFits(f, read.Count) ||
            !LoadMutiAry(f, read.Count, read.SizeIndices.data(), kArrayPerLine))
            return 0;
    } else {
        std::fill(read.Gaps.begin(), read.Gaps.end(), uniformGap);
    }
    *this = read;
    return 1;
}

// ---- whole wall ----

const CGRQWCXOpens& CGRQWWallOpens::GetOpens(int i) const {
    // With AllAlike set, list 0 serves the whole wall; otherwise an index outside the segments is
    // moved to the nearest valid one.
    return Lists[static_cast<std::size_t>(AllAlike ? 0 : std::clamp(i, 0, kSegments - 1))];
}

void CGRQWWallOpens::SetOpens(int i, const CGRQWCXOpens& opens) {
    // Chooses the list as GetOpens does, so with AllAlike set a write for any segment changes the
    // shared list 0.
    Lists[static_cast<std::size_t>(AllAlike ? 0 : std::clamp(i, 0, kSegments - 1))] = opens;
}

void CGRQWWallOpens::GetV_ZGB(double depth, double thickness, const std::vector<CGRQWCXOpen>& sizes, double& above,
                              CDPoint& cAbove, double& below, CDPoint& cBelow) {
    RecordsZGB.clear();
    above = below = 0;
    if (!HasOpens) return;
    const int segments = std::clamp(SegmentCount, 0, kSegments);
    // Alike segments are worked out once and multiplied: a volume of 2 and 3 segments give 6, with
    // the centroid height unchanged. RecordsZGB then gets a single record with one segment's
    // values, otherwise one per segment.
    if (AllAlike) {
        double u = 0, d = 0;
        CDPoint cu, cd;
        Lists[0].GetV(depth, thickness, sizes, u, cu, d, cd, Lists[0].Records);
        above = u * segments;
        below = d * segments;
        cAbove.x = cBelow.x = thickness / 2;
        cAbove.z = cu.z;
        cBelow.z = cd.z;
        RecordsZGB.push_back(OpeningRecord(u, cu, d, cd));
        return;
    }
    double momentUp = 0, momentDown = 0;
    for (int i = 0; i < segments; ++i) {
        // Zeroed anew for each segment, because GetV leaves them untouched for a list without
        // openings and the previous segment's volumes would be added again.
        double u = 0, d = 0;
        CDPoint cu, cd;
        GetOpens(i).GetV(depth, thickness, sizes, u, cu, d, cd, Lists[0].Records);
        RecordsZGB.push_back(OpeningRecord(u, cu, d, cd));
        above += u;
        below += d;
        momentUp += u * cu.z;
        momentDown += d * cd.z;
    }
    if (above > kThin) {
        cAbove.x = thickness / 2;
        cAbove.z = momentUp / above;
    }
    if (below > kThin) {
        cBelow.x = thickness / 2;
        cBelow.z = momentDown / below;
    }
}

void CGRQWWallOpens::GetV_HGB(double depth, double thickness, const double* walls, const double* widths,
                              const std::vector<CGRQWCXOpen>& sizes, double& above, CDPoint& cAbove, double& below,
                              CDPoint& cBelow) {
    RecordsHGB.clear();
    if (!HasOpens || !walls || !widths) return;
    // Supplies the totals and the centroid heights, and refreshes RecordsZGB too. The code below
    // replaces only the x values, which then run along the wall instead of across it.
    GetV_ZGB(depth, thickness, sizes, above, cAbove, below, cBelow);
    const int segments = std::clamp(SegmentCount, 0, kSegments);
    const double firstWidth = sizes.empty() ? 0.0 : sizes[0].Width;
    double s = 0, momentUp = 0, momentDown = 0;
    for (int i = 0; i < segments; ++i) {
        const CGRQWCXOpens& list = GetOpens(i);
        double u = 0, d = 0;
        CDPoint cu, cd;
        // A separate vector, so that this second pass does not overwrite the per-opening records
        // GetV_ZGB has just stored.
        std::vector<CGRQWDeadWeightRes> scratch;
        list.GetV(depth, thickness, sizes, u, cu, d, cd, scratch);
        // For several columns x is the middle of the whole row: 3 columns of width 1 with gaps of
        // 0.5, starting at 0.4, give (1 + 3) / 2 + 0.4 = 2.4 from the segment's start s.
        const double x = list.SeveralColumns
                             ? s + ((list.Columns - 1) * list.ColumnGap + list.Columns * firstWidth) / 2 +
                                   list.FirstColumnStart
                             : s + widths[i] / 2 + list.ColumnOffset;
        RecordsHGB.push_back(OpeningRecord(u, CDPoint(x, cu.y, cu.z), d, CDPoint(x, cd.y, cd.z)));
        momentUp += u * x;
        momentDown += d * x;
        // Moves s to the start of the next segment: a width of 4 and walls[1] = 0.3 give 4.3.
        // walls[0] is not used, so x counts from the start of the first segment.
        if (i + 1 < segments) s += widths[i] + walls[i + 1];
    }
    if (above > kThin) cAbove.x = momentUp / above;
    if (below > kThin) cBelow.x = momentDown / below;
}

void CGRQWWallOpens::Draw(const double* widths, const double* walls,
                          const std::vector<std::vector<const CGRQWCXOpenBase*>>& shapes, CBase_SGT* canvas, double x,
                          double y, double s) const {
    if (!canvas || !widths || !walls) return;
    const int segments = std::min(std::clamp(SegmentCount, 0, kSegments), static_cast<int>(shapes.size()));
    for (int i = 0; i < segments; ++i) {
        const CGRQWCXOpens& list = GetOpens(i);
        // l0 is 0 because a single column already gets the segment's middle as x; several columns
        // get the left edge.
        list.Draw(0, shapes[static_cast<std::size_t>(i)], canvas, list.SeveralColumns ? x : x + s * widths[i] / 2, y, s);
        x += s * (walls[i] + widths[i]);
    }
}

void CGRQWWallOpens::Draw_CMT(int i, const std::vector<const CGRQWCXOpenBase*>& shapes, CBase_SGT* canvas, double x,
                              double y, double s) const {
    if (HasOpens && i >= 0 && i < kSegments) GetOpens(i).Draw_CMT(shapes, canvas, x, y, s);
}

void CGRQWWallOpens::Draw_PMT(CBase_SGT* canvas, double x, double y, const double* lengths, const double* walls,
                              int along, const std::vector<const CGRQWCXOpenBase*>& shapes, double s) const {
    if (!canvas || !lengths || !walls) return;
    const int segments = std::min(std::clamp(SegmentCount, 0, kSegments), static_cast<int>(shapes.size()));
    // With along set, segment 0 lies lowest: y first drops past the later segments, then climbs
    // back. Three lengths of 4 with walls of 0.3 give tops at y - 8.6, y - 4.3 and y for s = 1.
    if (along)
        for (int i = 1; i < segments; ++i) y -= s * (lengths[i] + walls[i]);
    for (int j = 0; j < segments; ++j) {
        GetOpens(j).Draw_PMT(canvas, x, y, lengths[j], along, shapes[static_cast<std::size_t>(j)], s);
        if (j + 1 < segments) (along ? y : x) += s * (lengths[j + 1] + walls[j + 1]);
    }
}

int CGRQWWallOpens::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The clamped count is also the one written, so the header agrees with the number of lists and
    // stays within what Load_Data accepts.
    const int segments = std::clamp(SegmentCount, 0, kSegments);
    f->Printf("%d\n", kWallVersion);
    f->Printf("%d,%d,%d\n", HasOpens, AllAlike, segments);
    for (int i = 0; i < segments; ++i) Lists[static_cast<std::size_t>(i)].Save_Data(f);
    return 1;
}

int CGRQWWallOpens::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    if (!ReadVersionLine(f, kLongRecordLineCap, kWallVersion, kWallVersion, version)) return 0;
    CGRQWWallOpens read = *this;
    std::string line;
    if (!ReadRecordLine(f, kLongRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d\n", &read.HasOpens, &read.AllAlike, &read.SegmentCount);
    if (read.SegmentCount < 0 || read.SegmentCount > kSegments) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, read.SegmentCount, 0, kSegments));
        return 0;
    }
    // One list that cannot be read rejects the whole wall. Lists beyond the count keep their
    // former contents.
    for (int i = 0; i < read.SegmentCount; ++i)
        if (!read.Lists[static_cast<std::size_t>(i)].Load_Data(f)) return 0;
    *this = read;
    return 1;
}

}  // namespace gravitymodel
