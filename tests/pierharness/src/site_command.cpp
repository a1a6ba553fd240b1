// site <fixture-dir> <out-dir>: reads site.txt, profiles.xml, machines.xml
// and ships.cb under a read check, prints the design wave length of every
// water level with its dispersion residual |L − L0·tanh(2πd/L)|, the
// water's viscosity, the layers of a vertical pile at x 20 and of a raking
// pile with their sum against the depth range, the displacements of both
// ships and the ship-load formula values; writes the four files back,
// profiles.dxf and machines.dxf. Exit 1 with the first fault of a damaged
// input, or when a residual exceeds 1e-5 or a layer sum misses its range.

#include <cmath>
#include <filesystem>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <piermodel/option_arrays.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "pierharness/registry.h"
#include "site_document.h"

namespace pierharness {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kGOver2Pi = 1.5597184423005745;
constexpr double kResidualLimit = 1e-5;
constexpr double kSumTolerance = 1e-6;
constexpr double kVerticalPileX = 20;

template <class... Args>
void Print(std::ostream& out, std::string_view format, const Args&... args) {
    out << calcframe::FormatTyped(format, args...);
}

// Each level's wave length and residual (on a copy: the files written
// back hold what was read); false when one exceeds 1e-5.
bool ReportWaves(std::ostream& out, CPDQWGongCheng project) {
    project.JiSuanBoChang();
    bool ok = true;
    for (std::size_t i = 0; i < project.ShuiWei.size(); ++i) {
        const CPDQWShuiWei& level = project.ShuiWei[i];
        const double d = level.GaoCheng - project.QianYanNiMianGaoCheng, T = level.BoLang.ZhouQi;
        const double L = level.BoLang.BoChang, L0 = T * T * kGOver2Pi;
        const double residual = d < 1e-5 ? 0 : std::fabs(L - L0 * std::tanh(kTwoPi * d / L));
        const bool fine = residual <= kResidualLimit;
        ok = ok && fine;
        Print(out, "%s: 水深 %.3f m, 周期 %.3f s, 波长 %.6f m, 残差 %.3e%s\n", pier::G_strShuiWei[i], d, T, L, residual,
              fine ? "" : " 不符");
    }
    return ok;
}

// The layers with their sum against the range from the top to the last
// listed bottom; false when they differ.
bool ReportLayers(std::ostream& out, const char* pile, const CPDQWBZZK& hole, double lastBottom) {
    Print(out, "%s: 顶高程 %.6f m\n", pile, hole.DingGaoCheng);
    double sum = 0;
    for (int i = 0; i < hole.CengShu; ++i) {
        const CPDQWBZDC& layer = hole.DiCeng[static_cast<std::size_t>(i)];
        Print(out, "  %d %s: %.6f m\n", layer.BH, layer.MingCheng, layer.HouDu);
        sum += layer.HouDu;
    }
    const double range = hole.CengShu ? hole.DingGaoCheng - lastBottom : 0;
    const bool ok = std::fabs(sum - range) <= kSumTolerance;
    Print(out, "  Σ %.6f m, 深度范围 %.6f m%s\n", sum, range, ok ? "" : " 不符");
    return ok;
}

// The last listed stratum's bottom where the pile meets it: at x for the
// vertical pile, where the line crosses it for the raking one.
double StratumBottom(const CPDQWDMX_KZD& soil, int stratum, double x1, double y1, double x2, double y2) {
    CPDQWDMX bottom;
    bottom.X0 = soil.X0;
    bottom.NUM = soil.NUM;
    bottom.Y0 = soil.GetDiCengY(0, stratum);
    for (int i = 0; i < soil.NUM; ++i) {
        bottom.DX[static_cast<std::size_t>(i)] = soil.DX[static_cast<std::size_t>(i)];
        bottom.DY[static_cast<std::size_t>(i)] = soil.GetDiCengY(i + 1, stratum) - soil.GetDiCengY(i, stratum);
    }
    double x = 0, y = 0;
    bottom.Get_XY(x1, y1, x2, y2, x, y);
    return y;
}

double LastBottom(const CPDQWDMX_KZD& soil, const CPDQWBZZK& hole, double x1, double y1, double x2, double y2) {
    if (hole.CengShu == 0) return 0;
    const int last = hole.DiCeng[static_cast<std::size_t>(hole.CengShu - 1)].BH;
    if (last < 0) return hole.DingGaoCheng - hole.DiCeng[0].HouDu;  // the backfill alone
    return StratumBottom(soil, last, x1, y1, x2, y2);
}

void ReportShipLoads(std::ostream& out, pier::CPDQW_CBHZ loads) {
    for (const pier::CPDQWShip* ship : {&loads.Ship1, &loads.Ship2})
        Print(out, "%s: DW %.1f t, 满载排水量 %.3f t, 半载排水量 %.3f t\n", ship->BianHao, ship->DW,
              pier::CPDQWShip::CalM(0, 0, ship->DW), pier::CPDQWShip::CalM(0, 1, ship->DW));
    const pier::CPDQWShip& ship = loads.Ship1;
    const pier::CPDQWShip_Param& full = ship.States[0];
    double Fx = 0, Fy = 0;
    loads.Feng.CalFHZ(ship.L, ship.B, ship.XingShen + full.DuiXiangGao, full.ChiShui, full.Axw, full.Ayw, Fx, Fy);
    Print(out, "风荷载: ζx %.6f, ζy %.6f, ξ %.6f, Fx %.3f kN, Fy %.3f kN\n", loads.Feng.Zetax, loads.Feng.Zetay,
          loads.Feng.Xi, Fx, Fy);
    const double depth = 16.64, S = ship.Get_S(0, ship.Cb), BB = ship.Get_BB(0, 0);
    const double Cxsc = pier::CPDQW_CBHZ_SLL::GetCxsc_Hai(loads.SLL.Theta, depth, full.ChiShui);
    const double Cxc = pier::CPDQW_CBHZ_SLL::GetCxc_Hai(loads.SLL.Theta, depth, full.ChiShui);
    Print(out, "水流力: S %.3f m2, B' %.3f m2, Cxsc %.6f, Cxc %.6f, Fxc %.3f kN, Fyc %.3f kN\n", S, BB, Cxsc, Cxc,
          loads.SLL.CalFxc(Cxc, 1.025, 1.0, S), loads.SLL.CalFyc(Cxc, 1.025, 1.0, BB, S));
    double N = 0, Nx = 0, Ny = 0, Nz = 0;
    loads.XLL.CalXLL(Fx, Fy, N, Nx, Ny, Nz);
    Print(out, "系缆力: N %.3f kN (Nx %.3f, Ny %.3f, Nz %.3f), 破断力 %.0f kN, 标准值 %.0f kN\n", N, Nx, Ny, Nz,
          loads.XLL.GetPDL(), pier::CPDQW_CBHZ_XLL::GetXLLBZZ(0, ship.DW));
    double squeeze = 0;
    loads.JKL.CalJKL(Fx, squeeze);
    double E0 = 0, E = 0, E2 = 0, E3 = 0;
    loads.ZJL_KA.CalE0(full.PaiShuiLiang, E0);
    loads.ZJL_XB.CalEw(full.PaiShuiLiang, E, E2, E3);
    Print(out, "挤靠力 %.3f kN, 撞击能量 E0 %.3f kJ, E %.3f kJ, E2 %.3f kJ, Cm %.6f, K %.6f\n", squeeze, E0, E, E2,
          loads.ZJL_XB.CalCm(full.ChiShui, ship.B, ship.Cb), loads.ZJL_XB.CalK(ship.L, 4));
}

int Site(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness site <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string in = args[0], dir = args[1];
    std::string siteBytes, profileBytes, machineBytes, shipBytes;
    if (!winport::ReadFileBytes(in + "/site.txt", siteBytes) || !winport::ReadFileBytes(in + "/profiles.xml", profileBytes) ||
        !winport::ReadFileBytes(in + "/machines.xml", machineBytes) || !winport::ReadFileBytes(in + "/ships.cb", shipBytes)) {
        err << "cannot read site.txt, profiles.xml, machines.xml and ships.cb in " << in << "\n";
        return 1;
    }
    CPDQWGongCheng project;
    ProfilesDocument profiles;
    MachinesDocument machines;
    pier::CPDQW_CBHZ loads;
    {
        pier::ReadCheck check;
        const bool whole = ReadSiteText(siteBytes, project) && LoadProfiles(profileBytes, profiles) &&
                           LoadMachines(machineBytes, machines) && ReadShipLoadText(shipBytes, loads);
        if (!whole && check.Clean()) pier::NoteReadFault("记录不完整");
        if (!check.Clean()) {
            err << "site: " << check.First() << "\n";
            return 1;
        }
    }

    bool ok = ReportWaves(out, project);
    CPDQWWater water = project.Water;
    water.Calfv();
    Print(out, "水温 %.3f ℃: 运动黏滞系数 %.6f e-6 m2/s\n", water.WenDu, water.NianDu);

    const CPDQWDMX_KZD& soil = profiles.soil;
    CPDQWBZZK vertical, raking;
    const double top = profiles.backfill.Get_XsY(kVerticalPileX, 0);
    soil.FormDiCeng(kVerticalPileX, top, vertical, 0, profiles.excavation.Get_XsY(kVerticalPileX, 0));
    ok = ReportLayers(out, "直桩 x=20", vertical,
                      LastBottom(soil, vertical, kVerticalPileX, 0, kVerticalPileX, -1)) && ok;
    const double rx1 = 24, ry1 = 20, rx2 = 29, ry2 = -10;  // a raking pile of 1:6
    soil.FormDiCeng(rx1, ry1, rx2, ry2, raking, profiles.excavation, profiles.backfill);
    ok = ReportLayers(out, "斜桩 (24, 20)-(29, -10)", raking, LastBottom(soil, raking, rx1, ry1, rx2, ry2)) && ok;

    ReportShipLoads(out, loads);

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!winport::WriteFileAtomic(dir + "/site.txt", SiteText(project)) || !SaveProfiles(profiles, dir + "/profiles.xml") ||
        !SaveMachines(machines, dir + "/machines.xml") || !winport::WriteFileAtomic(dir + "/ships.cb", ShipLoadText(loads))) {
        err << "cannot write the copies in " << dir << "\n";
        return 1;
    }
    auto profileDrawing = CBase_SGT::NewMemDxf();
    soil.DrawMe(profileDrawing.get(), 0, 0, "天然面");
    profiles.excavation.DrawMe(profileDrawing.get(), 0, 0, 1, "开挖面");
    profiles.backfill.DrawMe(profileDrawing.get(), 0, 0, 1, "回填面");
    auto machineDrawing = CBase_SGT::NewMemDxf();
    double x = 0;
    for (const auto* list : {&machines.service, &machines.construction})
        for (const CPDQWLiuJi& m : *list) {
            m.DrawMe(machineDrawing.get(), x, 0);
            x += m.L * 1000 + 3000;
        }
    if (!profileDrawing->Write_MemDxf_To_File(dir + "/profiles.dxf") ||
        !machineDrawing->Write_MemDxf_To_File(dir + "/machines.dxf")) {
        err << "cannot write the drawings in " << dir << "\n";
        return 1;
    }
    return ok ? 0 : 1;
}

const RegisterCommand kSite("site", "<fixture-dir> <out-dir>", Site);

}  // namespace

}  // namespace pierharness
