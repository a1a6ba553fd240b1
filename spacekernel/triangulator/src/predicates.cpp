// Orientation and in-circle predicates with their exact path.
//
// The exact path rests on error-free transformations: the sum, difference
// and product of two doubles are each written exactly as a rounded result
// plus a roundoff term (the product by splitting each factor into two halves
// of 26 bits, so that the partial products are exact). An expansion is a
// sum of doubles of increasing magnitude that do not overlap; its sign is
// the sign of its largest component. expansion_sum merges two expansions by
// magnitude and accumulates them with error-free sums, scale_expansion
// multiplies one by a double, and both drop zero components.
//
// Each predicate first evaluates its determinant in floating point and
// accepts the sign when the value exceeds a bound on its rounding error.
// Otherwise the adaptive stages follow:
//  1. the determinant of the rounded coordinate differences, computed
//     exactly as an expansion, and its estimate, accepted against bound B;
//  2. the roundoff terms (tails) of the coordinate differences; when all of
//     them are near 0 (within m_fEqualTol; with tolerance 0, exactly 0) the
//     stage-1 estimate is returned;
//  3. the estimate corrected by the first-order terms of the tails, accepted
//     against bound C plus the error of the estimate itself;
//  4. the exact determinant of the exact differences (each difference an
//     expansion of two components), whose largest component is returned.

#include <cmath>
#include <vector>

#include "tri_message.h"

namespace tricore {

namespace {

using Expansion = std::vector<double>;

void two_sum(double a, double b, double& x, double& y) {
    x = a + b;
    const double bVirtual = x - a;
    const double aVirtual = x - bVirtual;
    y = (a - aVirtual) + (b - bVirtual);
}

// Requires |a| >= |b|.
void fast_two_sum(double a, double b, double& x, double& y) {
    x = a + b;
    y = b - (x - a);
}

void two_diff(double a, double b, double& x, double& y) {
    x = a - b;
    const double bVirtual = a - x;
    const double aVirtual = x + bVirtual;
    y = (a - aVirtual) + (bVirtual - b);
}

void split(double a, double splitter, double& hi, double& lo) {
    const double c = splitter * a;
    const double big = c - a;
    hi = c - big;
    lo = a - hi;
}

void two_product_presplit(double a, double b, double bhi, double blo, double splitter, double& x, double& y) {
    x = a * b;
    double ahi, alo;
    split(a, splitter, ahi, alo);
    const double err1 = x - ahi * bhi;
    const double err2 = err1 - alo * bhi;
    const double err3 = err2 - ahi * blo;
    y = alo * blo - err3;
}

void two_product(double a, double b, double splitter, double& x, double& y) {
    double bhi, blo;
    split(b, splitter, bhi, blo);
    two_product_presplit(a, b, bhi, blo, splitter, x, y);
}

double tail_of_difference(double a, double b) {
    double x, y;
    two_diff(a, b, x, y);
    return y;
}

}  // namespace

void CTriangulator::init_exact_arithmetic() {
    double epsilon = 1.0;
    double splitter = 1.0;
    double check = 1.0;
    double last;
    bool everyOther = true;
    do {
        last = check;
        epsilon *= 0.5;
        if (everyOther) splitter *= 2.0;
        everyOther = !everyOther;
        check = 1.0 + epsilon;
    } while (check != 1.0 && check != last);
    splitter += 1.0;
    m_fEpsilon = epsilon;
    m_fSplitter = splitter;

    const double e = epsilon;
    m_fResultErrBound = (3.0 + 8.0 * e) * e;
    m_fCcwErrBoundA = (3.0 + 16.0 * e) * e;
    m_fCcwErrBoundB = (2.0 + 12.0 * e) * e;
    m_fCcwErrBoundC = (9.0 + 64.0 * e) * e * e;
    m_fIccErrBoundA = (10.0 + 96.0 * e) * e;
    m_fIccErrBoundB = (4.0 + 48.0 * e) * e;
    m_fIccErrBoundC = (44.0 + 576.0 * e) * e * e;
    if (m_nVerbose > 1) {
        tri_message(3, "Floating point roundoff is of magnitude %.17g\n", epsilon);
        tri_message(3, "Floating point splitter is %.17g\n", splitter);
    }
}

int CTriangulator::expansion_sum(int elen, const double* e, int flen, const double* f, double* h) const {
    int ei = 0;
    int fi = 0;
    // The next component of the merge of e and f by increasing magnitude.
    auto smallest = [&]() {
        if (ei < elen && (fi >= flen || std::fabs(e[ei]) < std::fabs(f[fi]))) return e[ei++];
        return f[fi++];
    };
    const int total = elen + flen;
    int hindex = 0;
    if (total == 0) {
        h[0] = 0.0;
        return 1;
    }
    double q = smallest();
    double hh;
    if (ei + fi < total) {
        fast_two_sum(smallest(), q, q, hh);
        if (hh != 0.0) h[hindex++] = hh;
        while (ei + fi < total) {
            two_sum(q, smallest(), q, hh);
            if (hh != 0.0) h[hindex++] = hh;
        }
    }
    if (q != 0.0 || hindex == 0) h[hindex++] = q;
    return hindex;
}

int CTriangulator::scale_expansion(int elen, const double* e, double b, double* h) const {
    double bhi, blo;
    split(b, m_fSplitter, bhi, blo);
    double q, hh;
    two_product_presplit(e[0], b, bhi, blo, m_fSplitter, q, hh);
    int hindex = 0;
    if (hh != 0.0) h[hindex++] = hh;
    for (int i = 1; i < elen; ++i) {
        double product1, product0, sum;
        two_product_presplit(e[i], b, bhi, blo, m_fSplitter, product1, product0);
        two_sum(q, product0, sum, hh);
        if (hh != 0.0) h[hindex++] = hh;
        fast_two_sum(product1, sum, q, hh);
        if (hh != 0.0) h[hindex++] = hh;
    }
    if (q != 0.0 || hindex == 0) h[hindex++] = q;
    return hindex;
}

double CTriangulator::estimate_expansion(int elen, const double* e) const {
    double q = e[0];
    for (int i = 1; i < elen; ++i) q += e[i];
    return q;
}

namespace {

// Exact arithmetic on expansions held in vectors, for the last stage.
class ExactCalculator {
public:
    explicit ExactCalculator(const CTriangulator& core) : core_(core) {}

    Expansion difference(double a, double b) const {
        double x, y;
        two_diff(a, b, x, y);
        return {y, x};
    }
    Expansion add(const Expansion& e, const Expansion& f) const {
        Expansion h(e.size() + f.size() + 1);
        h.resize(static_cast<std::size_t>(core_.expansion_sum(static_cast<int>(e.size()), e.data(),
                                                              static_cast<int>(f.size()), f.data(), h.data())));
        return h;
    }
    Expansion negate(Expansion e) const {
        for (double& component : e) component = -component;
        return e;
    }
    Expansion multiply(const Expansion& e, const Expansion& f) const {
        Expansion product{0.0};
        Expansion scaled(2 * e.size() + 1);
        for (double factor : f) {
            scaled.resize(2 * e.size() + 1);
            scaled.resize(static_cast<std::size_t>(
                core_.scale_expansion(static_cast<int>(e.size()), e.data(), factor, scaled.data())));
            product = add(product, scaled);
        }
        return product;
    }
    // e1 * f1 - e2 * f2
    Expansion cross(const Expansion& e1, const Expansion& f1, const Expansion& e2, const Expansion& f2) const {
        return add(multiply(e1, f1), negate(multiply(e2, f2)));
    }
    static double largest(const Expansion& e) { return e.empty() ? 0.0 : e.back(); }

private:
    const CTriangulator& core_;
};

}  // namespace

double CTriangulator::orientation_test(Point a, Point b, Point c) {
    ++m_nOrientCount;
    const double left = (a[0] - c[0]) * (b[1] - c[1]);
    const double right = (a[1] - c[1]) * (b[0] - c[0]);
    const double det = left - right;
    if (m_bNoExact) return det;

    double sum;
    if (left > 0.0) {
        if (right <= 0.0) return det;
        sum = left + right;
    } else if (left < 0.0) {
        if (right >= 0.0) return det;
        sum = -left - right;
    } else {
        return det;
    }
    const double bound = m_fCcwErrBoundA * sum;
    if (det >= bound || -det >= bound) return det;
    return orientation_adapt(a, b, c, sum);
}

double CTriangulator::orientation_adapt(Point a, Point b, Point c, double sum) {
    const double acx = a[0] - c[0];
    const double bcx = b[0] - c[0];
    const double acy = a[1] - c[1];
    const double bcy = b[1] - c[1];

    double left[2], right[2];
    two_product(acx, bcy, m_fSplitter, left[1], left[0]);
    two_product(acy, bcx, m_fSplitter, right[1], right[0]);
    right[0] = -right[0];
    right[1] = -right[1];
    double stage1[4];
    const int stage1Length = expansion_sum(2, left, 2, right, stage1);
    double det = estimate_expansion(stage1Length, stage1);
    double bound = m_fCcwErrBoundB * sum;
    if (det >= bound || -det >= bound) return det;

    const double acxTail = tail_of_difference(a[0], c[0]);
    const double bcxTail = tail_of_difference(b[0], c[0]);
    const double acyTail = tail_of_difference(a[1], c[1]);
    const double bcyTail = tail_of_difference(b[1], c[1]);
    if (near_equal(acxTail, 0.0) && near_equal(acyTail, 0.0) && near_equal(bcxTail, 0.0) &&
        near_equal(bcyTail, 0.0)) {
        return det;
    }

    bound = m_fCcwErrBoundC * sum + m_fResultErrBound * std::fabs(det);
    det += (acx * bcyTail + bcy * acxTail) - (acy * bcxTail + bcx * acyTail);
    if (det >= bound || -det >= bound) return det;

    const ExactCalculator exact(*this);
    const Expansion exactDet = exact.cross(exact.difference(a[0], c[0]), exact.difference(b[1], c[1]),
                                           exact.difference(a[1], c[1]), exact.difference(b[0], c[0]));
    return ExactCalculator::largest(exactDet);
}

double CTriangulator::incircle_test(Point a, Point b, Point c, Point d) {
    ++m_nInCircleCount;
    const double adx = a[0] - d[0], bdx = b[0] - d[0], cdx = c[0] - d[0];
    const double ady = a[1] - d[1], bdy = b[1] - d[1], cdy = c[1] - d[1];

    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double alift = adx * adx + ady * ady;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double blift = bdx * bdx + bdy * bdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double clift = cdx * cdx + cdy * cdy;

    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    if (m_bNoExact) return det;

    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double bound = m_fIccErrBoundA * permanent;
    if (det > bound || -det > bound) return det;
    return incircle_adapt(a, b, c, d, permanent);
}

double CTriangulator::incircle_adapt(Point a, Point b, Point c, Point d, double permanent) {
    const double adx = a[0] - d[0], bdx = b[0] - d[0], cdx = c[0] - d[0];
    const double ady = a[1] - d[1], bdy = b[1] - d[1], cdy = c[1] - d[1];

    // Stage 1: sum over the three rows of lift(row) * cross(other two rows),
    // exact in the rounded differences.
    auto cross4 = [&](double x1, double y1, double x2, double y2, double* out) {
        double p[2], q[2];
        two_product(x1, y1, m_fSplitter, p[1], p[0]);
        two_product(x2, y2, m_fSplitter, q[1], q[0]);
        q[0] = -q[0];
        q[1] = -q[1];
        return expansion_sum(2, p, 2, q, out);
    };
    auto lifted = [&](const double* crossTerm, int length, double dx, double dy, double* out) {
        double byX[8], byXX[16], byY[8], byYY[16];
        const int lx = scale_expansion(length, crossTerm, dx, byX);
        const int lxx = scale_expansion(lx, byX, dx, byXX);
        const int ly = scale_expansion(length, crossTerm, dy, byY);
        const int lyy = scale_expansion(ly, byY, dy, byYY);
        return expansion_sum(lxx, byXX, lyy, byYY, out);
    };
    double bc[4], ca[4], ab[4];
    const int bcLength = cross4(bdx, cdy, cdx, bdy, bc);
    const int caLength = cross4(cdx, ady, adx, cdy, ca);
    const int abLength = cross4(adx, bdy, bdx, ady, ab);
    double adet[32], bdet[32], cdet[32], abdet[64], fin[96];
    const int alen = lifted(bc, bcLength, adx, ady, adet);
    const int blen = lifted(ca, caLength, bdx, bdy, bdet);
    const int clen = lifted(ab, abLength, cdx, cdy, cdet);
    const int ablen = expansion_sum(alen, adet, blen, bdet, abdet);
    const int finLength = expansion_sum(ablen, abdet, clen, cdet, fin);
    double det = estimate_expansion(finLength, fin);
    double bound = m_fIccErrBoundB * permanent;
    if (det >= bound || -det >= bound) return det;

    const double adxTail = tail_of_difference(a[0], d[0]);
    const double adyTail = tail_of_difference(a[1], d[1]);
    const double bdxTail = tail_of_difference(b[0], d[0]);
    const double bdyTail = tail_of_difference(b[1], d[1]);
    const double cdxTail = tail_of_difference(c[0], d[0]);
    const double cdyTail = tail_of_difference(c[1], d[1]);
    if (near_equal(adxTail, 0.0) && near_equal(bdxTail, 0.0) && near_equal(cdxTail, 0.0) &&
        near_equal(adyTail, 0.0) && near_equal(bdyTail, 0.0) && near_equal(cdyTail, 0.0)) {
        return det;
    }

    // Stage 3: the first-order change of the determinant under the tails.
    bound = m_fIccErrBoundC * permanent + m_fResultErrBound * std::fabs(det);
    det += ((adx * adx + ady * ady) * ((bdx * cdyTail + cdy * bdxTail) - (bdy * cdxTail + cdx * bdyTail)) +
            2.0 * (adx * adxTail + ady * adyTail) * (bdx * cdy - bdy * cdx)) +
           ((bdx * bdx + bdy * bdy) * ((cdx * adyTail + ady * cdxTail) - (cdy * adxTail + adx * cdyTail)) +
            2.0 * (bdx * bdxTail + bdy * bdyTail) * (cdx * ady - cdy * adx)) +
           ((cdx * cdx + cdy * cdy) * ((adx * bdyTail + bdy * adxTail) - (ady * bdxTail + bdx * adyTail)) +
            2.0 * (cdx * cdxTail + cdy * cdyTail) * (adx * bdy - ady * bdx));
    if (det >= bound || -det >= bound) return det;

    // Stage 4: exact.
    const ExactCalculator exact(*this);
    const Expansion ax = exact.difference(a[0], d[0]), ay = exact.difference(a[1], d[1]);
    const Expansion bx = exact.difference(b[0], d[0]), by = exact.difference(b[1], d[1]);
    const Expansion cx = exact.difference(c[0], d[0]), cy = exact.difference(c[1], d[1]);
    auto lift = [&](const Expansion& x, const Expansion& y) {
        return exact.add(exact.multiply(x, x), exact.multiply(y, y));
    };
    const Expansion total =
        exact.add(exact.add(exact.multiply(lift(ax, ay), exact.cross(bx, cy, cx, by)),
                            exact.multiply(lift(bx, by), exact.cross(cx, ay, ax, cy))),
                  exact.multiply(lift(cx, cy), exact.cross(ax, by, bx, ay)));
    return ExactCalculator::largest(total);
}

}  // namespace tricore
