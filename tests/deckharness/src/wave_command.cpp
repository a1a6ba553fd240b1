// wave <file> <out-dir>: the pile wave forces, the handbook and current
// forces, the wave-current phase search and the deck uplift of the wave
// file, each result printed beside a value found independently: the
// dispersion root of GravityModel, the curve integrated here, the pressure
// profile integrated by Simpson's rule, and the closed forms. The reports
// go to wave-report.txt (the totals with and without corrections) and
// uplift-report.txt (both wave types).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <gravitymodel/bo_lang.h>

#include "deck_files.h"
#include "deckharness/registry.h"
#include "value_checks.h"
#include "piercalc/bo_lang_js.h"
#include "piercalc/js_fu_tuo_li.h"

namespace {

// Takes one CBoLangJs through the wave length, pile totals, handbook method, current and phase
// search, in that order because later steps use the wave values set earlier. The pressure curve
// lives in its m_cPtZ and m_cPtP, so it has to be read before the next calculation refills it.
// CurveAbove, Simpson and StokesCrest supply comparison values, and the uplift works on separate
// CJsFuTuoLi objects. A failed check does not stop the run; it only turns the exit code to 1 at
// the end.
constexpr double kPi = std::numbers::pi;

// The force and the moment about height h of the piecewise-linear curve
// above h, segment by segment (Simpson's rule is exact on each).
void CurveAbove(const std::vector<float>& z, const std::vector<float>& p, double h, double& force, double& moment) {
    // Needs z strictly falling from the top point down. With z 4, 2, 0, p 6, 2, 0 and h 1 the
    // first segment gives 8 and the cut second one 1.5, so force is 9.5.
    force = moment = 0;
    for (std::size_t i = 0; i + 1 < z.size(); ++i) {
        double top = z[i], bottom = z[i + 1];
        if (top <= h) break;
        auto value = [&](double at) { return p[i + 1] + (p[i] - p[i + 1]) * (at - z[i + 1]) / (z[i] - z[i + 1]); };
        // The segment holding h counts only down to h; value still interpolates between its full
        // ends, so the pressure at the cut is right.
        bottom = std::max(bottom, h);
        const double mid = (top + bottom) / 2, width = top - bottom;
        force += width / 6 * (value(top) + 4 * value(mid) + value(bottom));
        moment += width / 6 * (value(top) * (top - h) + 4 * value(mid) * (mid - h) + value(bottom) * (bottom - h));
    }
}

// n must be even: inner points alternate between weights 4 and 2, beginning and ending with 4. For
// n = 4 the weights are 1, 4, 2, 4, 1.
template <class F>
double Simpson(F f, double a, double b, int n = 2000) {
    const double step = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += f(a + i * step) * (i % 2 ? 4.0 : 2.0);
    return sum * step / 3.0;
}

// Second-order crest height above still water: half the wave height plus a term that sharpens the
// crest. d must be above zero, as sinh(k * d) is a divisor. In deep water the hyperbolic factor
// tends to 2, so h 2 and l 40 give about 1.08.
double StokesCrest(double h, double l, double d) {
    const double k = 2 * kPi / l;
    return h / 2 + kPi * h * h / (8 * l) * std::cosh(k * d) * (std::cosh(2 * k * d) + 2) / std::pow(std::sinh(k * d), 3);
}

int Wave(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: deckharness wave <file> <out-dir>\n";
        return 2;
    }
    deckharness::WaveInput in;
    // Zero means the file was read; otherwise the value is the number of the damaged line.
    if (const int line = deckharness::ReadWaveFile(args[0], in)) {
        err << args[0] << ": line " << line << " is damaged\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(args[1], ec);
    const std::string folder = args[1] + "/";
    const double dia = in.member[0], width = in.member[1], section = in.member[2], bed = in.member[3];
    const double water = in.member[4], bottom = in.member[5], top = in.member[6], angle = in.member[7];
    const double period = in.wave[0], height = in.wave[1], gamma = in.wave[2], fromCrest = in.wave[3];
    deckharness::ValueChecks c{out};

    CBoLangJs b;
    b.SetBaseValue(static_cast<float>(dia), static_cast<float>(bed), static_cast<float>(water),
                   static_cast<float>(width), 0.0f);
    b.m_fT = period;
    b.m_fAngle = angle;
    double l = 0;
    // SetBLValue below takes the length found here, so the search runs first, with the period put
    // straight into the object.
    const int converged = b.JsSheJiL(l);
    out << "design wave length converged " << converged << "\n";
    const double depth = b.m_fShuiWei - b.m_fNiMianBG;
    c.Check("L", l, gravitymodel::CMTBoLang::JsBoChang(period, depth), 1e-6);
    b.SetBLValue(static_cast<float>(l), static_cast<float>(period), static_cast<float>(height),
                 static_cast<float>(gamma), static_cast<int>(section));

    auto report = calcframe::TextFile::Open(folder + "wave-report.txt", "wt");
    if (!report) {
        err << "cannot write wave-report.txt\n";
        return 1;
    }
    for (int correct : {0, 1}) {
        // The report is attached just for GetZongPM and detached again, so the object keeps no
        // pointer to it after the file is closed.
        b.m_pFile = report.get();
        double pMax = 0, mMax = 0;
        b.GetZongPM(bottom, top, pMax, mMax, correct);
        b.m_pFile = nullptr;
        const std::string tag = correct ? "corrected " : "";
        const int n = static_cast<int>(b.m_cPtZ.size());
        float whole = 0, wholeM = 0;
        // Integrates the curve left by GetZongPM down to the member's bottom; the checks below
        // compare this with the totals that GetZongPM returned.
        b.JiSuanH(whole, static_cast<float>(bottom), static_cast<float>(bed), n, b.m_cPtZ, b.m_cPtP);
        b.JiSuanM(wholeM, static_cast<float>(bottom), static_cast<float>(bed), n, b.m_cPtZ, b.m_cPtP,
                  static_cast<float>(b.m_fXsM));
        out << tag << "governed by " << (b.m_bGuanXing ? "inertia" : "drag") << "\n";
        c.Check(tag + "Pmax", pMax, whole, 0.02);
        c.Check(tag + "Mmax", mMax, wholeM, 0.03);
        for (double share : {0.25, 0.5, 0.75}) {
            // With bottom -10 and top 6 the cuts fall at -6, -2 and 2.
            const double cut = bottom + share * (top - bottom);
            float h = 0, m = 0;
            b.JiSuanH(h, static_cast<float>(cut), static_cast<float>(bed), n, b.m_cPtZ, b.m_cPtP);
            // The last argument is m_fXsM for the whole moment but 1 here, because CurveAbove
            // returns the bare integral.
            b.JiSuanM(m, static_cast<float>(cut), static_cast<float>(bed), n, b.m_cPtZ, b.m_cPtP, 1.0f);
            double force = 0, moment = 0;
            // Curve heights count from the bed, so a cut at -6 over a bed at -12 becomes 6. Both
            // are cast before subtracting to match the float arguments given above.
            CurveAbove(b.m_cPtZ, b.m_cPtP, static_cast<float>(cut) - static_cast<float>(bed), force, moment);
            c.Check(calcframe::FormatTyped("%sP above %.3f", tag, cut), h, force, 1e-5);
            c.Check(calcframe::FormatTyped("%sM above %.3f", tag, cut), m, moment, 1e-5);
        }
    }
    // Buffered text may fail to reach the disk only on closing, so the result counts as a write
    // error.
    if (!report->Close()) return 1;

    // The handbook method on a submerged stretch: static pressure γη and
    // the dynamic pressure 1.7·γu²/2g over the member width, integrated.
    b.m_fX = fromCrest;
    // One below the water level keeps the whole stretch submerged; the member's bottom must lie
    // lower still, or the share further down has no range to divide by.
    const double subTop = water - 1.0;
    double hp = 0, hm = 0;
    b.GetZongPM_ShouCe(bottom, subTop, hp, hm);
    {
        const double k = 2 * kPi / b.m_fL, d = depth, h = b.m_fH;
        // Surface height at the given distance from the crest; at distance 0 both cosines are 1
        // and this equals StokesCrest.
        const double eta = h / 2 * std::cos(k * fromCrest) +
                           kPi * h * h / (8 * b.m_fL) * std::cosh(k * d) * (std::cosh(2 * k * d) + 2) /
                               std::pow(std::sinh(k * d), 3) * std::cos(2 * k * fromCrest);
        // below is measured down from still water, so the speed is largest near the surface and
        // smallest at the bed, where the upper cosh becomes 1.
        auto dynamic = [&](double below) {
            const double u = kPi * h / b.m_fT * std::cosh(k * (d - below)) / std::sinh(k * d) * std::cos(k * fromCrest);
            return 1.7 * b.m_fGama * u * u / (2 * 9.8);
        };
        // The method takes the dynamic pressure linear between the ends.
        const double upper = dynamic(water - subTop), lower = dynamic(water - bottom);
        auto pressure = [&](double elevation) {
            // Runs from 0 at subTop to 1 at the bottom: with upper 8 and lower 2 the dynamic part
            // halfway is 5.
            const double share = (subTop - elevation) / (subTop - bottom);
            return b.m_fD * (b.m_fGama * eta + upper + (lower - upper) * share);
        };
        c.Check("handbook P (submerged)", hp, Simpson(pressure, bottom, subTop), 1e-6);
        c.Check("handbook M (submerged)", hm, Simpson([&](double e) { return pressure(e) * (e - bottom); }, bottom, subTop),
                1e-6);
    }

    const double cw = in.current[0], v = in.current[1], rho = in.current[2], half = in.current[3], maxBy = in.current[4];
    b.SetSLValue(static_cast<float>(cw), static_cast<float>(v), static_cast<float>(rho), static_cast<int>(half));
    b.m_nMaxBy = static_cast<int>(maxBy);
    double fw = 0, zAction = 0;
    b.JsSL(bottom, top, fw, zAction);
    const double from = std::max(bottom, bed);
    // Current acts between the higher of bottom and bed and the lower of top and water. Bottom
    // -10, bed -8, top 5 and water 2 leave a wetted length of 10 starting at -8.
    const double wetted = (top < water ? top : water) - from;
    c.Check("current Fw", fw, b.m_fCw * b.m_fRou / 2 * b.m_fV * b.m_fV * wetted * b.m_fD, 1e-9);
    // In that example the force acts at -3 when half is nonzero, otherwise two thirds up at about
    // -1.33.
    c.Check("current point of action", zAction, from + (half != 0 ? 0.5 : 2.0 / 3.0) * wetted, 1e-9);

    double t = 0, p = 0, m = 0;
    b.JisuanBoliuPM(bottom, top, t, p, m);
    out << calcframe::FormatTyped("wave-current phase t %.3f of %.3f\n", t, b.m_fT);
    double force = 0, moment = 0;
    // JisuanBoliuPM has refilled the curve, so this integrates the combined wave and current
    // pressure.
    CurveAbove(b.m_cPtZ, b.m_cPtP, bottom - bed, force, moment);
    c.Check("wave-current P", p, force, 1e-5);
    // The phase search levers each strip at its middle, not its centroid.
    c.Check("wave-current M", m, moment, 2e-3);

    // The deck uplift, both wave types, against the closed forms.
    auto uplift = calcframe::TextFile::Open(folder + "uplift-report.txt", "wt");
    if (!uplift) {
        err << "cannot write uplift-report.txt\n";
        return 1;
    }
    const double mud = in.uplift[0], deckBottom = in.uplift[1], ls = in.uplift[2], upH = in.uplift[3];
    const double upB = in.uplift[4], upF = in.uplift[5];
    for (int type : {1, 0}) {
        // A fresh object for each type carries nothing over from the previous pass; both write
        // into the same report.
        CJsFuTuoLi u;
        u.Ini(mud, deckBottom, water, ls, upH, gamma, upB, type, upF, period, uplift.get(), 0);
        const double pj = u.JiSuan();
        const double d = std::max(water - mud, 0.0);
        // Regular waves use the length from the file, irregular ones the length that follows from
        // period and depth.
        const double length = type == 1 ? ls : gravitymodel::CMTBoLang::JsBoChang(period, d);
        const double eta = StokesCrest(upH, length, d);
        // Deck clearance over 1.1 times the crest height, 0 for a deck at or below the water. It
        // may not exceed 1, or acos and the power below have no real value.
        const double a = std::max(deckBottom - water, 0.0) / (1.1 * eta);
        // Loaded width, capped at the deck width. Clearance 1.1 and eta 2 give a = 0.5 and a third
        // of the length: 20 for length 60, cut to 12 if upB is 12.
        const double x = std::min(length / kPi * std::acos(a), upB);
        const double k1 = type == 1 ? 0.75 + 0.25 * std::tanh(length / (2 * upB) - 2)
                                    : 0.85 + 0.35 * std::tanh(length / (2 * upB) - 2);
        const double shape = type == 1 ? std::exp(-0.8 * (a - 0.8) * (a - 0.8)) : std::exp(-0.9 * (a - 0.75) * (a - 0.75));
        // The irregular factor m_fKF1 is read from u after JiSuan, so this comparison covers the
        // rest of the formula.
        const double total = k1 * std::pow(1 - a, 0.3) * shape * gamma * x * upH * (type == 1 ? 1.0 : u.m_fKF1);
        const std::string tag = type == 1 ? "regular " : "irregular ";
        c.Check(tag + "eta", u.m_fEta, eta, 1e-6);
        // JiSuan returns a pressure, hence the total is spread over the loaded width x.
        c.Check(tag + "uplift pressure", pj, total / x, 1e-6);
    }
    if (!uplift->Close()) return 1;
    return c.ok ? 0 : 1;
}

const deckharness::RegisterCommand kWaveCommand("wave", "<file> <out-dir>", Wave);

}  // namespace
