// pile <fixture-dir> <out-dir>: reads pier.xml as the design program opens
// a project (under a read check) and plays the bent calculation and the
// pile calculation on every pile of every segment: a bent-module pile per
// pile stores its support and forces in the exchange files out-dir/bent.zcs
// and bent.znl; the calculation pile reads them, runs its m method, fixity
// depth and support stiffness and writes its capacity steps into
// out-dir/pile-qk.rtf. Each calculation pile's record goes to
// out-dir/pile-<k>.dat, is read back and written again, byte-equal. Prints
// θ, L0, Lt, b0, m, T, t, Qk, Kv and the stiffness beside their closed
// forms. Exit 1 for a damaged file (naming what was refused), a closed form
// missed or a record that does not come back equal.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <materials/material_lookup.h>
#include <piercalc/js_base_zhuang.h>
#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_gongcheng.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/option_arrays.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <piermodel/read_check.h>
#include <winport/message_box.h>
#include <winport/text_file.h>

#include "pierharness/registry.h"
#include "pile_fixture.h"
#include "print_line.h"

namespace pierharness {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRelative = 1e-4;  // single precision of the calculation

struct Checks {
    std::ostream& out;
    bool ok = true;

    // One value beside its closed form.
    void Value(const char* name, double value, double closed, double relative = kRelative) {
        const bool near = std::fabs(value - closed) <= relative * std::max(1.0, std::fabs(closed));
        ok = ok && near;
        out << Line("  %s %.6g (%.6g)%s\n", name, value, closed, near ? "" : " 超差");
    }
};

// Area (m²) and moment of inertia (m⁴) of a pile section of outer size D
// and inner size d (m).
void Section(int shape, double D, double d, double& A, double& I, double& U) {
    if (shape == 0) {
        A = D * D;
        I = std::pow(D, 4) / 12;
        U = 4 * D;
    } else if (shape == 2) {
        A = kPi * D * D / 4;
        I = kPi * std::pow(D, 4) / 64;
        U = kPi * D;
    } else if (shape == 3) {
        A = D * D - kPi * d * d / 4;
        I = std::pow(D, 4) / 12 - kPi * std::pow(d, 4) / 64;
        U = 4 * D;
    } else {
        A = kPi * (D * D - d * d) / 4;
        I = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
        U = kPi * D;
    }
}

// The inner size (m) of the pile at depth x along it, as the model walls
// give it, and of the service stage of a steel pipe.
double InnerAt(const CJsBase_Zhuang& z, double x, bool serviceWall) {
    const CPDQWZhuang& p = z.m_Zhuang;
    if (serviceWall) return (p.sect.B - 2.0 * z.m_fBiHouJS) * 0.001;
    double inner = p.sect.H;
    if (p.GetType() == PDQW_ZHUANG_GANGGUAN && p.BJM)
        for (int i = 0; i < std::clamp(p.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges); ++i)
            if (x > p.s[i]) inner = p.sect.B - 2 * p.t[i];
    return inner * 0.001;
}

// Σ mᵢ(2hᵢ₋₁ + tᵢ)tᵢ / x² over the layers down to x, the last reaching x.
double WeightedM(const CJsBase_Zhuang& z, double x) {
    double sum = 0, h = 0;
    const int n = z.GetNumTuCeng();
    for (int i = 0; i < n && h < x; ++i) {
        const double t = i == n - 1 ? x - h : std::min<double>(z.GetThickTuCeng(i), x - h);
        sum += z.GetMTuCeng(i) * (2 * h + t) * t;
        h += t;
    }
    return sum / (x * x);
}

double Capacity(const CJsBase_Zhuang& z, double x, double U, double A, double cosTheta) {
    const bool bored = z.GetZhuangType() == PDQW_ZHUANG_GUANZHU;
    const double d = U / kPi;
    double side = 0, depth = 0;
    int last = -1;
    for (int i = 0; i < z.GetNumTuCeng() && depth < x; ++i) {
        const double l = std::min<double>(z.GetThickTuCeng(i), x - depth);
        const CPDQWBZDC_CS& layer = z.m_DCCS[static_cast<std::size_t>(i)];
        const double psi = bored && d > 0.8 ? std::pow(0.8 / d, layer.TLB ? 1.0 / 3 : 0.2) : 1.0;
        side += psi * U * layer.CZ * l / cosTheta;
        depth += l;
        last = i;
    }
    if (last < 0) return 0;
    const CPDQWBZDC_CS& tip = z.m_DCCS[static_cast<std::size_t>(last)];
    side += U * (x - depth) * tip.CZ / cosTheta;
    const double psiP = bored && d > 0.8 ? std::pow(0.8 / d, tip.TLB ? 1.0 / 3 : 0.25) : 1.0;
    return side + (bored ? 1.0 : z.m_fEtaR) * A * psiP * tip.DZ;
}

// The axial flexibility of the head (10⁻⁶ m/kN) along the pile down to a:
// the wall segments with the core over its length.
double Flexibility(const CJsBase_Zhuang& z, double a, bool serviceWall) {
    const CPDQWZhuang& p = z.m_Zhuang;
    const double E = z.Get_Ep() * 10.0, D = p.sect.B * 0.001;
    Con_Prop core = z.m_Mat.prop;
    if (!z.m_Mat.CSGX) get_rc_property(z.m_Mat.HNTGX, &core);
    const double Ecore = core.Ec * 0.001;
    const double g = z.GetGuanXinLenTop();
    std::vector<double> cuts{0.0, a};
    if (g > 0 && g < a) cuts.push_back(g);
    if (!serviceWall && p.BJM)
        for (int i = 0; i < std::clamp(p.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges); ++i)
            if (p.s[i] < a) cuts.push_back(p.s[i]);
    std::sort(cuts.begin(), cuts.end());
    double K = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double mid = (cuts[i] + cuts[i + 1]) / 2, d = InnerAt(z, mid, serviceWall);
        double A = 0, I = 0, U = 0;
        Section(z.GetJieMianType(), D, d, A, I, U);
        const double EA = E * A + (mid < g ? Ecore * kPi * d * d / 4 : 0.0);
        K += (cuts[i + 1] - cuts[i]) / EA;
    }
    return K;
}

void CheckPile(CJsBase_Zhuang& z, Checks& c) {
    const double theta = z.m_Zhuang.ZZ ? 0.0 : std::atan(1.0 / z.m_Zhuang.PB);
    const double cosTheta = std::cos(theta);
    const double L0 = std::max(0.0, static_cast<double>(z.m_fDingBG) - z.GetNiMianBG());
    const double Lt = z.m_fL * cosTheta - L0;
    const double D = z.m_Zhuang.sect.B * 0.001;
    const double k = z.GetZhuangType() >= PDQW_ZHUANG_PHC ? 0.9 : 1.0;
    const double b0 = std::min(D > 0.99999 ? k * (D + 1) : k * (1.5 * D + 0.5), 2 * D);
    const bool serviceWall = z.IsUseJsBiHou() != 0;
    double A = 0, I = 0, U = 0;
    // T of the last stage computed (the service stage): the section at L0
    // along the axis, a steel pipe's with its service wall.
    Section(z.GetJieMianType(), D, InnerAt(z, L0 / cosTheta, serviceWall), A, I, U);
    const double T = std::pow(z.Get_Ep() * 1e4 * I / (b0 * z.m_fm), 0.2);
    c.Value("θ", z.GetRuTuAngle(), theta);
    c.Value("L0", z.m_fL0, L0);
    c.Value("Lt", z.m_fLt, Lt);
    c.Value("b0", z.Getb0(), b0);
    c.Value("m", z.m_fm, WeightedM(z, 1.8 * z.m_fT), 0.05);
    c.Value("T", z.m_fT, T);
    c.Value("t", z.m_ft, z.m_fEta * z.m_fT);
    Section(z.GetJieMianType(), D, 0, A, I, U);
    const double Ad = A;
    c.Value("Qk", z.m_fQk, Capacity(z, Lt, U, Ad, cosTheta));
    const double E = z.Get_Ep() * 10.0;
    Section(z.GetJieMianType(), D, InnerAt(z, 0, serviceWall), A, I, U);
    const bool hollow = z.IsKongXinZhuang() != 0;
    double Kv = 0;
    if (z.IsDuanChengZhuang())
        Kv = hollow ? Flexibility(z, z.m_fL, serviceWall) : z.m_fL / (E * A);
    else
        Kv = (hollow ? Flexibility(z, L0 / cosTheta, serviceWall) : L0 / cosTheta / (E * A)) +
             1e6 / (z.m_fC * z.m_fQk);
    c.Value("Kv", z.Get_Kv(), Kv);
    c.Value("刚度", z.m_fSupportK, 1e6 / Kv);
}

bool SameRecordTwice(CJsBase_Zhuang& z, const std::string& path, std::ostream& err) {
    auto first = calcframe::TextFile::Open(path, "wt");
    if (!first || !z.SaveData(first.get()) || !first->Close()) {
        err << "cannot write " << path << "\n";
        return false;
    }
    std::string written;
    winport::ReadFileBytes(path, written);
    CJsBase_Zhuang back;
    auto in = calcframe::TextFile::Open(path, "rt");
    if (!in || back.LoadData(in.get()) != 1) {
        err << path << " is not read back\n";
        return false;
    }
    auto again = calcframe::TextFile::Open(path, "wt");
    if (!again || !back.SaveData(again.get()) || !again->Close()) return false;
    std::string rewritten;
    winport::ReadFileBytes(path, rewritten);
    if (rewritten == written) return true;
    err << path << " is not written again equal\n";
    return false;
}

int PileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness pile <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string path = args[0] + "/pier.xml", dir = args[1];
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CPDQWFangAn scheme;
    {
        pier::ReadCheck check;
        if (scheme.Data->LoadData(path.c_str()) != 1) {
            for (const auto& box : boxes.Shown()) err << box.text << "\n";
            if (boxes.Shown().empty()) err << "no project file " << path << "\n";
            return 1;
        }
    }
    scheme.Data->BottomLevel = kPileBottomLevel;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string savedWork = G_strWorkPath;
    G_strWorkPath = dir + "/";
    CPDQWGongCheng project;
    CRTF rtf;
    rtf.Open(dir + "/pile-qk.rtf");
    Checks checks{out};
    int k = 0;
    bool records = true;
    for (std::size_t zt = 0; zt < scheme.Data->ZT.size(); ++zt) {
        auto& segments = scheme.Data->ZT[zt]->JGD;
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const int piles = static_cast<int>(segments[s]->Z.size());
            // The bent calculation's view of the segment's piles.
            CGzJs_Liang_To_Pile bent;
            bent.m_strFileStem = dir + "/bent";
            for (int p = 0; p < piles; ++p) {
                auto pile = std::make_unique<CJsBase_Zhuang>();
                pile->Pdqw_to_JsData(&project, &scheme, static_cast<int>(zt), static_cast<int>(s), p);
                pile->Calc_T();
                pile->Get_t();
                pile->m_fQk = pile->Get_Qk2(pile->Get_Lt(), nullptr);
                pile->Js_SupportXS();
                pile->m_bSelected = 1;
                pile->m_bCalculated = 1;
                pile->m_NL1[0].m_fGroup1[0] = 100.0f * (p + 1);
                bent.m_aZhuang.push_back(std::move(pile));
            }
            if (bent.SaveData_ZNL() != 1 || bent.SaveData_ZCS() != 1) {
                err << "cannot write " << bent.m_strFileStem << ".zcs/.znl\n";
                return 1;
            }
            for (int p = 0; p < piles; ++p, ++k) {
                CJsBase_Zhuang z;
                z.m_bPaiJiaZhuang = 0;
                z.m_strFileStem_GJ = bent.m_strFileStem;
                z.Pdqw_to_JsData(&project, &scheme, static_cast<int>(zt), static_cast<int>(s), p);
                z.Calc_T();
                z.Get_t();
                z.Js_SupportXS();
                z.Get_Lt();  // the friction stiffness computes it, an end-bearing pile here
                const std::string type = pier::G_strZType[static_cast<std::size_t>(z.GetZhuangType())];
                rtf.InsertText("%s 第%d根桩 %s\n", segments[s]->BH, p + 1, type);
                z.Get_Qk2(z.m_fLt, &rtf);
                rtf.InsertText("Qk = %.1fkN\n", z.m_fQk);
                out << Line("桩 %d (%s, 力 %.1f):\n", k, type.c_str(), z.m_NL1[0].m_fGroup1[0]);
                CheckPile(z, checks);
                records = SameRecordTwice(z, Line("%s/pile-%d.dat", dir.c_str(), k), err) && records;
            }
        }
    }
    G_strWorkPath = savedWork;
    if (rtf.Close() != 1) {
        err << "cannot write " << dir << "/pile-qk.rtf\n";
        return 1;
    }
    out << Line("桩 %d, 闭合式: %s\n", k, checks.ok ? "符合" : "超差");
    return checks.ok && records ? 0 : 1;
}

const RegisterCommand kPile("pile", "<fixture-dir> <out-dir>", PileCommand);

}  // namespace

}  // namespace pierharness
