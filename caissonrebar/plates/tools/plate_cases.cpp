// The cases of the two tables, their plates and the readings of a field.

#include "plate_cases.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace plategen {
namespace {

// Builds the two lists of plate cases, sizes a case's plate for a side ratio and reduces a solved
// moment field to single numbers. The small builders pair each column's handbook value with the
// candidate readings it is to be told by. For one ratio, PlateAt gives the plate and a divisor,
// the plate is solved into a MomentField, and Read takes a moment from it that becomes a
// coefficient once divided. The strip share bypasses that path: CantileverStripShare returns a
// finished coefficient, which must not be divided again. No state is kept between calls.
Column Span(const char* name, int axis, double telling) {
    return {name, {{Where::kCentre, axis}, {Where::kLargest, axis}}, telling};
}
// The moment read is the one that bends across the edge, so clamped edges give negative telling
// values. The most negative nodal value is a candidate beside the middle because the two differ
// when the load or the other edges are not symmetric about the edge's middle.
Column Support(const char* name, int edge, double telling) {
    return {name, {{Where::kEdgeMiddle, edge}, {Where::kEdgeLargest, edge}}, telling};
}
// The corner plate's fixed edges: the plate's moment across the edge at
// its middle, its most negative value or its mean, or the strips' share.
Column CornerSupport(const char* name, int edge, int strips, double telling) {
    return {name,
            {{Where::kEdgeMiddle, edge}, {Where::kEdgeLargest, edge}, {Where::kEdgeMean, edge},
             {Where::kCantileverStrips, strips}},
            telling};
}
// Here the moment runs along the edge, which spans like a beam between its ends, so the largest
// positive value is sought rather than the most negative.
Column Free(const char* name, int edge, double telling) {
    return {name, {{Where::kFreeMiddle, edge}, {Where::kFreeLargest, edge}}, telling};
}
// The single candidate is one for which Read returns NaN, so the column's value has to come from
// another solution.
Column End(const char* name, int edge, double telling) { return {name, {{Where::kFreeEnd, edge}}, telling}; }

// Edges are numbered 0 at y = 0, 1 at x = lx, 2 at y = ly and 3 at x = 0, with code 0 free, 1 held
// in deflection and 2 also held against rotation across the edge. Corner k is where edge k starts
// going round from the origin: (0, 0), (lx, 0), (lx, ly), (0, ly). The sides are left to PlateAt.
PlateSpec Plate(std::array<int, 4> edges, std::array<bool, 4> corners, Load load) {
    PlateSpec p;
    p.edges = edges;
    p.cornerPoints = corners;
    p.load = load;
    return p;
}

constexpr std::array<bool, 4> kNoCorners{};

// The parabola's extreme through a value and its two neighbours along a
// line (the value itself when the line is straight there).
double Peak(double before, double at, double after) {
    // With the nodes at -1, 0 and 1 the parabola is at + d·x + c·x²/2, whose extreme lies at x =
    // -d/c. Values 3, 5, 4 give c = -3 and d = 0.5, so the peak is 5 + 0.25/6 ≈ 5.042.
    const double c = after - 2.0 * at + before, d = (after - before) / 2.0;
    return c == 0.0 ? at : at - d * d / (2.0 * c);
}

// The refined largest (sign 1) or most negative (sign -1) value of the
// nodal values v(k), k = 0 … n.
double LineExtreme(int n, double sign, const std::function<double(int)>& v, int* where = nullptr) {
    // The sign only steers the search; the value returned keeps its own sign. On a tie the first
    // node stays, as the comparison is strict.
    int best = 0;
    for (int k = 1; k <= n; ++k)
        if (sign * v(k) > sign * v(best)) best = k;
    if (where) *where = best;
    // An end node has a neighbour on one side only, so its nodal value is returned unrefined. A
    // clamped edge's extreme at a corner would come out this way.
    if (best == 0 || best == n) return v(best);
    return Peak(v(best - 1), v(best), v(best + 1));
}

}  // namespace

std::vector<PlateCase> UniformCases() {
    const Load u = Load::kUniform;
    // Point supports are needed only at corners that no supported edge touches. Z4 needs all four,
    // Z3_J1 the two ends of edge 2, and Z2_J2_L just corner 2, opposite the corner where its
    // supported edges meet.
    const std::array<bool, 4> all{true, true, true, true};
    // Where two edges mirror each other, as in "M0 edges 1, 3", one column reads the first of them
    // for both. The telling values belong to ratio 1.0, so they must be compared with a square
    // plate.
    return {
        {"J4", "A21", Shape::kUniformAB, Plate({1, 1, 1, 1}, kNoCorners, u),
         {Span("Mx", 0, 0.0368), Span("My", 1, 0.0368)}},
        {"J3_G1", "A21", Shape::kUniformAB, Plate({1, 1, 1, 2}, kNoCorners, u),
         {Span("Mx", 0, 0.0318), Span("My", 1, 0.0243), Support("M0 edge 3", 3, -0.0839)}},
        {"J2_G2_D", "A21", Shape::kUniformAB, Plate({1, 2, 1, 2}, kNoCorners, u),
         {Span("Mx", 0, 0.0285), Span("My", 1, 0.0158), Support("M0 edges 1, 3", 1, -0.0698)}},
        {"J2_G2_L", "A21", Shape::kUniformAB, Plate({1, 2, 2, 1}, kNoCorners, u),
         {Span("Mx", 0, 0.0234), Span("My", 1, 0.0234), Support("M0 edge 1", 1, -0.0677),
          Support("M0 edge 2", 2, -0.0677)}},
        {"J1_G3", "A21", Shape::kUniformAB, Plate({1, 2, 2, 2}, kNoCorners, u),
         {Span("Mx", 0, 0.0231), Span("My", 1, 0.0180), Support("M0 edges 1, 3", 1, -0.0600),
          Support("M0 edge 2", 2, -0.0550)}},
        {"G4", "A21", Shape::kUniformAB, Plate({2, 2, 2, 2}, kNoCorners, u),
         {Span("Mx", 0, 0.0176), Span("My", 1, 0.0176), Support("M0 edges 1, 3", 1, -0.0511),
          Support("M0 edges 0, 2", 0, -0.0511)}},
        {"Z4", "A21", Shape::kUniformLong, Plate({0, 0, 0, 0}, all, u),
         {Span("Mx", 0, 0.1055), Span("My", 1, 0.1055), Free("Mf edges 0, 2", 0, 0.1604),
          Free("Mf edges 1, 3", 1, 0.1604)}},
        {"Z3_J1", "A21", Shape::kUniformLong, Plate({1, 0, 0, 0}, {false, false, true, true}, u),
         {Span("Mx", 0, 0.0425), Span("My", 1, 0.1172), Free("Mf edge 2", 2, 0.1280),
          Free("Mf edges 1, 3", 1, 0.1394)}},
        {"Z2_J2_L", "A21", Shape::kUniformLong, Plate({1, 0, 0, 1}, {false, false, true, false}, u),
         {Span("Mx", 0, 0.0607), Span("My", 1, 0.0607), Free("Mf edge 2", 2, 0.1128), Free("Mf edge 1", 1, 0.1128)}},
        {"Z1_J3", "A21b", Shape::kUniformFreeB, Plate({1, 0, 1, 1}, kNoCorners, u),
         {Span("Mx", 0, 0.0216), Span("My", 1, 0.0733), Free("Mf edge 1", 1, 0.1026)}},
        {"Z1_J2D_G1", "A21b", Shape::kUniformFreeB, Plate({1, 0, 1, 2}, kNoCorners, u),
         {Span("Mx", 0, 0.0169), Span("My", 1, 0.0510), Free("Mf edge 1", 1, 0.0881),
          Support("M0 edge 3", 3, -0.1177)}},
        {"Z1_J1_G2D", "A21b", Shape::kUniformFreeB, Plate({2, 0, 2, 1}, kNoCorners, u),
         {Span("Mx", 0, 0.0085), Span("My", 1, 0.0351), Free("Mf edge 1", 1, 0.0419),
          Support("M0 edges 0, 2", 0, -0.0767), End("end of edge 1", 1, -0.0843)}},
        {"Z1_G3", "A21b", Shape::kUniformFreeB, Plate({2, 0, 2, 2}, kNoCorners, u),
         {Span("Mx", 0, 0.0090), Span("My", 1, 0.0283), Free("Mf edge 1", 1, 0.0413), Support("M0 edge 3", 3, -0.0560),
          Support("M0 edges 0, 2", 0, -0.0675), End("end of edge 1", 1, -0.0866)}},
        {"Z2_G2_L", "A11", Shape::kUniformArea, Plate({2, 2, 0, 0}, kNoCorners, u),
         {CornerSupport("P (longer fixed edge 0)", 0, 0, 0.25), CornerSupport("S (shorter fixed edge 1)", 1, 1, 0.25)}},
    };
}

std::vector<PlateCase> TriangularCases() {
    // The pressure falls from full at edge 0 to zero at edge 2, so swapping those two edges makes
    // a different case, as J3_G1_S and J3_G1_X show. Edges 1 and 3 stay mirror images and share a
    // column.
    const Load t = Load::kTriangular;
    return {
        {"J4", "A21", Shape::kTriMin, Plate({1, 1, 1, 1}, kNoCorners, t), {Span("Mx", 0, 0.0184), Span("My", 1, 0.0216)}},
        {"J3_G1_S", "A21", Shape::kTriMin, Plate({1, 1, 2, 1}, kNoCorners, t),
         {Span("Mx", 0, 0.0138), Span("My", 1, 0.0215), Support("M0 edge 2", 2, -0.0352)}},
        {"J3_G1_X", "A21", Shape::kTriMin, Plate({2, 1, 1, 1}, kNoCorners, t),
         {Span("Mx", 0, 0.0111), Span("My", 1, 0.0155), Support("M0 edge 0", 0, -0.0487)}},
        {"J2_G2_D_SX", "A21", Shape::kTriMin, Plate({2, 1, 2, 1}, kNoCorners, t),
         {Span("Mx", 0, 0.0079), Span("My", 1, 0.0148), Support("M0 edge 0", 0, -0.0431),
          Support("M0 edge 2", 2, -0.0267)}},
        {"J1_G3_S", "A21", Shape::kTriMin, Plate({2, 2, 1, 2}, kNoCorners, t),
         {Span("Mx", 0, 0.0105), Span("My", 1, 0.0095), Support("M0 edges 1, 3", 1, -0.0286),
          Support("M0 edge 0", 0, -0.0347)}},
        {"J2_G2_D_ZY", "A21", Shape::kTriMin, Plate({1, 2, 1, 2}, kNoCorners, t),
         {Span("Mx", 0, 0.0142), Span("My", 1, 0.0130), Support("M0 edges 1, 3", 1, -0.0375)}},
        {"J1_G3_X", "A21", Shape::kTriMin, Plate({1, 2, 2, 2}, kNoCorners, t),
         {Span("Mx", 0, 0.0129), Span("My", 1, 0.0136), Support("M0 edges 1, 3", 1, -0.0361),
          Support("M0 edge 2", 2, -0.0207)}},
        {"G4", "A21", Shape::kTriMin, Plate({2, 2, 2, 2}, kNoCorners, t),
         {Span("Mx", 0, 0.0088), Span("My", 1, 0.0100), Support("M0 edges 1, 3", 1, -0.0257),
          Support("M0 edge 0 (loaded)", 0, -0.0334), Support("M0 edge 2 (unloaded)", 2, -0.0179)}},
        {"Z1_J3_S", "A22", Shape::kTriA, Plate({1, 1, 0, 1}, kNoCorners, t),
         {Span("Mx", 0, 0.0292), Span("My", 1, 0.0139), Free("Mf edge 2", 2, 0.0310)}},
        {"Z1_G3_S", "A22", Shape::kTriA, Plate({2, 2, 0, 2}, kNoCorners, t),
         {Span("Mx", 0, 0.0118), Span("My", 1, 0.0070), Support("M0 edges 1, 3", 1, -0.0297),
          Support("M0 edge 0", 0, -0.0349), Free("Mf edge 2", 2, 0.0091), End("end of edge 2", 2, -0.0120)}},
        {"Z1_J2_G1", "A22", Shape::kTriA, Plate({2, 1, 0, 1}, kNoCorners, t),
         {Span("Mx", 0, 0.0182), Span("My", 1, 0.0116), Free("Mf edge 2", 2, 0.0236), Support("M0 edge 0", 0, -0.0573)}},
        {"Z1_G2_J1", "A22", Shape::kTriA, Plate({1, 2, 0, 2}, kNoCorners, t),
         {Span("Mx", 0, 0.0145), Span("My", 1, 0.0063), Support("M0 edges 1, 3", 1, -0.0368), Free("Mf edge 2", 2, 0.0096),
          End("end of edge 2", 2, -0.0122)}},
    };
}

PlateSpec PlateAt(const PlateCase& c, double ratio, double& divisor) {
    PlateSpec p = c.plate;
    const bool triangular = c.shape == Shape::kTriMin || c.shape == Shape::kTriA;
    // The side left at 1 differs by load: ratio 1.5 gives 1.5 by 1 under uniform load but 1 by 1.5
    // under triangular load. The ratio must be positive.
    p.lx = triangular ? 1.0 : ratio;
    p.ly = triangular ? ratio : 1.0;
    const double shorter = std::min(p.lx, p.ly), longer = std::max(p.lx, p.ly);
    // At ratio 1.5, kUniformAB divides by 1, kUniformLong by 2.25 and kUniformArea by -1.5. The
    // negative area turns a clamped edge's negative moment into the positive coefficient its
    // column expects. A new Shape needs a case here, otherwise the divisor is left unset.
    switch (c.shape) {
        case Shape::kUniformAB:
        case Shape::kTriMin: divisor = shorter * shorter; break;
        case Shape::kUniformFreeB: divisor = p.ly * p.ly; break;
        case Shape::kUniformLong: divisor = longer * longer; break;
        case Shape::kUniformArea: divisor = -p.lx * p.ly; break;
        case Shape::kTriA: divisor = p.lx * p.lx; break;
    }
    return p;
}

double Read(const MomentField& f, const Reading& r) {
    const int nx = f.nx, ny = f.ny;
    // The same number means an edge for the edge readings but a moment direction for the span
    // readings, which use r.axis through span below.
    const int e = r.axis;
    // Along edge e: the node at step k, and the moments across and along it.
    const bool alongX = e == 0 || e == 2;
    const int steps = alongX ? nx : ny;
    // Steps run towards increasing x or y on every edge, not round the perimeter, so opposite
    // edges are walked in the same direction.
    auto node = [&](int k, int& i, int& j) {
        i = alongX ? k : (e == 1 ? nx : 0);
        j = alongX ? (e == 0 ? 0 : ny) : k;
    };
    // Edges along x are crossed by My, edges along y by Mx; along returns the other one of the
    // pair.
    auto across = [&](int k) {
        int i, j;
        node(k, i, j);
        return alongX ? f.My(i, j) : f.Mx(i, j);
    };
    auto along = [&](int k) {
        int i, j;
        node(k, i, j);
        return alongX ? f.Mx(i, j) : f.My(i, j);
    };
    auto span = [&](int i, int j) { return r.axis == 0 ? f.Mx(i, j) : f.My(i, j); };
    switch (r.where) {
        // The halving is integer division, so only even nx and ny have a node at the centre. With
        // nx = 5 it would read node 2, at 0.4 of the side. The edge middles below depend on even
        // steps likewise.
        case Where::kCentre: return span(nx / 2, ny / 2);
        case Where::kLargest: {
            int bi = 0, bj = 0;
            for (int j = 0; j <= ny; ++j)
                for (int i = 0; i <= nx; ++i)
                    if (span(i, j) > span(bi, bj)) bi = i, bj = j;
            const double at = span(bi, bj);
            double value = at;
            // Each direction adds its own parabola's rise above the nodal value, and a direction
            // in which the node lies on the border adds nothing. Since no node exceeds this one,
            // neither rise can be negative.
            if (bi > 0 && bi < nx) value += Peak(span(bi - 1, bj), at, span(bi + 1, bj)) - at;
            if (bj > 0 && bj < ny) value += Peak(span(bi, bj - 1), at, span(bi, bj + 1)) - at;
            return value;
        }
        case Where::kEdgeMiddle: return across(steps / 2);
        case Where::kEdgeLargest: return LineExtreme(steps, -1.0, across);
        case Where::kEdgeMean: {
            double sum = 0.0;  // trapezoidal rule
            // The halved end weights make the weights sum to steps, hence the division below.
            // Values 0, -2, -4, -2, 0 over 4 steps sum to -8 and give a mean of -2.
            for (int k = 0; k <= steps; ++k) sum += (k == 0 || k == steps ? 0.5 : 1.0) * across(k);
            return sum / steps;
        }
        case Where::kFreeMiddle: return along(steps / 2);
        case Where::kFreeLargest: return LineExtreme(steps, 1.0, along);
        case Where::kFreeEnd:
        case Where::kCantileverStrips: break;
    }
    // NaN compares false with everything, so callers must sort these readings out before looking
    // for the candidate closest to a handbook value.
    return std::nan("");
}

double CantileverStripShare(double ratio, int axis) {
    // Taking the larger of the ratio and its inverse makes 2 and 0.5 give the same share; zero is
    // not allowed. Ratio 2 gives 8/34 ≈ 0.235 for the longer edge and 2/34 ≈ 0.059 for the
    // shorter, and ratio 1 gives 0.25 for both, the telling value of Z2_G2_L.
    const double rho = std::max(ratio, 1.0 / ratio), rho4 = std::pow(rho, 4);
    // Longer edge a: q·ρ⁴/(1 + ρ⁴)·b²/2 over a·b; shorter edge b:
    // q/(1 + ρ⁴)·a²/2 over a·b.
    return (axis == 0 ? rho * rho * rho : rho) / (2.0 * (1.0 + rho4));
}

std::string Describe(const Reading& r) {
    const std::string axis = r.axis == 0 ? "Mx" : "My";
    const std::string edge = std::to_string(r.axis);
    switch (r.where) {
        case Where::kCentre: return axis + " at the centre";
        case Where::kLargest: return "largest " + axis;
        case Where::kEdgeMiddle: return "across edge " + edge + " at its middle";
        // "Largest" here is the size of the hogging moment: Read returns the most negative value
        // for this reading.
        case Where::kEdgeLargest: return "largest across edge " + edge;
        case Where::kEdgeMean: return "mean across edge " + edge;
        case Where::kFreeMiddle: return "along free edge " + edge + " at its middle";
        case Where::kFreeLargest: return "largest along free edge " + edge;
        case Where::kFreeEnd: return "along free edge " + edge + " at its end";
        case Where::kCantileverStrips:
            return r.axis == 0 ? "crossing cantilever strips, longer edge rho^3 / (2 (1 + rho^4))"
                               : "crossing cantilever strips, shorter edge rho / (2 (1 + rho^4))";
    }
    return "";
}

}  // namespace plategen
