// The point sort and the median partition of divide and conquer compare
// many points at a time; the order they leave must be the one the plain
// scan (one comparison per step) leaves with the same random pivots, since
// the order decides the triangles' numbering. Ties within the tolerance
// make the comparison no strict order, so only the same scans give the
// same result: the points here crowd onto a few x values within 1e-7.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "tricore/triangulator.h"

namespace tricore::validation {
namespace {

// One comparison per step, as the partition was first written.
struct PlainScan {
    CTriangulator& core;
    int axis;

    bool before(Point p, const double* v) const {
        if (std::fabs(p[axis] - v[axis]) <= core.m_fEqualTol) return p[1 - axis] < v[1 - axis];
        return p[axis] < v[axis];
    }
    bool after(Point p, const double* v) const {
        if (std::fabs(p[axis] - v[axis]) <= core.m_fEqualTol) return p[1 - axis] > v[1 - axis];
        return p[axis] > v[axis];
    }
    void partition(Point* a, int n, const double* pivot, int& left, int& right) const {
        left = -1;
        right = n;
        while (left < right) {
            do {
                ++left;
            } while (left <= right && before(a[left], pivot));
            do {
                --right;
            } while (left <= right && after(a[right], pivot));
            if (left < right) std::swap(a[left], a[right]);
        }
    }
    void sort(Point* a, int n) const {
        if (n < 2) return;
        if (n == 2) {
            if (after(a[0], a[1])) std::swap(a[0], a[1]);
            return;
        }
        const Point chosen = a[core.random_choice(static_cast<unsigned>(n))];
        const double pivot[2] = {chosen[0], chosen[1]};
        int left, right;
        partition(a, n, pivot, left, right);
        if (left > 1) sort(a, left);
        if (right < n - 2) sort(a + right + 1, n - right - 1);
    }
    void median(Point* a, int n, int m) const {
        const Point chosen = a[core.random_choice(static_cast<unsigned>(n))];
        const double pivot[2] = {chosen[0], chosen[1]};
        int left, right;
        partition(a, n, pivot, left, right);
        if (left > m) median(a, left, m);
        if (right < m - 1) median(a + right + 1, n - right - 1, m - right - 1);
    }
};

// x on 12 values 3e-8 apart (ties within 1e-7 chain across them), y on a
// few values too, so that equal points occur as well.
std::vector<std::array<double, 2>> crowded(int count, std::mt19937_64& engine) {
    std::uniform_int_distribution<int> column(0, 11), row(0, 40);
    std::vector<std::array<double, 2>> xy(static_cast<std::size_t>(count));
    for (auto& p : xy) p = {0.5 + 3e-8 * column(engine), 0.25 * row(engine)};
    return xy;
}

TEST(SortOrder, ManyAtATimeGivesThePlainScansOrder) {
    std::mt19937_64 engine(11);
    for (double tolerance : {1e-7, 0.0})
        for (int count : {2, 3, 5, 17, 63, 64, 65, 130, 700, 5000}) {
            auto xy = crowded(count, engine);
            std::vector<Point> fast, plain;
            for (auto& p : xy) fast.push_back(p.data());
            plain = fast;
            CTriangulator tested, reference;
            tested.m_fEqualTol = reference.m_fEqualTol = tolerance;
            tested.sort_points(fast.data(), count);
            PlainScan{reference, 0}.sort(plain.data(), count);
            EXPECT_EQ(fast, plain) << "sort of " << count << " at tolerance " << tolerance;

            for (int axis : {0, 1}) {
                tested.partition_at_median(fast.data(), count, count / 2, axis);
                PlainScan{reference, axis}.median(plain.data(), count, count / 2);
                EXPECT_EQ(fast, plain) << "median of " << count << " on axis " << axis;
            }
        }
}

}  // namespace
}  // namespace tricore::validation
