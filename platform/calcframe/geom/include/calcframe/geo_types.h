#pragma once
// Point, vector, rectangle, polygon and edge types of the geometry services.

#include <cstddef>
#include <vector>

#include "calcframe_export.h"

// Points closer than this in every coordinate are the same point.
inline constexpr double kGeoVertexTol = 1e-5;

// A point in space (double precision).
class CALCFRAME_EXPORT CGeoVertex {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    CGeoVertex() = default;
    CGeoVertex(double px, double py, double pz = 0.0) : x(px), y(py), z(pz) {}

    void Set(double px, double py, double pz = 0.0) {
        x = px;
        y = py;
        z = pz;
    }
    double Distance(const CGeoVertex& other) const;

    CGeoVertex operator+(const CGeoVertex& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CGeoVertex operator-(const CGeoVertex& o) const { return {x - o.x, y - o.y, z - o.z}; }
    CGeoVertex operator*(double k) const { return {x * k, y * k, z * k}; }
    CGeoVertex& operator/=(double k) {
        x /= k;
        y /= k;
        z /= k;
        return *this;
    }

    // Equal when no coordinate differs by more than kGeoVertexTol.
    bool operator==(const CGeoVertex& o) const;
    bool operator!=(const CGeoVertex& o) const { return !(*this == o); }

    // In-circle test in the xy plane: > 0 when p lies inside the circle
    // through a, b and c, 0 on it, < 0 outside or when a, b, c are
    // collinear. The value is r² − |p − centre|², so its sign does not
    // depend on the order of a, b and c.
    static double IsPtIn3PCircle(const CGeoVertex& p, const CGeoVertex& a, const CGeoVertex& b,
                                 const CGeoVertex& c);
};

// A direction in space (double precision).
class CALCFRAME_EXPORT CGeoVector {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    CGeoVector() = default;
    CGeoVector(double px, double py, double pz) : x(px), y(py), z(pz) {}
    explicit CGeoVector(const CGeoVertex& v) : x(v.x), y(v.y), z(v.z) {}

    double operator*(const CGeoVector& o) const { return x * o.x + y * o.y + z * o.z; }
    // Right-handed cross product.
    CGeoVector operator^(const CGeoVector& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    double Length2() const { return x * x + y * y + z * z; }
    double Length() const;
    // Scales to unit length; a vector shorter than 1e-5 is left as it is.
    void Normalize();
};

// A point in single precision.
struct CALCFRAME_EXPORT CFPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    CFPoint() = default;
    CFPoint(float px, float py, float pz = 0.0f) : x(px), y(py), z(pz) {}
    float Distance(const CFPoint& other) const;
};

// A rectangle in single precision: x1 left, y1 bottom, x2 right, y2 top.
struct CFRect {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;

    float Width() const { return x2 - x1; }
    float Height() const { return y2 - y1; }
};

struct POINT_2D {
    double x = 0.0;
    double y = 0.0;
};

// An ordered list of owned vertices.
class CALCFRAME_EXPORT CGeoPolygon {
public:
    CGeoPolygon() = default;
    // n vertices from coordinate arrays; a null z array gives z = 0.
    CGeoPolygon(int n, const double* xs, const double* ys, const double* zs);

    // Appends a copy, also of a vertex equal to the last one.
    void AddVertex(const CGeoVertex& v) { vertices_.push_back(v); }
    void Clear() { vertices_.clear(); }

    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }
    const CGeoVertex& GetVertex(int i) const { return vertices_[static_cast<std::size_t>(i)]; }
    CGeoVertex& GetVertex(int i) { return vertices_[static_cast<std::size_t>(i)]; }
    const std::vector<CGeoVertex>& Vertices() const { return vertices_; }

private:
    std::vector<CGeoVertex> vertices_;
};

// A segment from A to B. Built from plan points (z = 0); the end heights
// are set separately when the edge lies in space.
class CALCFRAME_EXPORT CGeoEdge2D {
public:
    CGeoEdge2D(const CGeoVertex& a, const CGeoVertex& b) : a_(a.x, a.y, 0.0), b_(b.x, b.y, 0.0) {}

    void SetEndZ(double za, double zb) {
        a_.z = za;
        b_.z = zb;
    }
    const CGeoVertex& Start() const { return a_; }
    const CGeoVertex& End() const { return b_; }

    // 1 when p lies within kGeoVertexTol of the segment, ends included.
    int IsVertexOn_InCludeNode(const CGeoVertex& p) const;

private:
    CGeoVertex a_;
    CGeoVertex b_;
};
