/*
 * Keeps a growable list of points, with index-based editing, insertion ordered by y, and archiving
 * as a count followed by the points. Indices are not checked against negative values, and growing
 * past the end fills the gap with default points.
 */
#include "spacekernel/dpt_array.h"

#include <winport/archive.h>

#include <cmath>

void CDPtArray::SetSize(int size) { points_.resize(size > 0 ? Index(size) : 0); }

int CDPtArray::Add(const CDPoint& p) {
    points_.push_back(p);
    return GetUpperBound();
}

int CDPtArray::Append(const CDPtArray& src) {
    const int first = GetSize();
    points_.insert(points_.end(), src.points_.begin(), src.points_.end());
    return first;
}

void CDPtArray::InsertAt(int i, const CDPoint& p, int count) {
    if (count <= 0) return;
    if (i > GetSize()) SetSize(i);
    points_.insert(points_.begin() + i, Index(count), p);
}

void CDPtArray::RemoveAt(int i, int count) {
    if (count <= 0) return;
    // The whole range from i to i + count must lie inside the array; it is not clamped.
    points_.erase(points_.begin() + i, points_.begin() + i + count);
}

void CDPtArray::SetAtGrow(int i, const CDPoint& p) {
    if (i >= GetSize()) SetSize(i + 1);
    points_[Index(i)] = p;
}

int CDPtArray::InsertPoint(const CDPoint& p) {
    for (auto it = points_.begin(); it != points_.end(); ++it) {
        // Relies on the points already ascending in y. A point whose y matches within the
        // tolerance is dropped, whatever its x and z.
        if (std::fabs(it->y - p.y) <= kInsertTol) return 0;
        if (it->y > p.y) {
            points_.insert(it, p);
            return 1;
        }
    }
    points_.push_back(p);
    return 1;
}

int CDPtArray::GetXRange(double& xMin, double& xMax) const {
    if (points_.empty()) return 0;
    xMin = xMax = points_.front().x;
    for (const CDPoint& p : points_) {
        if (p.x < xMin) xMin = p.x;
        if (p.x > xMax) xMax = p.x;
    }
    return 1;
}

CDPtArray& CDPtArray::Offset(const CDPoint& d) {
    for (CDPoint& p : points_) p += d;
    return *this;
}

void CDPtArray::Serialize(winport::ArchiveWriter& ar) const {
    ar.WriteCount(static_cast<std::uint32_t>(points_.size()));
    for (const CDPoint& p : points_) p.Serialize(ar);
}

bool CDPtArray::Serialize(winport::ArchiveReader& ar) {
    constexpr std::size_t kRecordSize = 24;
    std::uint32_t count = 0;
    // Dividing the remaining bytes, rather than multiplying the count, avoids overflow and bounds
    // the allocation below by the archive's real size.
    if (!ar.ReadCount(count) || count > ar.Remaining() / kRecordSize) return false;
    std::vector<CDPoint> loaded(count);
    for (CDPoint& p : loaded) {
        if (!p.Serialize(ar)) return false;
    }
    // Replaced only after every point has been read, so a failed load keeps the old contents.
    points_ = std::move(loaded);
    return true;
}
