// The numeric utilities against closed forms: polynomial roots, inverses,
// Jacobians, Newton's iteration, bisection, versions, the check report and
// the rectangle.

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <sectiondesign/numeric_util.h>

namespace numeric_util_test {

// Tests free numeric routines against answers known in closed form, then version comparison, a
// rectangle class and a check report. The solvers return a status and pass results through
// references or arrays, so the tests check both, including what is left unchanged after a failure.
// Matrices are flat arrays with row r, column c at c + n·r, and the inverse overwrites its input.
// Small functions such as Circle and Cubic are handed to the solvers as callbacks.
TEST(SdNumericUtilRoots, CubicsAndQuadratics) {
    const struct {
        double a, b, c, d;
        std::vector<double> roots;
    } cases[] = {
        {1, -6, 11, -6, {1, 2, 3}},                 // three real roots
        {1, 0, -3, 2, {-2, 1}},                     // Δ = 0: the double root once
        {1, 0, -3, -3, {2.103803402735535}},        // Δ > 0: one real root
        {2, -4, -22, 24, {-3, 1, 4}},               // leading coefficient 2
        {0, 1, -3, 2, {1, 2}},                      // quadratic
        {0, 0, 2, -4, {2}},                         // linear, its root twice, kept once
    };
    for (const auto& c : cases) {
        std::vector<double> roots;
        // The roots come back in ascending order, which is why they can be compared by index.
        EXPECT_EQ(Fun(c.a, c.b, c.c, c.d, roots), 0);
        ASSERT_EQ(roots.size(), c.roots.size()) << c.a << c.b << c.c << c.d;
        for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-5);
    }
    // Nothing to solve: −1, the vector only sorted.
    std::vector<double> kept = {3, 1};
    EXPECT_EQ(Fun(0, 0, 0, 5, kept), -1);
    EXPECT_EQ(kept, (std::vector<double>{1, 3}));
    double x1 = 0, x2 = 0;
    // The quadratic routine reports a double root the same way as no real root; only two distinct
    // roots give 0, the smaller first.
    EXPECT_EQ(Cal_AX2_BX_C(1, -2, 1, x1, x2), -1);  // double root
    EXPECT_EQ(Cal_AX2_BX_C(1, 0, 1, x1, x2), -1);   // no real root
    EXPECT_EQ(Cal_AX2_BX_C(1, -3, 2, x1, x2), 0);
    EXPECT_DOUBLE_EQ(x1, 1);
    EXPECT_DOUBLE_EQ(x2, 2);
    double r[3], im[3];
    EXPECT_EQ(Cal_AX3_BX2_CX_D(1, 0, -3, -3, r[0], r[1], r[2], im[0], im[1], im[2]), 0);
    // The complex pair of x³ − 3x − 3: x2,3 = −x1/2 ± i·√(3·x1²/4 − 3).
    EXPECT_NEAR(r[1], -2.103803402735535 / 2, 1e-9);
    // The roots sum to zero, so the pair has real part −1.0519; its imaginary part is ±0.5652.
    // Which of the two comes first is left open, hence fabs.
    EXPECT_NEAR(std::fabs(im[1]), std::sqrt(3 * 2.103803402735535 * 2.103803402735535 / 4 - 3), 1e-9);
    EXPECT_EQ(im[2], -im[1]);
    // A leading coefficient of 1e-7 already counts as zero, so the cubic routine declines.
    EXPECT_EQ(Cal_AX3_BX2_CX_D(1e-7, 1, 1, 1, r[0], r[1], r[2], im[0], im[1], im[2]), -1);
}

// Computes a·b by the plain triple loop without calling any routine under test.
std::vector<double> Product(int n, const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> p(n * n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            for (int k = 0; k < n; ++k) p[c + n * r] += a[k + n * r] * b[c + n * k];
    return p;
}

TEST(SdNumericUtilMatrix, InverseTimesMatrixIsIdentity) {
    // The fixed seed repeats the same matrices on each run.
    std::mt19937 random(141);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (const int n : {2, 5}) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<double> a(n * n);
            for (double& v : a) v = unit(random);
            // The diagonal is now at least n − 1 and the n − 1 other entries of a row are at most
            // 1 in size, so the inverse exists and is well conditioned enough for the 1e-12 check.
            for (int i = 0; i < n; ++i) a[i + n * i] += n;  // diagonally dominant
            std::vector<double> inverse = a;
            ASSERT_EQ(HSInvertMatrix(n, inverse.data()), 0);
            const auto p = Product(n, a, inverse);
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) EXPECT_NEAR(p[c + n * r], r == c ? 1.0 : 0.0, 1e-12);
        }
    }
    // A row exchange is needed for this one.
    std::vector<double> swap = {0, 1, 1, 0};
    // The first pivot is 0, so elimination without an exchange would divide by zero. This matrix
    // is its own inverse.
    EXPECT_EQ(HSInvertMatrix(2, swap.data()), 0);
    EXPECT_EQ(swap, (std::vector<double>{0, 1, 1, 0}));
    std::vector<double> zeroColumn = {1, 0, 2, 0};
    // The second column is all zeros, so the matrix is singular.
    EXPECT_EQ(HSInvertMatrix(2, zeroColumn.data()), -1);
    // Work memory that cannot be had: −2, the matrix untouched.
    double one = 7;
    // Only one double stands behind the pointer, so the call has to fail before it reads or writes
    // the matrix.
    EXPECT_EQ(HSInvertMatrix(std::numeric_limits<int>::max(), &one), -2);
    EXPECT_EQ(one, 7);
    // The vector helpers.
    std::vector<double> v = {3, 4};
    EXPECT_DOUBLE_EQ(vectorLength(2, v.data()), 5);
    std::vector<double> m = {1, 2, 3, 4};
    // The matrix stands on the left and the result replaces v: 1·3 + 2·4 = 11 and 3·3 + 4·4 = 25.
    // The other order would give 15 and 22.
    MutyMatrix(2, v.data(), m.data());
    EXPECT_EQ(v, (std::vector<double>{11, 25}));
    std::vector<double> d = {1, 5};
    VectorSub(2, v.data(), d.data());
    EXPECT_EQ(v, (std::vector<double>{10, 20}));
}

// Solutions are (√2, √2) and its negative. The Jacobian determinant is −2(x0 + x1), which is −6 at
// the start (1, 2), so the first step is defined.
void Circle(double* x, double* f) {
    f[0] = x[0] * x[0] + x[1] * x[1] - 4;
    f[1] = x[0] - x[1];
}

// Its four partial derivatives differ at the test point (1.69, −1.82, 0.765, 3), so a transposed
// Jacobian would be caught.
void Mixed(double* x, double* f) {
    f[0] = x[0] * x[1] * x[1];
    f[1] = std::sin(x[0]) + 3 * x[1];
}

TEST(SdNumericUtilNewton, JacobianAndSystem) {
    double x[2] = {0.7, -1.3};
    double j[4];
    Jakebi(2, Mixed, x, j);
    // Row j, column i at i + 2·j.
    EXPECT_NEAR(j[0], x[1] * x[1], 1e-3);
    EXPECT_NEAR(j[1], 2 * x[0] * x[1], 1e-3);
    EXPECT_NEAR(j[2], std::cos(x[0]), 1e-3);
    EXPECT_NEAR(j[3], 3, 1e-6);
    // The point must come back exactly as it went in.
    EXPECT_EQ(x[0], 0.7);
    EXPECT_EQ(x[1], -1.3);

    double start[2] = {1, 2};
    EXPECT_EQ(LNEquationsSolveRaphson(2, Circle, start), 0);
    EXPECT_NEAR(start[0], std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(start[1], std::sqrt(2.0), 1e-5);
}

// The turning values are −1 at x = −1 and −5 at x = 1, so there is a single real root, near
// 2.1038; the signs at 0 and 3 differ (−3 and 15).
double Cubic(double x) { return x * x * x - 3 * x - 3; }
double Positive(double x) { return x * x + 1; }

TEST(SdNumericUtilScalar, BisectionAndNewton) {
    double x = 42;
    // Both ends give 2, so there is no sign change: the result is 1 and x keeps its 42.
    EXPECT_EQ(HEBisectrix(Positive, -1, 1, x), 1);
    EXPECT_EQ(x, 42);
    EXPECT_EQ(HEBisectrix(Cubic, 0, 3, x), 0);
    EXPECT_NEAR(x, 2.103803402735535, 1e-4);
    // x is both the starting guess and the result.
    x = 3;
    EXPECT_EQ(HENumericNewtonRaphson(Cubic, x), 0);
    EXPECT_NEAR(x, 2.103803402735535, 1e-4);
    // An end that is a root.
    EXPECT_EQ(HEBisectrix(Cubic, 2.103803402735535, 5, x), 0);
    // Compared far more tightly than the 1e-4 above, because the end itself is returned and not a
    // midpoint near it.
    EXPECT_DOUBLE_EQ(x, 2.103803402735535);
}

TEST(SdNumericUtilMisc, VersionsAndRectangles) {
    // Parts compare as numbers, 10 above 9; a text comparison would say the opposite.
    EXPECT_EQ(CompareVersion("2.10", "2.9"), 1);
    // A version that ends sooner ranks lower, even when the extra part is 0.
    EXPECT_EQ(CompareVersion("1.2", "1.2.0"), -1);
    EXPECT_EQ(CompareVersion("1.2.0", "1.2.0"), 0);
    using sectiondesign::CDoubleRect;
    const CDoubleRect r(0, 0, 10, 5);
    EXPECT_EQ(r.PtInRect(10, 2, 0), 0);  // strict
    // The last argument widens the rectangle, so x = 10 on the edge now lies within 10.1.
    EXPECT_EQ(r.PtInRect(10, 2, 0.1), 1);
    EXPECT_EQ(r.IntersectRect(CDoubleRect(8, 4, 12, 8)), 1);
    // Containment has to be found from both sides: here the argument is inside, in the next line
    // the object is.
    EXPECT_EQ(r.IntersectRect(CDoubleRect(2, 1, 3, 2)), 1);    // inside
    EXPECT_EQ(CDoubleRect(2, 1, 3, 2).IntersectRect(r), 1);
    EXPECT_EQ(r.IntersectRect(CDoubleRect(20, 0, 30, 5)), 0);
    // Kept: a cross-shaped overlap has no corner inside either.
    EXPECT_EQ(r.IntersectRect(CDoubleRect(4, -5, 6, 10)), 0);
    EXPECT_EQ(CDoubleRect().x2, 0);
}

// The paragraphs of a document with the colour of their first run.
std::vector<std::pair<std::string, int>> Paragraphs(const CRTF& doc) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& block : doc.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        // Blocks other than paragraphs are skipped; a paragraph without runs gets colour −1.
        if (!p) continue;
        std::string text;
        for (const auto& run : p->runs) text += run.text;
        out.emplace_back(text, p->runs.empty() ? -1 : p->runs.front().rgb);
    }
    return out;
}

TEST(SdNumericUtilMisc, CheckReportMarksAndResult) {
    const std::string prefix = "第1跨";
    // With no marks the result is 1 and with warnings only it is 0. Otherwise it is minus the
    // number of error lines; a line with both marks counts once, as an error.
    const struct {
        std::vector<std::string> lines;
        int result;
    } cases[] = {
        {{"", "正常"}, 1},
        {{"警告：间距偏大"}, 0},
        {{"警告：间距偏大", "错误：超筋"}, -1},
        {{"错误：超筋", "错误：x 警告：y"}, -2},
    };
    for (const auto& c : cases) {
        CRTF doc;
        EXPECT_EQ(WriteCheckRes(doc, c.lines, &prefix), c.result);
    }
    CRTF doc;
    WriteCheckRes(doc, {"错误：超筋", "正常", "警告：间距偏大"}, &prefix);
    const auto paragraphs = Paragraphs(doc);
    // Three lines give two paragraphs, as the unmarked one is not written. The prefix goes between
    // the mark and the text.
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].first, "错误：第1跨超筋");
    EXPECT_EQ(paragraphs[1].first, "警告：第1跨间距偏大");
    EXPECT_NE(paragraphs[0].second, paragraphs[1].second);
    CRTF plain;
    // A null prefix is allowed and leaves the line as it is.
    WriteCheckRes(plain, {"错误：超筋"}, nullptr);
    EXPECT_EQ(Paragraphs(plain)[0].first, "错误：超筋");
}

}  // namespace numeric_util_test
