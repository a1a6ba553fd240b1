#pragma once
// Point and container types for the polyline tests.

#include <cstddef>
#include <vector>

struct Pt {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

using Poly = std::vector<Pt>;

// A container that is not a std::vector, with only what the routines need.
class PtArray {
public:
    std::size_t size() const { return points_.size(); }
    Pt& operator[](std::size_t i) { return points_[i]; }
    const Pt& operator[](std::size_t i) const { return points_[i]; }
    void push_back(const Pt& p) { points_.push_back(p); }
    void clear() { points_.clear(); }

private:
    std::vector<Pt> points_;
};

template <class C>
double SignedArea(const C& c) {
    double twice = 0.0;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = c[i];
        const Pt& b = c[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}
