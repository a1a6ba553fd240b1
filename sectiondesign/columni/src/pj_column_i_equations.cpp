// The equation systems of I sections: the compression zone ends in the
// compressed flange (T), the web (W), the tension flange (B) or covers the
// whole section (F). The cubics are the force residual with the second
// unknown of the moment equation substituted, multiplied out as they stand.

#include <cmath>

#include "sectiondesign/pj_column_i.h"

namespace {

// A polynomial in x of degree at most 3, c[k] the coefficient of x^k.
struct Cubic {
    // The zeros are needed: Line fills in two coefficients only, and the product accumulates into
    // a fresh polynomial.
    double c[4] = {0, 0, 0, 0};

    static Cubic Constant(double a) { return Line(0, a); }
    static Cubic Line(double slope, double a) {
        Cubic p;
        p.c[0] = a;
        p.c[1] = slope;
        return p;
    }
    Cubic operator+(const Cubic& o) const {
        Cubic p;
        for (int k = 0; k < 4; ++k) p.c[k] = c[k] + o.c[k];
        return p;
    }
    Cubic operator-(const Cubic& o) const { return *this + o * -1.0; }
    Cubic operator*(double s) const {
        Cubic p;
        for (int k = 0; k < 4; ++k) p.c[k] = c[k] * s;
        return p;
    }
    // Products beyond x³ do not occur in these systems.
    Cubic operator*(const Cubic& o) const {
        Cubic p;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; i + j < 4; ++j) p.c[i + j] += c[i] * o.c[j];
        return p;
    }
    double At(double x) const { return ((c[3] * x + c[2]) * x + c[1]) * x + c[0]; }
};

// The order is that of a growing x. The flange and web expressions agree at x = hf_ya, the web and
// bottom ones at x = h − hf_la, so a solution does not jump when the zone changes there.
enum class Zone { kFlange, kWeb, kBottom, kWhole };

// The levers of one zone table: the effective depth and the distance of
// the tension steel from the tension face (for the tension flange's part).
struct ZoneLevers {
    double h0;
    double aTension;
};

// Ac(x) and Sc(x) (first moment about the tension steel) of a zone.
struct ZoneTable {
    const PJ_COLUMN_I_GangGong2011& s;
    ZoneLevers levers;

    // The web strip grows with x, and each flange adds its overhang beyond the web. With b = 200,
    // bf_ya = 400 and hf_ya = 100 the web zone is 20000 + 200x; at x = 100 that is 40000, the same
    // as the flange zone's 400x.
    Cubic Area(Zone zone) const {
        const double web = s.b;
        const double top = (double(s.bf_ya) - web) * s.hf_ya;
        switch (zone) {
        case Zone::kFlange: return Cubic::Line(s.bf_ya, 0);
        case Zone::kWeb: return Cubic::Line(web, top);
        case Zone::kBottom: return Cubic::Line(web, top) + Bottom() * (double(s.bf_la) - web);
        case Zone::kWhole: return Cubic::Constant(s.SectionArea());
        }
        return {};
    }
    // The result is at most quadratic in x, so its product with a steel stress that is linear in x
    // still fits into a Cubic.
    Cubic Moment(Zone zone) const {
        const double web = s.b;
        const double h0 = levers.h0;
        const Cubic x = Cubic::Line(1, 0);
        const Cubic block = x * Cubic::Line(-0.5, h0);  // x(h0 − x/2)
        const double top = (double(s.bf_ya) - web) * s.hf_ya * (h0 - s.hf_ya / 2.0);
        switch (zone) {
        case Zone::kFlange: return block * double(s.bf_ya);
        case Zone::kWeb: return block * web + Cubic::Constant(top);
        case Zone::kBottom: {
            const Cubic m = Bottom();
            // Lever of the overhang strip of depth m, measured from its middle to the tension
            // steel. With hf_la = 100, aTension = 40 and m = 20 it is 60 − 10 = 50.
            const Cubic arm = Cubic::Constant(s.hf_la - levers.aTension) - m * 0.5;
            return block * web + Cubic::Constant(top) + m * arm * (double(s.bf_la) - web);
        }
        case Zone::kWhole:
            // This is the bottom zone's expression at x = h, where m = hf_la. It no longer depends
            // on x, which is what allows GetParam to solve the whole-section types in closed form.
            return Cubic::Constant(web * s.h * (h0 - s.h / 2.0) + top +
                                   (double(s.bf_la) - web) * s.hf_la * (s.hf_la / 2.0 - levers.aTension));
        }
        return {};
    }
    // The depth reached into the tension flange, m = x + hf − h.
    Cubic Bottom() const { return Cubic::Line(1, double(s.hf_la) - s.h); }
};

}  // namespace

// Reduces a system of two equations to one polynomial in x: one equation gives the second unknown
// as a polynomial, and the other takes it in. The second unknown is the steel area in design and
// the axial capacity in a check. With x supplied in pair[0], it comes back in pair[1].
void PJ_COLUMN_I_GangGong2011::GetParam(PJ_LNEQUATION_TYPE type, double* const coeffs, double* const pair,
                                        const double* AsIn, const double* ApIn) {
    PJ_COLUMN_GangGong2011::GetParam(type, coeffs, pair, AsIn, ApIn);
    // The tests by range here and below rely on the order of the enumerators: design types before
    // check types, and within each group the web types first. A new type must be inserted
    // accordingly.
    if (type < LNEQ_I_DA_WEB || type > LNEQ_I_XIAO_CHECK_H_XU) return;
    const double A1 = Get_Alfa1() * fc;
    const double beta1 = Get_Beta1();
    const bool prestressed = IsPrestressed();
    const double h0 = h - Get_a(1);
    Cubic cubic;
    double second = 0;
    // The coefficients go out with the highest power first, the reverse of Cubic's own order:
    // coeffs[0] belongs to x³ and coeffs[3] is the constant.
    const auto put = [&] {
        if (coeffs)
            for (int k = 0; k < 4; ++k) coeffs[k] = cubic.c[3 - k];
        if (pair) pair[1] = second;
    };

    if (type <= LNEQ_I_XIAO_H_XU) {
        const DesignSymbols d = DesignSymbolsOf();
        const ZoneTable zones{*this, {h0, prestressed ? ap : as}};
        const Zone zone = type <= LNEQ_I_XIAO_WEB ? Zone::kWeb : type == LNEQ_I_XIAO_H_XU ? Zone::kWhole : Zone::kBottom;
        // A(x) from the moment equation.
        const Cubic area = (Cubic::Constant(d.Me) - zones.Moment(zone) * A1) * (1 / (-d.sPrime * d.L));
        const Cubic yielding = Cubic::Constant(d.f);
        // Stress of the far steel as long as it does not yield, k(x/h0 − β1) + σ0; at x = β1·h0 it
        // equals sigma0. Multiplied by the quadratic area it produces the x³ term, whereas the two
        // constant yield stresses leave a quadratic.
        const Cubic law = Cubic::Line(d.k / h0, d.sigma0 - d.k * beta1);
        const Cubic farYield = Cubic::Constant(-d.t);
        // With the whole section compressed the moment equation contains no x, so the area follows
        // from it directly and the force equation then gives x.
        if (type == LNEQ_I_XIAO_H_XU) {
            const double A = area.c[0];
            second = A;
            // The force equation is linear in x.
            const double x = h0 * ((A1 * zones.Area(zone).c[0] - d.n - d.sPrime * A - d.sigma0 * A) / (d.k * A) + beta1);
            // The closed-form root is handed over as the polynomial root − x, so a caller can
            // treat this type like the others.
            cubic = Cubic::Line(-1, x);
            put();
            return;
        }
        const Cubic tension = type == LNEQ_I_DA_WEB || type == LNEQ_I_DA_BOTTOM ? yielding
                              : type == LNEQ_I_XIAO_XU_H                        ? farYield
                                                                                : law;
        // Force residual for symmetric steel: both faces have the same area, so their stresses are
        // added before the multiplication by it.
        cubic = zones.Area(zone) * A1 - Cubic::Constant(d.n) - (Cubic::Constant(d.sPrime) + tension) * area;
        if (pair) second = area.At(pair[0]);
        put();
        return;
    }

    // The check's effective depth is that of the given steel, as in the
    // rectangle's checks and the Newton residuals; the whole-section type
    // keeps the member's, as the rectangle's type 8 does.
    const bool whole = type == LNEQ_I_XIAO_CHECK_H_XU;
    const CheckSymbols c = CheckSymbolsOf(AsIn, ApIn, whole);
    const ZoneTable zones{*this, {c.h0, GivenCentroid(AsIn, ApIn)}};
    const Zone zone = type <= LNEQ_I_XIAO_CHECK_WEB ? Zone::kWeb
                      : type == LNEQ_I_XIAO_CHECK_H_XU ? Zone::kWhole
                                                        : Zone::kBottom;
    // Bars and tendons follow the same linear law in x/h0 − β1; the tendons add their stress
    // sigmaP0 to it.
    const Cubic steelLaw =
        Cubic::Line(c.ks / c.h0, -c.ks * beta1) * c.As + Cubic::Line(c.kp / c.h0, c.sigmaP0 - c.kp * beta1) * c.Ap;
    const Cubic steelYield = Cubic::Constant(fy * c.As + propP.fy * c.Ap);
    // Far steel yielding in compression. It is negative because far-side forces count as tension
    // here; for the tendons sigmaP0 is taken off the yield stress.
    const Cubic steelFarYield = Cubic::Constant(-fy1 * c.As - (propP.fy1 - c.sigmaP0) * c.Ap);
    const Cubic far = type == LNEQ_I_DA_CHECK_WEB || type == LNEQ_I_DA_CHECK_BOTTOM ? steelYield
                      : type == LNEQ_I_XIAO_CHECK_XU_H                              ? steelFarYield
                                                                                    : steelLaw;
    // Axial capacity from the force balance: concrete plus compression-side steel minus the far
    // steel. The moment below is taken about the far steel, so that steel does not appear in it.
    const Cubic capacity = zones.Area(zone) * A1 + Cubic::Constant(fy1 * c.As - c.S * c.Ap) - far;
    const Cubic moment =
        zones.Moment(zone) * A1 + Cubic::Constant(fy1 * c.As * (c.h0 - as1) - c.S * c.Ap * (c.h0 - ap1));
    // The moment is constant here, so dividing it by e gives the capacity; the linear steel law in
    // the force balance is then solved for x.
    if (whole) {
        const double nu = moment.c[0] / c.e;
        second = nu;
        const double x = c.h0 *
                         (A1 * SectionArea() + fy1 * c.As - c.S * c.Ap - c.sigmaP0 * c.Ap + c.ks * beta1 * c.As +
                          c.kp * beta1 * c.Ap - nu) /
                         (c.ks * c.As + c.kp * c.Ap);
        cubic = Cubic::Line(-1, x);
        put();
        return;
    }
    // States that capacity times e equals the moment. The capacity is linear and the moment
    // quadratic in x, so the x³ coefficient is zero for these types.
    cubic = capacity * c.e - moment;
    if (pair) second = capacity.At(pair[0]);
    put();
}

// Evaluates the residuals of a system at the trial point u, for the iterative solver. u[0] is x;
// where there is a second unknown, u[1] is the steel area in design and the axial capacity in a
// check. Types not handled below keep what the base class wrote.
void PJ_COLUMN_I_GangGong2011::GetEquation(PJ_LNEQUATION_TYPE type, double* u, double* F, const double* AsIn,
                                           const double* ApIn) {
    PJ_COLUMN_GangGong2011::GetEquation(type, u, F, AsIn, ApIn);
    const double A1 = Get_Alfa1() * fc;
    const double x = u[0];
    const bool axialAbsent = std::fabs(N) < eps;
    const double S = sigmaP0Fpy;
    switch (type) {
    case LNEQ_I_DA_WEB:
    case LNEQ_I_DA_BOTTOM: {
        const DesignSymbols d = DesignSymbolsOf();
        // The depth of the steel designed (tendons at ap), as in the other
        // design systems and the checks.
        const double h0 = h - Get_a(1);
        const ZoneTable zones{*this, {h0, IsPrestressed() ? ap : as}};
        const Zone zone = type == LNEQ_I_DA_WEB ? Zone::kWeb : Zone::kBottom;
        const double A = u[1];
        const double aComp = IsPrestressed() ? ap1 : as1;
        // Without an axial force N·e would lose the moment, so Mx is used directly.
        const double moment = axialAbsent ? Mx : N * e;
        F[0] = A1 * zones.Area(zone).At(x) - d.sPrime * A - d.f * A - N;
        F[1] = A1 * zones.Moment(zone).At(x) - d.sPrime * A * (h0 - aComp) - moment;
        break;
    }
    case LNEQ_I_DA_CHECK_WEB:
    case LNEQ_I_DA_CHECK_BOTTOM: {
        const double areaS = AsIn ? *AsIn : 0;
        const double areaP = ApIn ? *ApIn : 0;
        const double ac = GivenCentroid(AsIn, ApIn);
        const double h0 = h - ac;
        const ZoneTable zones{*this, {h0, ac}};
        const Zone zone = type == LNEQ_I_DA_CHECK_WEB ? Zone::kWeb : Zone::kBottom;
        const double force = A1 * zones.Area(zone).At(x) + fy1 * areaS - fy * areaS - S * areaP - propP.fy * areaP;
        // Pure bending has no capacity to solve for: the force balance alone fixes x, and this
        // branch writes F[0] only.
        if (axialAbsent) {
            F[0] = force;
            break;
        }
        F[0] = force - u[1];
        F[1] = A1 * zones.Moment(zone).At(x) + fy1 * areaS * (h0 - as1) - S * areaP * (h0 - ap1) - u[1] * e;
        break;
    }
    case LNEQ_I_LA_FLANGE:
    case LNEQ_I_LA_WEB:
    case LNEQ_I_LA_BOTTOM: {
        if (!IsPrestressed()) break;
        const double h0 = h - ap;
        const ZoneTable zones{*this, {h0, ap}};
        const Zone zone = type == LNEQ_I_LA_FLANGE ? Zone::kFlange : type == LNEQ_I_LA_WEB ? Zone::kWeb : Zone::kBottom;
        // One equation in x alone. Ap_ya, N and e are read from the member, so Dan_PianLa must
        // have set them before it calls the solver.
        F[0] = A1 * zones.Moment(zone).At(x) - S * Ap_ya * (h0 - ap1) - N * e;
        break;
    }
    case LNEQ_I_LA_CHECK_WEB:
    case LNEQ_I_LA_CHECK_BOTTOM: {
        const double areaS = AsIn ? *AsIn : 0;
        const double areaP = ApIn ? *ApIn : 0;
        const double ac = GivenCentroid(AsIn, ApIn);
        const double h0 = h - ac;
        // Moving N away from zero by 0.01 keeps the division defined: N = 0 becomes −0.01.
        const double shifted = N >= 1e-7 ? N + 0.01 : N - 0.01;
        const double e0 = std::fabs(Mx / shifted);
        // Distance of the axial force from the tension steel: with h = 600, ac = 40 and e0 = 500
        // it is 500 − 260 = 240.
        const double eTension = e0 - (h / 2 - ac);
        const ZoneTable zones{*this, {h0, ac}};
        const Zone zone = type == LNEQ_I_LA_CHECK_WEB ? Zone::kWeb : Zone::kBottom;
        // Tension counts as positive here, so the signs are the reverse of the compression checks
        // above.
        const double force = fy * areaS + propP.fy * areaP - fy1 * areaS + S * areaP - A1 * zones.Area(zone).At(x);
        if (axialAbsent) {
            F[0] = force;
            break;
        }
        F[0] = force - u[1];
        F[1] = A1 * zones.Moment(zone).At(x) + fy1 * areaS * (h0 - as1) - S * areaP * (h0 - ap1) - u[1] * eTension;
        break;
    }
    default: break;
    }
}
