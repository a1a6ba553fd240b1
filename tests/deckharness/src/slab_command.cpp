// slab <file> <out-dir>: reads a slab file, solves it, prints per load case
// the centre and mid-edge results and the reactions beside the applied
// load, checks the plate series (simply supported square) or the clamped
// square's coefficients on case 0, and writes the current case's field
// (slab.chg) and its band plots (band-<q>.dxf, q 1 … 6).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <calcframe/chang.h>
#include <calcframe/dxf.h>
#include <calcframe/show_dxf.h>
#include <calcframe/typed_format.h>
#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_node.h>

#include "deck_files.h"
#include "deckharness/registry.h"
#include "value_checks.h"
#include "deckslab/plate_series.h"

namespace {

// The loads the slab carries in one case, from its records alone: what
// lies inside the slab (0.001 from its edges for points, 0.1 for lines and
// patches, lines cut where they leave).
double AppliedLoad(const CJuXingBanJSFem& s, int loadCase) {
    const double lo = 0.1, hx = s.m_fLx - 0.1, hy = s.m_fLy - 0.1;
    double total = 0;
    for (const auto& l : s.m_cMBHZ)
        if (l.m_nGK == loadCase) total += l.m_fq * s.m_fLx * s.m_fLy;
    for (const auto& l : s.m_cJZHZ)
        if (l.m_nGK == loadCase && std::fabs(l.m_fP) > 1e-5 && l.m_fx >= 0.001 && l.m_fy >= 0.001 &&
            l.m_fx <= s.m_fLx - 0.001 && l.m_fy <= s.m_fLy - 0.001)
            total += l.m_fP;
    for (const auto& l : s.m_cXHZ) {
        if (l.m_nGK != loadCase || std::fabs(l.m_fq) <= 1e-5) continue;
        // The parameter range of the segment inside the margin, axis by axis.
        double t0 = 0, t1 = 1;
        auto within = [&](double p0, double p1, double low, double high) {
            if (p0 == p1) {
                if (p0 < low || p0 > high) t1 = -1;
                return;
            }
            const double ta = (low - p0) / (p1 - p0), tb = (high - p0) / (p1 - p0);
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
        };
        within(l.m_fx1, l.m_fx2, lo, hx);
        within(l.m_fy1, l.m_fy2, lo, hy);
        if (t1 >= t0) total += l.m_fq * std::hypot(l.m_fx2 - l.m_fx1, l.m_fy2 - l.m_fy1) * (t1 - t0);
    }
    for (const auto& l : s.m_cJBHZ) {
        if (l.m_nGK != loadCase || std::fabs(l.m_fq) <= 1e-5) continue;
        const double a = std::fabs(l.m_fa) / 2, b = std::fabs(l.m_fb) / 2;
        const double w = std::min(l.m_fx + a, hx) - std::max(l.m_fx - a, lo);
        const double h = std::min(l.m_fy + b, hy) - std::max(l.m_fy - b, lo);
        if (w >= 0 && h >= 0) total += l.m_fq * w * h;
    }
    return total;
}

double ReactionSum(CJuXingBanJSFem& s, int loadCase) {
    CFemEasyH2D& fem = *s.m_pFem;
    std::vector<double> factors(static_cast<std::size_t>(fem.GetLoadCaseNum()), 0.0);
    factors[static_cast<std::size_t>(loadCase)] = 1.0;
    fem.Out_Disp(factors.data());
    double sum = 0;
    for (const auto& node : fem.m_nodes) {
        if (!node->IsZhiZuo()) continue;
        double r[kFemMaxNodeFreedoms] = {};
        fem.GetNodeZhiFanLi(node->m_nNum, r);
        sum += r[0];
    }
    return sum;
}

// Case 0 of a square slab with only full-area loads against the plate
// series (all edges simply supported) or the clamped coefficients (ν 0.3).
void PlateChecks(CJuXingBanJSFem& s, deckharness::ValueChecks& c) {
    const bool square = s.m_fLx == s.m_fLy;
    const bool onlyUniform = std::all_of(s.m_cJZHZ.begin(), s.m_cJZHZ.end(), [](auto& l) { return l.m_nGK != 0; }) &&
                             std::all_of(s.m_cXHZ.begin(), s.m_cXHZ.end(), [](auto& l) { return l.m_nGK != 0; }) &&
                             std::all_of(s.m_cJBHZ.begin(), s.m_cJBHZ.end(), [](auto& l) { return l.m_nGK != 0; });
    const bool all1 = std::all_of(std::begin(s.m_nYS), std::end(s.m_nYS), [](int v) { return v == 1; });
    const bool all2 = std::all_of(std::begin(s.m_nYS), std::end(s.m_nYS), [](int v) { return v == 2; });
    if (!square || !onlyUniform || !(all1 || all2) || s.m_fGama != 0) return;
    double q = 0;
    for (const auto& l : s.m_cMBHZ) q += l.m_nGK == 0 ? l.m_fq : 0;
    const double a = s.m_fLx;
    const double d = s.m_fE * std::pow(s.m_fThick, 3) / (12 * (1 - s.m_fMju * s.m_fMju));
    s.SetCurWZ(0);
    // Sagging moments read negative from the field.
    if (all1) {
        const plate_series::Response r = plate_series::Uniform({a, a, d, s.m_fMju}, q, a / 2, a / 2);
        c.Check("navier centre w (m)", s.m_fMidW / 1000, r.w, 0.03);
        c.Check("navier centre Mx", -s.m_fMid[0], r.mx, 0.03);
        c.Check("navier centre My", -s.m_fMid[1], r.my, 0.03);
    } else if (std::fabs(s.m_fMju - 0.3) < 1e-9) {
        c.Check("clamped centre w (m)", s.m_fMidW / 1000, 0.00126 * q * std::pow(a, 4) / d, 0.03);
        c.Check("clamped centre Mx", -s.m_fMid[0], 0.0231 * q * a * a, 0.03);
        c.Check("clamped mid-edge My (y = 0)", -s.m_fEdgeMy[1], -0.0513 * q * a * a, 0.06);
        c.Check("clamped mid-edge Mx (x = 0)", -s.m_fEdgeMx[2], -0.0513 * q * a * a, 0.06);
    }
}

int Slab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: deckharness slab <file> <out-dir>\n";
        return 2;
    }
    CJuXingBanJSFem s;
    if (const int line = deckharness::ReadSlabFile(args[0], s)) {
        err << args[0] << ": line " << line << " is damaged\n";
        return 1;
    }
    if (s.JiSuan() != 1) {
        err << args[0] << ": the calculation failed\n";
        return 1;
    }
    deckharness::ValueChecks c{out};
    const int cases = std::max(s.m_nGKNum, 1);
    for (int k = 0; k < cases; ++k) {
        s.SetCurWZ(k);
        out << calcframe::FormatTyped("case %d: centre w %.4f Mx %.4f My %.4f Qx %.4f Qy %.4f\n", k, s.m_fMidW,
                                      s.m_fMid[0], s.m_fMid[1], s.m_fMid[2], s.m_fMid[3]);
        for (int e = 0; e < 4; ++e)
            out << calcframe::FormatTyped("  edge %d: w %.4f Mx %.4f My %.4f Qx %.4f Qy %.4f\n", e, s.m_fEdgeW[e],
                                          s.m_fEdgeMx[e], s.m_fEdgeMy[e], s.m_fEdgeQx[e], s.m_fEdgeQy[e]);
        // The supports push back: the reactions are minus the load.
        c.Check(calcframe::FormatTyped("case %d reactions", k), -ReactionSum(s, k), AppliedLoad(s, k), 1e-6);
    }
    PlateChecks(s, c);

    std::error_code ec;
    std::filesystem::create_directories(args[1], ec);
    const std::string folder = args[1] + "/";
    s.SetCurWZ(s.m_nCurGK);
    if (std::FILE* f = std::fopen((folder + "slab.chg").c_str(), "wb")) {
        const int saved = s.m_pChang->SaveData(f);
        if (std::fclose(f) != 0 || saved != 1) c.ok = false;
    } else {
        err << "cannot write slab.chg\n";
        return 1;
    }
    for (int q = 1; q <= 6; ++q) {
        const std::string path = folder + "band-" + std::to_string(q) + ".dxf";
        calcframe::SetDxfViewer([&path](const DXF& dxf, const CChang*) { return dxf.Write_MemDxf_To_File(path); });
        s.ShowNLTu(q, 1);
        calcframe::SetDxfViewer({});
        if (!std::filesystem::exists(path)) {
            err << "no band plot " << path << "\n";
            c.ok = false;
        }
    }
    return c.ok ? 0 : 1;
}

const deckharness::RegisterCommand kSlabCommand("slab", "<file> <out-dir>", Slab);

}  // namespace
