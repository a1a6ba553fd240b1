#pragma once
// CDPoint: the point of three doubles that every model, drawing and tool
// computes with. Equality uses an absolute tolerance of 0.001 per axis.

#include "spacekernel_export.h"

struct CFPoint;

namespace winport {
class ArchiveWriter;
class ArchiveReader;
}  // namespace winport

class SPACEKERNEL_EXPORT CDPoint {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    CDPoint() = default;
    CDPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
    // Widens the framework's single-precision point.
    CDPoint(const CFPoint& p);

    double GetX() const { return x; }
    double GetY() const { return y; }
    double GetZ() const { return z; }
    void SetX(double v) { x = v; }
    void SetY(double v) { y = v; }
    void SetZ(double v) { z = v; }

    double Distance(const CDPoint& p) const;
    // 1 when every coordinate differs from p's by strictly less than tol, so
    // a tolerance of 0 never matches, not even the same point.
    int Similar(const CDPoint& p, double tol) const;
    int HitTest(const CDPoint& p, double tol) const { return Similar(p, tol); }
    // 1 when the point lies in the closed box with corners a and b, given in
    // either order.
    int Contain(const CDPoint& a, const CDPoint& b) const;

    // Turns the point about the vertical line through c (counter-clockwise
    // for a positive angle in radians); z is kept.
    CDPoint& Rotate(const CDPoint& c, double angle);
    // Reflects the point across the line through a and b in the xy-plane;
    // z is kept. With a and b on one plan point the line runs along x.
    CDPoint& Mirror(const CDPoint& a, const CDPoint& b);
    // Scales the point about c by k in all three coordinates.
    CDPoint& Stretch(const CDPoint& c, double k);

    CDPoint operator+(const CDPoint& p) const { return {x + p.x, y + p.y, z + p.z}; }
    CDPoint operator-(const CDPoint& p) const { return {x - p.x, y - p.y, z - p.z}; }
    CDPoint& operator+=(const CDPoint& p);
    CDPoint& Offset(const CDPoint& p) { return *this += p; }
    CDPoint& operator-=(const CDPoint& p);

    // Equal when every coordinate differs by strictly less than 0.001.
    bool operator==(const CDPoint& p) const;
    bool operator!=(const CDPoint& p) const { return !(*this == p); }

    // Archive record: x, y, z as little-endian IEEE-754 doubles, 24 bytes.
    void Serialize(winport::ArchiveWriter& ar) const;
    // False (point unchanged) when fewer than 24 bytes are left.
    bool Serialize(winport::ArchiveReader& ar);

    static constexpr double kEqualTol = 0.001;
};
