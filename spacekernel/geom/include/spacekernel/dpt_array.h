#pragma once
// CDPtArray: the growable point list of the models (outlines, section lines,
// paths). It offers the array members its callers use, with the meaning they
// have for MFC's CArray (indices are ints; new points are (0, 0, 0)), plus
// the sorted insertion by y, the x range and the offset of all points.

#include "spacekernel/dpoint.h"

#include <vector>

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CDPtArray {
public:
    CDPtArray() = default;
    CDPtArray(const CDPtArray&) = default;
    CDPtArray& operator=(const CDPtArray&) = default;
    CDPtArray(CDPtArray&&) noexcept = default;
    CDPtArray& operator=(CDPtArray&&) noexcept = default;
    virtual ~CDPtArray() = default;

    int GetSize() const { return static_cast<int>(points_.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return points_.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // Keeps the first points; new points are (0, 0, 0). A negative size empties.
    void SetSize(int size);
    void RemoveAll() { points_.clear(); }

    const CDPoint& GetAt(int i) const { return points_[Index(i)]; }
    void SetAt(int i, const CDPoint& p) { points_[Index(i)] = p; }
    CDPoint& ElementAt(int i) { return points_[Index(i)]; }
    const CDPoint& operator[](int i) const { return points_[Index(i)]; }
    CDPoint& operator[](int i) { return points_[Index(i)]; }
    const CDPoint* GetData() const { return points_.data(); }
    CDPoint* GetData() { return points_.data(); }

    // Appends p and returns its index.
    int Add(const CDPoint& p);
    // Appends every point of src and returns the index of the first one.
    int Append(const CDPtArray& src);
    void Copy(const CDPtArray& src) { *this = src; }
    // Inserts count copies of p before index i; an index past the end grows
    // the array with (0, 0, 0) points up to it first.
    void InsertAt(int i, const CDPoint& p, int count = 1);
    // Removes count points from index i on.
    void RemoveAt(int i, int count = 1);
    // Sets point i, growing the array with (0, 0, 0) points when needed.
    void SetAtGrow(int i, const CDPoint& p);

    auto begin() { return points_.begin(); }
    auto end() { return points_.end(); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

    // Inserts p so that y stays ascending: refused (0) when a point met
    // before the insertion position has a y within 0.0001 of p.y, else 1.
    // The refusal covers the whole array only while every point came in
    // through InsertPoint, which keeps the order.
    int InsertPoint(const CDPoint& p);
    int InsertPoint(double x, double y, double z) { return InsertPoint(CDPoint(x, y, z)); }
    // Smallest and largest x; 0 with both outputs untouched when empty.
    int GetXRange(double& xMin, double& xMax) const;
    // Adds d to every point.
    CDPtArray& Offset(const CDPoint& d);

    // Archive layout: the count as the archive writes counts (16 bits, or
    // 0xFFFF and 32 bits from 0xFFFF on), then each point as its 24-byte
    // record (x, y, z doubles), back to back.
    void Serialize(winport::ArchiveWriter& ar) const;
    // False, with the array unchanged, when the count or the points cannot
    // be read; a count larger than the bytes left can hold fails before any
    // allocation.
    bool Serialize(winport::ArchiveReader& ar);

    static constexpr double kInsertTol = 0.0001;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    std::vector<CDPoint> points_;
};
