// The empty space of a caisson cell against closed forms and numeric slice
// integration, with the properties every split must keep.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "caissonparts/cell_fixture.h"
#include "gravitymodel/rect_cell.h"

namespace {

using namespace gravitymodel;
using gm_test::DefaultCell;

double Simpson(const std::function<double(double)>& f, double a, double b, int n = 400) {
    if (b <= a) return 0;
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
    return s * h / 3;
}

TEST(GmCell, HaunchZoneClosedFormAndSlices) {
    CMTRectCell cell = DefaultCell();
    CDPoint centroid;
    const double vh = cell.GetV_DBJQJ(cell.h, &centroid);
    const double B = 3.75, L = 3.7, a = 0.6, h = 0.4, c = 0.2;
    EXPECT_NEAR(vh, h * ((B - 2 * a) * (L - 2 * a) + a * (B - 2 * a) + a * (L - 2 * a) + 4.0 / 3 * (a * a - c * c / 2)),
                1e-12);
    EXPECT_NEAR(vh, 3.94333, 1e-5);
    EXPECT_NEAR(cell.Haunch[1].V * 3 / (4 * h), 0.1, 1e-12);  // T, the corner triangle's area
    EXPECT_EQ(centroid.x, B / 2);
    // The slice area at height z: the plan widened by the haunch slope, less
    // the corner cuts.
    auto area = [&](double z) {
        const double k = z / h;
        return (B - 2 * a + 2 * a * k) * (L - 2 * a + 2 * a * k) - 2 * c * c * k * k;
    };
    for (double level : {0.1, 0.25, 0.4, 0.9}) {
        const double top = std::min(level, h);
        CDPoint ct;
        const double v = cell.GetV_DBJQJ(level, &ct);
        EXPECT_NEAR(v, Simpson(area, 0, top), 1e-12) << level;
        EXPECT_NEAR(ct.y, Simpson([&](double z) { return z * area(z); }, 0, top) / v, 1e-12) << level;
    }
    EXPECT_EQ(cell.GetV_DBJQJ(-1, &centroid), 0);
    EXPECT_EQ(centroid.y, 0);

    cell.a = 0;
    EXPECT_NEAR(cell.GetV_DBJQJ(0.3, nullptr), (L * B - 2 * c * c) * 0.3, 1e-12);
    cell.h = 0;
    EXPECT_EQ(cell.GetV_DBJQJ(0.3, nullptr), 0);
}

TEST(GmCell, ShaftBelowTheCorbelZone) {
    CMTRectCell cell = DefaultCell();
    const double top = 16.5;
    double up, down;
    CDPoint cu, cd;
    cell.GetV_ExceptNiuTui(-1, up, cu, down, cd, top);
    const double total = up, zTotal = cu.y;
    EXPECT_EQ(down, 0);
    double previous = total + 1;
    for (double level = -0.5; level <= top + 0.5; level += 0.05) {
        cell.GetV_ExceptNiuTui(level, up, cu, down, cd, top);
        EXPECT_NEAR(up + down, total, 1e-9) << level;
        EXPECT_LE(up, previous + 1e-12) << level;
        previous = up;
        EXPECT_NEAR((up * cu.y + down * cd.y) / total, zTotal, 1e-9) << level;
        EXPECT_EQ(cu.x, 3.75 / 2);
    }
    // Exactly at the haunch top: the shaft above, the haunch zone below,
    // no 0/0 centroid.
    cell.GetV_ExceptNiuTui(0.4, up, cu, down, cd, top);
    const double A = 3.75 * 3.7 - 2 * 0.04;
    EXPECT_NEAR(up, A * (top - 0.4), 1e-9);
    EXPECT_NEAR(cu.y, 0.4 + (top - 0.4) / 2, 1e-9);
    EXPECT_NEAR(down, 3.94333, 1e-5);
    EXPECT_TRUE(std::isfinite(cell.Pieces[5].C.y));
    cell.GetV_ExceptNiuTui(top, up, cu, down, cd, top);
    EXPECT_EQ(up, 0);
    EXPECT_NEAR(down, total, 1e-9);
}

// Ring solid area at depth t below the top.
double RingArea(const CMTRectCell& cell, double t) {
    const double hmin = std::min(cell.NiuTui.RootHeight, cell.NiuTui.EndHeight);
    const double hmax = std::max(cell.NiuTui.RootHeight, cell.NiuTui.EndHeight);
    const double w = cell.NiuTui.Width, A1 = cell.B * cell.L;
    if (t < hmin) return A1 - std::max(cell.B - 2 * w, 0.0) * std::max(cell.L - 2 * w, 0.0);
    const double q = 2 * w * (hmax - t) / (hmax - hmin);
    return A1 - std::max(cell.B - q, 0.0) * std::max(cell.L - q, 0.0);
}

TEST(GmCell, CorbelRingAgainstSlices) {
    for (double width : {0.3, 0.9}) {
        // A square cell: the opening stays similar to itself, so the
        // frustum formula is exact (for B ≠ L it is the usual approximation).
        CMTRectCell cell = DefaultCell();
        cell.L = cell.B;
        cell.NiuTui.Width = width;
        cell.NiuTui.RootHeight = 0.6;
        cell.NiuTui.EndHeight = 0.2;
        auto integral = [&](double from, double to, bool moment) {
            auto f = [&](double t) { return (moment ? t : 1.0) * RingArea(cell, t); };
            // Split at hmin, where the area has a kink.
            return Simpson(f, from, std::min(to, 0.2)) + Simpson(f, std::max(from, 0.2), to);
        };
        const double total = integral(0, 0.6, false);
        for (double depth : {0.1, 0.2, 0.35, 0.5}) {
            double up, down;
            CDPoint cu, cd;
            cell.GetV_NiuTui(cell.H - depth, up, cu, down, cd);
            EXPECT_NEAR(up, integral(0, depth, false), 1e-6) << width << " " << depth;
            EXPECT_NEAR(down, integral(depth, 0.6, false), 1e-6) << width << " " << depth;
            EXPECT_NEAR(up + down, total, 1e-9);
            EXPECT_NEAR(cu.y, integral(0, depth, true) / up, 1e-6) << width << " " << depth;
            EXPECT_NEAR(cd.y, integral(depth, 0.6, true) / down, 1e-6) << width << " " << depth;
        }
        double up, down;
        CDPoint cu, cd;
        cell.GetV_NiuTui(cell.H + 1, up, cu, down, cd);
        EXPECT_EQ(up, 0);
        EXPECT_NEAR(down, total, 1e-9);
        cell.GetV_NiuTui(-1, up, cu, down, cd);
        EXPECT_NEAR(up, total, 1e-9);
        EXPECT_EQ(cell.RingDims[6], std::max(3.75 - 2 * width, 0.0));
    }
}

TEST(GmCell, CorbelWiderThanHalfTheCell) {
    CMTRectCell cell = DefaultCell();
    cell.L = cell.B;
    cell.NiuTui.Width = 2.2;
    cell.NiuTui.RootHeight = 0.6;
    cell.NiuTui.EndHeight = 0.2;
    // At depth 0.25 the sloped corbels still overlap (q = 3.85 > B): the
    // opening is closed, so everything above the level is solid. Without
    // the clamp the two negative factors would open it again.
    double up, down;
    CDPoint cu, cd;
    cell.GetV_NiuTui(cell.H - 0.25, up, cu, down, cd);
    EXPECT_DOUBLE_EQ(up, 3.75 * 3.75 * 0.25);
    EXPECT_NEAR(cu.y, 0.125, 1e-12);
    // The parts still add up to the ring and stay finite. (The ring's
    // frustum treats the closed opening as a pyramid, so near the root the
    // split is only approximate for such corbels.)
    double total = 0;
    cell.GetV_NiuTui(-1, total, cu, down, cd);
    for (double depth = 0.0; depth <= 0.65; depth += 0.025) {
        cell.GetV_NiuTui(cell.H - depth, up, cu, down, cd);
        EXPECT_NEAR(up + down, total, 1e-9) << depth;
        EXPECT_TRUE(std::isfinite(cu.y) && std::isfinite(cd.y)) << depth;
    }
}

TEST(GmCell, BothCorbelFlagsHalveTheCornerPyramids) {
    CMTRectCell cell = DefaultCell();
    cell.NiuTui.Width = 0.3;
    cell.NiuTui.RootHeight = 0.6;
    cell.NiuTui.EndHeight = 0.2;
    const double k = (0.6 - 0.2) * 0.2 / 0.3;
    double up, down;
    CDPoint cu, cd;
    cell.bNT_L = 1;
    cell.GetV(5, up, cu, down, cd);
    EXPECT_NEAR(cell.Pieces[2].VAbove + cell.Pieces[2].VBelow, 2 * 0.04 * k / 3, 1e-12);
    cell.bNT_B = 1;
    cell.GetV(5, up, cu, down, cd);
    EXPECT_NEAR(cell.Pieces[2].VAbove + cell.Pieces[2].VBelow, 2 * 0.04 * (k / 2) / 3, 1e-12);
}

TEST(GmCell, WholeCellSweeps) {
    for (int flags = 0; flags < 4; ++flags) {
        CMTRectCell cell = DefaultCell();
        cell.bNT_L = flags & 1;
        cell.bNT_B = (flags >> 1) & 1;
        double up, down;
        CDPoint cu, cd;
        cell.GetV(-1, up, cu, down, cd);
        const double total = up, zTotal = cu.y;
        EXPECT_EQ(down, 0);
        EXPECT_GT(total, 0);
        double previous = total + 1;
        for (double level = 0; level <= cell.H + 0.5; level += 0.1) {
            cell.GetV(level, up, cu, down, cd);
            EXPECT_NEAR(up + down, total, 1e-9) << flags << " " << level;
            EXPECT_LE(up, previous + 1e-9) << flags << " " << level;
            previous = up;
            EXPECT_NEAR((up * cu.y + down * cd.y) / total, zTotal, 1e-9) << flags << " " << level;
        }
        cell.GetV(cell.H + 1, up, cu, down, cd);
        EXPECT_NEAR(down, total, 1e-9);
        EXPECT_EQ(up, 0);
    }
}

}  // namespace
