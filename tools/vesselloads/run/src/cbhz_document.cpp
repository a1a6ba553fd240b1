// The brief and detailed ship-load documents.

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/rtf.h>
#include <gravitymodel/design_tables.h>
#include <gravitymodel/option_lists.h>

#include "cbhz_document.h"
#include "vesselloads/cbhz_pages.h"
#include "vesselloads/cbhz_run.h"

namespace vesselloads {

namespace {

// Container areas are in m^2; a sum at or below this counts as no stacked containers, and their
// paragraph is left out.
constexpr double kNoContainerArea = 1e-5;
// Indexed by the tide index of v.Current and v.Mooring: 0 is flood, 1 is ebb.
constexpr std::array<const char*, 2> kTideNames = {"涨潮", "落潮"};

// Neither name lookup checks its index, so the caller must pass a level or state that the option
// list holds.
const std::string& LevelName(int level) { return gravitymodel::G_strShuiWei[static_cast<std::size_t>(level)]; }
const std::string& StateName(int state) { return gravitymodel::G_strShipZK[static_cast<std::size_t>(state)]; }

// Prints one load state's wind force from values held in v. The formula lines show the factors as
// text and the result comes from w, so a change to the calculation must be repeated in these
// strings.
void WriteWindState(CRTF* writer, const CPDQWShip& ship, const ShipLevelValues& v, int s) {
    const ShipWindState& w = v.Wind[static_cast<std::size_t>(s)];
    const bool container = ship.Info.ShipType == CPDQWShip::kContainerShipType;
    writer->InsertText("     横、纵向受风面积：\n");
    writer->InsertText("     A`xw~ = %.5f(m^2~); A`yw~ = %.5f(m^2~)\n", w.Axw, w.Ayw);
    if (container && w.ContainerAxw + w.ContainerAyw > kNoContainerArea) {
        writer->InsertText("     横、纵向堆箱受风面积：\n");
        writer->InsertText("     A`xw~ = %.5f(m^2~); A`yw~ = %.5f(m^2~)\n", w.ContainerAxw, w.ContainerAyw);
    }
    writer->InsertText("     横、纵向设计风速分量：\n");
    writer->InsertText("     V`x~ = %.3f(m/s); V`y~ = %.3f(m/s)\n", v.Vx, v.Vy);
    writer->InsertText("     船舶在水面以上的最大轮廓尺寸(m)：B = %.3f, L = %.3f\n", ship.Info.Breadth, ship.Info.Length);
    writer->InsertText("     风压不均匀折减系数ζ`1~: \n");
    writer->InsertText("          横向ζ`1~ = %.4f; 纵向ζ`1~ = %.4f\n", w.Kx1, w.Ky1);
    writer->InsertText("     船舶在水面以上高度 = %.3f(m) \n", w.HeightAboveWater);
    writer->InsertText("     风压高度变化修正系数ζ`2~ = %.4f\n", w.K2);
    writer->InsertText("\n     依据荷载规范公式：(E.0.1-1,2),风压力F`xw~、F`yw~,得\n");
    // The choice here rests on ship type alone, so a container ship without stacked containers
    // still prints a sum, with 0.00000 as its second term. By the printed formula, 1000 m^2 at 20
    // m/s with both factors 1 gives 73.6e-5 × 1000 × 400 = 294.4 kN.
    if (container)
        writer->InsertText("     横向风压力F`xw~ = 73.6×10^-5~×(%.5f+%.5f)×%.3f^2~×%.4f×%.4f\n", w.Axw, w.ContainerAxw, v.Vx,
                           w.Kx1, w.K2);
    else
        writer->InsertText("     横向风压力F`xw~ = 73.6×10^-5~×%.5f×%.3f^2~×%.3f×%.4f\n", w.Axw, v.Vx, w.Kx1, w.K2);
    writer->InsertText("                    = %.3f(kN)\n", w.Fxw);
    if (container)
        writer->InsertText("     纵向风压力F`yw~ = 49.0×10^-5~×(%.5f+%.5f)×%.3f^2~×%.4f×%.4f\n", w.Ayw, w.ContainerAyw, v.Vy,
                           w.Ky1, w.K2);
    else
        writer->InsertText("     纵向风压力F`yw~ = 49.0×10^-5~×%.5f×%.3f^2~×%.3f×%.4f\n", w.Ayw, v.Vy, w.Ky1, w.K2);
    writer->InsertText("                    = %.3f(kN)\n", w.Fyw);
}

void WriteCurrentCase(CRTF* writer, const CPDQW_CBHZ& block, const ShipLevelValues& v, int t, int s, int k) {
    const ShipCurrentCase& c = v.Current[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
    const CPDQWShip& ship = block.ShipA;
    const bool sea = block.SLL.PortType == 0;
    const bool barge = block.SLL.ShipKind == 1;
    const double rho = v.Rho;
    if (!c.Oblique) {
        writer->InsertText("      (%d-1) 水流对船舶作用产生的水流力船首横向分力和船尾横向分力：\n", k);
        writer->InsertText("       ① 计算水流力横向分力系数C`xsc~、C`xmc~：\n");
    } else {
        writer->InsertText("      (%d-1) 水流对船舶作用产生的横向分力：\n", k);
        writer->InsertText("       ① 计算水流力横向分力系数C`xc~：\n");
    }
    writer->InsertText("          前沿水深d：  %.3f(m)\n", c.Depth);
    writer->InsertText("          平均吃水D：  %.3f(m)\n", c.Draught);
    // A zero draught prints a ratio of 0 instead of dividing; the L/B and B/D lines below guard
    // their divisors in the same way.
    writer->InsertText("                d/D：  %.3f\n", c.Draught != 0.0 ? c.Depth / c.Draught : 0.0);
    writer->InsertText("        水流流向角θ：  %.3f(°)\n", c.Theta);
    // A sea port and a river port cite different coefficient tables. L/B is printed for barges
    // alone, as the passenger ship line needs no ratio.
    if (!c.Oblique) {
        if (sea) {
            writer->InsertText("       根据荷载规范，查表F.0.1-1 得：\n");
        } else {
            writer->InsertText("       船舶类型：  %s\n", barge ? "驳船" : "客船");
            if (barge)
                writer->InsertText("       驳船L/B：   %.5f\n",
                                   ship.Info.Breadth != 0.0 ? ship.Info.Length / ship.Info.Breadth : 0.0);
            writer->InsertText("       根据荷载规范，查表F.0.6-1 得：\n");
        }
        writer->InsertText("         C`xsc~ = %.5f\n", c.Cxsc);
        writer->InsertText("         C`xmc~ = %.5f\n", c.Cxmc);
    } else {
        writer->InsertText("       根据荷载规范，查表F.0.4 得：\n");
        writer->InsertText("       a`1~ = %.5f, b`1~ = %.5f\n", c.a1, c.b1);
        // θ is held in degrees and the factor π/180 turns it into radians. With θ = 30, a1 = 2 and
        // b1 = 0.1 the formula gives 2 × 0.5236 + 0.1 = 1.147.
        writer->InsertText("       C`xc~ = a`1~πθ/180 + b`1~\n");
        writer->InsertText("             = %.5f\n", c.Cxc);
    }
    double a = 0.0;
    double b = 0.0;
    // Fetches the two constants of the area formula for display; the area itself is read from
    // c.BB. The projection kind passed here also picks the formula number below, where 1 is the
    // oil tanker entry of the page's list.
    CPDQWShip::GetBBXS(block.SLL.ProjectionKind, a, b);
    writer->InsertText("       ②计算横向投影面积B'：\n");
    writer->InsertText("       船舶载重量DW：     %.f(t)\n", c.ProjectionDW);
    writer->InsertText(block.SLL.ProjectionKind == 1 ? "       根据荷载规范公式：(F.0.1-4):\n"
                                                     : "       根据荷载规范公式：(F.0.1-3):\n");
    writer->InsertText("       logB' = %.3f + %.3flog(DW)\n", a, b);
    writer->InsertText("          B' = %.3f(m^2~)\n", c.BB);
    if (!c.Oblique) {
        writer->InsertText("       ③计算F`xsc~,F`xmc~：\n");
        // Water density is in t/m^3 and is multiplied by a rounded gravity of 10, so 1.025 prints
        // as 10.250 kN/m^3.
        writer->InsertText("      水重度：             %.3f(kN/m^3~)\n", 10.0 * rho);
        writer->InsertText("      水流速度V：          %.3f(m/s)\n", c.Speed);
        writer->InsertText("      依据荷载规范公式：(F.0.1-1,2)：\n");
        // The density in t/m^3 makes the product come out in kN: a coefficient of 0.1, density
        // 1.025, speed 2 m/s and area 500 m^2 give 0.1 × 0.5125 × 4 × 500 = 102.5 kN.
        writer->InsertText("       F`xsc~  = %.5f×(%.3f/2)×%.3f^2~×%.3f\n", c.Cxsc, rho, c.Speed, c.BB);
        writer->InsertText("               =  %.3f(kN)\n", c.Fxsc);
        writer->InsertText("       F`xmc~  = %.5f×(%.3f/2)×%.3f^2~×%.3f\n", c.Cxmc, rho, c.Speed, c.BB);
        writer->InsertText("               =  %.3f(kN)\n", c.Fxmc);
        writer->InsertText("\n");
    } else {
        writer->InsertText("       ③计算F`xc~：\n");
        writer->InsertText("      依据荷载规范公式：(F.0.2-1)：\n");
        // The printed area is B' × |cos θ|. The absolute value matters past 90 degrees: at 120 the
        // cosine is -0.5, and 500 m^2 prints as 250, not -250.
        writer->InsertText("       F`xc~  = %.5f×(%.3f/2)×%.3f^2~×%.3f\n", c.Cxc, rho, c.Speed,
                           std::fabs(c.BB * std::cos(c.Theta * std::numbers::pi / 180.0)));
        // An oblique case has its whole transverse force in Fxsc. The totals at the end add Fxsc
        // and Fxmc for both layouts, so Fxmc has to be zero here for the sum to hold.
        writer->InsertText("              =  %.3f(kN)\n", c.Fxsc);
        writer->InsertText("\n");
    }
    writer->InsertText("       (%d-2)水流对船舶作用产生的水流力纵向分力：\n", k);
    if (!c.Oblique) {
        writer->InsertText("       ① 计算雷诺数Re：\n");
        writer->InsertText("       水流速度V:          %.3f(m/s)\n", c.Speed);
        writer->InsertText("       吃水线长L:          %.f(m)\n", ship.Info.Length);
        // The viscosity is scaled by 1e4 to match the 10^-4 in the text: 1.14e-6 m^2/s prints as
        // 0.011×10^-4.
        writer->InsertText("       水的运动粘性系数v:  %.3f×10^-4~(m^2~/s)\n", v.Nu * 1e4);
        writer->InsertText("       依据荷载规范公式:(F.0.1-7),雷诺数R`e~,得\n");
        // Five significant digits keep this large number readable: 1 m/s over 200 m at 1.14e-6
        // m^2/s prints as 1.7544e+08.
        writer->InsertText("       R`e~ =  %.5g\n", c.Re);
        writer->InsertText("       ② 系数b：\n");
        if (sea) {
            writer->InsertText("       船舶方形系数C`b~ = %.5f\n", ship.Cb);
            writer->InsertText("       B/D = %.5f\n", c.Draught != 0.0 ? ship.Info.Breadth / c.Draught : 0.0);
            writer->InsertText("       按表F.0.1-3可查,得\n");
        } else {
            writer->InsertText("       按表F.0.6-2可查,得\n");
        }
        writer->InsertText("       b =  %.5f\n", c.b);
        writer->InsertText("       ③ 计算纵向分力系数C`yc~：\n");
        writer->InsertText("       依据荷载规范公式：(F.0.1-6),纵向分力系数C`yc~,得\n");
        // With Re = 1.7544e+08 the first term is about 0.00361, so b = 0.01 gives 0.01361. The
        // first term shrinks slowly as Re grows.
        writer->InsertText("       C`yc~ =  0.046Re^-0.134~ + b\n");
        writer->InsertText("             =  %.5f\n", c.Cyc);
        writer->InsertText("       ④ 计算船舶吃水线下表面积S：\n");
        writer->InsertText("       船长L：     %.3f(m)\n", ship.Info.Length);
        writer->InsertText("       船宽B：     %.3f(m)\n", ship.Info.Breadth);
        writer->InsertText("       船舶吃水D： %.3f(m)\n", c.Draught);
        writer->InsertText("       船舶方形系数C`b~ = %.5f\n", ship.Cb);
        writer->InsertText("       依据荷载规范公式:(F.0.1-8),船舶吃水线下表面积S,得\n");
        writer->InsertText("       S =       %.5f(m^2~)\n", c.S);
        writer->InsertText("       ⑤ 计算纵向分力F`yc~：\n");
        writer->InsertText("       水的重度：        %.3f(kN/m^3~)\n", 10.0 * rho);
        writer->InsertText("       水流速度V：       %.3f(m/s)\n", c.Speed);
        writer->InsertText("       吃水线下表面积S:  %.3f(m^2~)\n", c.S);
        writer->InsertText("       依据荷载规范公式：(F.0.1-5),纵向分力F`yc~,得\n");
        writer->InsertText("         F`yc~  = %.5f×(%.3f/2)×%.3f^2~×%.5f\n", c.Cyc, rho, c.Speed, c.S);
        writer->InsertText("                =   %.3f(kN)\n", c.Fyc);
    } else {
        writer->InsertText("       ① 计算水流力纵向分力系数C`yc~：\n");
        writer->InsertText("          根据荷载规范，查表F.0.4 得：\n");
        writer->InsertText("         a`2~ = %.5f, b`2~ = %.5f\n", c.a2, c.b2);
        writer->InsertText("         C`yc~ = a`2~πθ/180 + b`2~\n");
        writer->InsertText("               = %.5f\n", c.Cyc);
        writer->InsertText("       ② 计算纵向分力F`yc~：\n");
        writer->InsertText("          根据荷载规范公式：(F.0.2-2)\n");
        // The longitudinal share uses the same B' with sin θ. No absolute value is taken, and the
        // sine is not negative from 0 to 180 degrees.
        writer->InsertText("          F`yc~  = %.5f×(%.3f/2)×%.3f^2~×%.5f\n", c.Cyc, rho, c.Speed,
                           c.BB * std::sin(c.Theta * std::numbers::pi / 180.0));
        writer->InsertText("                 =   %.3f(kN)\n", c.Fyc);
    }
    // Wind depends on the load state and not on the tide, so both tides read the same entry. These
    // totals use the state's Fxw and Fyw, whereas WriteMooring uses the wind parts of each wind
    // direction, so the two sets of sums need not match.
    const ShipWindState& w = v.Wind[static_cast<std::size_t>(s)];
    writer->InsertText("\n      (%d-3) 横向和纵向分力总和：\n", k);
    writer->InsertText("       横向分力总和ΣF`x~ = %.3f + %.3f + %.3f = %.3f(kN)\n", w.Fxw, c.Fxsc, c.Fxmc,
                       w.Fxw + c.Fxsc + c.Fxmc);
    writer->InsertText("       纵向分力总和ΣF`y~ = %.3f + %.3f = %.3f(kN)\n", w.Fyw, c.Fyc, w.Fyw + c.Fyc);
}

// Lists every combination of state, tide and wind direction, then repeats the governing one. The
// loops run state first for reading, but the arrays are indexed [tide][state][direction]; keep
// that order when adding a lookup.
void WriteMooring(CRTF* writer, const CPDQW_CBHZ& block, const ShipLevelValues& v) {
    writer->InsertText("  系缆水平投影与前沿线夹角α = %.3f(°)\n", block.XLL.Alpha);
    writer->InsertText("  系缆与水平面夹角β         = %.3f(°)\n", block.XLL.Beta);
    writer->InsertText("  受力系船柱数目n            = %d\n", block.XLL.n);
    writer->InsertText("  受力不均匀系数K            = %.3f\n", CPDQW_CBHZ_XLL::GetK(block.XLL.n));
    for (int s = 0; s < kLoadStates; ++s)
        for (int t = 0; t < kTideCount; ++t) {
            writer->InsertText("  %s(%s)工况:\n", StateName(s), kTideNames[static_cast<std::size_t>(t)]);
            for (int w = 0; w < kWindDirections; ++w) {
                const ShipMooringCase& m =
                    v.Mooring[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)][static_cast<std::size_t>(w)];
                // The current case is the same for each wind direction, so within this loop the
                // wind parts and the sums that include them are what change.
                const ShipCurrentCase& c = v.Current[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
                writer->InsertText("   横向分力总和ΣF`x~ = %.3f + %.3f + %.3f = %.3f(kN)\n", m.WindFx, c.Fxsc, c.Fxmc,
                                   m.SumFx);
                writer->InsertText("   纵向分力总和ΣF`y~ = %.3f + %.3f = %.3f(kN)\n", m.WindFy, c.Fyc, m.SumFy);
                writer->InsertText("     N = %.3f(kN)\n", m.N);
            }
        }
    // The governing case was picked before this call and is identified by three indices in v. All
    // three must be set and in range, as they are used here unchecked.
    const ShipMooringCase& g = v.Mooring[static_cast<std::size_t>(v.GoverningTide)]
                                        [static_cast<std::size_t>(v.GoverningState)]
                                        [static_cast<std::size_t>(v.GoverningDirection)];
    const ShipCurrentCase& gc =
        v.Current[static_cast<std::size_t>(v.GoverningTide)][static_cast<std::size_t>(v.GoverningState)];
    writer->InsertText("\n  最大工况为%s(%s):\n", StateName(v.GoverningState),
                       kTideNames[static_cast<std::size_t>(v.GoverningTide)]);
    writer->InsertText("   横向分力总和ΣF`x~ = %.3f + %.3f + %.3f = %.3f(kN)\n", g.WindFx, gc.Fxsc, gc.Fxmc, g.SumFx);
    writer->InsertText("   纵向分力总和ΣF`y~ = %.3f + %.3f = %.3f(kN)\n", g.WindFy, gc.Fyc, g.SumFy);
    writer->InsertText("   由荷载规范公式：(10.2.1-1),得\n");
    writer->InsertText("     N = %.3f(kN)\n", v.ComputedN);
    // The minimum by ship tonnage is mentioned when it exceeds the computed force, and it then
    // replaces it as N. With Nmin = 650 and a computed 480, the text shows 480 first and then 650;
    // with a computed 700 neither extra line appears.
    if (v.Nmin > v.ComputedN) {
        writer->InsertText("   依据荷载规范10.2.5，%.0f吨级船舶系缆力标准值不应小于%.0fkN\n", block.ShipA.DW, v.Nmin);
        writer->InsertText("     N = %.3f(kN)\n", v.Nmin);
    }
}

// Mode decides the meaning of v.Squeeze. In mode 1 it is a force per fender in kN, from Kj2 and
// the count n; otherwise it is a force per metre in kN/m, from Kj and the contact length. Compare
// two values only when their modes agree.
void WriteSqueeze(CRTF* writer, const CPDQW_CBHZ& block, const ShipLevelValues& v) {
    if (block.JKL.Mode == 1) {
        writer->InsertText("  分布不均匀系数K'j~：   %.3f\n", block.JKL.Kj2);
        writer->InsertText("  与船舶接触的护舷个数： %d\n", block.JKL.n);
    } else {
        writer->InsertText("  分布不均匀系数K'j~：   %.3f\n", block.JKL.Kj);
        writer->InsertText("  与橡胶护舷的接触长度： %.3f(m)\n", block.JKL.ContactLength);
    }
    writer->InsertText("    依据荷载规范公式(10.3.3),得：\n");
    if (block.JKL.Mode == 1)
        writer->InsertText("    单靠船构件挤靠力标准值F'`j~ = %.3f(kN)\n", v.Squeeze);
    else
        writer->InsertText("    单位长度上的挤靠力标准值F`j~ = %.3f(kN/m)\n", v.Squeeze);
}

void WriteBerthing(CRTF* writer, const CPDQW_CBHZ& block, const ShipLevelValues& v) {
    // Berthing is described for the full state, so the mass and E0 are both taken at index 0;
    // change the two together. With ρ = 0.8, 30000 t and 0.15 m/s the formula gives 0.4 × 30000 ×
    // 0.0225 = 270 kJ.
    const double m = block.ShipA.States[0].Displacement;
    writer->InsertText("    %s情况\n", StateName(0));
    writer->InsertText("        有效动能系数ρ: %.3f\n", block.KA.Rho);
    writer->InsertText("        船舶质量m: %.3f(t)\n", m);
    writer->InsertText("        船舶靠岸法向速度V`n~: %.3f(m/s)\n", block.KA.Vn);
    writer->InsertText("        E`0~ = (ρ/2)×m×V`n~^2~\n");
    writer->InsertText("             = (%.3f/2)×%.3f×%.3f^2~ = %.3f(kJ)\n", block.KA.Rho, m, block.KA.Vn, v.E0[0]);
}

// Writes the cross-wave impact of each load state: added-mass factor, impact speed, energy, then
// the share for one pier or one fender group. Water depth, wave data and full draught belong to
// the level, while draught, mass and coefficients belong to the state.
void WriteImpact(CRTF* writer, const CPDQW_CBHZ& block, const ShipLevelValues& v) {
    const CPDQW_CBHZ_ZJL_XB& xb = block.XB;
    const double B = block.ShipA.Info.Breadth;
    for (int s = 0; s < kLoadStates; ++s) {
        const ShipImpactState& i = v.Impact[static_cast<std::size_t>(s)];
        writer->InsertText("\n    (%d) %s情况\n", s + 1, StateName(s));
        // Saves the writer's settings so that the margin of 2 lasts for this state; the Pop_ENV at
        // the end of the loop body must stay paired with it.
        writer->Push_ENV();
        writer->SetCurLeftMargin(2);
        writer->InsertText("    码头结构形式影响系数αm = %.3f,βm = %.3f\n", i.Alpham, i.Betam);
        writer->InsertText("    与船舶计算装载度相对应的平均吃水D = %.3f(m)\n", i.Draught);
        writer->InsertText("    船舶宽度B = %.3f(m)\n", B);
        writer->InsertText("    船舶质量m = %.3f(t)\n", i.Mass);
        writer->InsertText("    码头前水深d = %.3f(m)\n", v.Depth);
        writer->InsertText("    码头结构影响系数α = %.3f,β = %.3f, γ = %.3f\n", i.Alpha, i.Beta, i.Gamma);
        writer->InsertText("    计算波高H = %.3f(m)\n", v.WaveHeight);
        writer->InsertText("    波浪平均周期T = %.3f(s)\n", v.WavePeriod);
        writer->InsertText("    波长L = %.3f(m)\n", v.WaveLength);
        writer->InsertText("    船舶满载吃水D`0~ = %.3f(m)\n", v.FullDraught);
        writer->InsertText("    船舶附加水体影响系数：\n");
        // Bd is the product of ship breadth and water depth. For αm = 1, βm = 2, D = 10, B = 30
        // and d = 12 the factor is 1 + 2 × 100 / 360 = 1.556.
        writer->InsertText("    C`m~ = αm + βm×D^2~/Bd：\n");
        writer->InsertText("         = %.3f + %.3f×%.3f^2~/(%.3f×%.3f) = %.3f\n", i.Alpham, i.Betam, i.Draught, B, v.Depth,
                           i.Cm);
        writer->InsertText("    系泊船舶在横浪作用下的法向撞击速度:\n");
        // The last factor compares full draught with the draught of this state. Where the two are
        // equal it is 1 whatever γ is.
        writer->InsertText("    V`B~ = α×(H/T)×(L/B)^β~×(D`0~/D)^γ~：\n");
        writer->InsertText("       = %.3f×(%.3f/%.3f)×(%.3f/%.3f)^%.3f~×(%.3f/%.3f)^%.3f~ = %.3f\n", i.Alpha, v.WaveHeight,
                           v.WavePeriod, v.WaveLength, B, i.Beta, v.FullDraught, i.Draught, i.Gamma, i.VB);
        // Mass in tonnes gives energy in kJ: k = 1, Cm = 1.5, 30000 t and 0.1 m/s give 0.5 × 1.5 ×
        // 30000 × 0.01 = 225 kJ.
        writer->InsertText("    E`w0~ = (1/2)×k×C`m~×m×V`B~^2~\n");
        writer->InsertText("       = (1/2)×%.3f×%.3f×%.3f×%.3f^2~ = %.3f(kJ)\n", i.k, i.Cm, i.Mass, i.VB, i.Ew0);
        // Continuing from 225 kJ, a pier wharf with K1 = 2.0 and n = 4 gives 112.5 kJ per pier,
        // while a quay with K2 = 0.36 gives 81 kJ per fender group.
        if (xb.Pier == 1) {
            writer->InsertText("    撞击不均匀系数K`1~ = %.3f\n", xb.K1);
            writer->InsertText("    靠船墩数目n = %d\n", xb.n);
            writer->InsertText("    分配在每个墩上的有效撞击能量：\n");
            writer->InsertText("     E`w~ = (K`1~/n)×E`w0~ = %.3f(kJ)\n", i.EwPier);
        } else {
            writer->InsertText("    撞击不均匀系数K`2~ = %.3f\n", xb.K2);
            writer->InsertText("    单组护舷的有效撞击能量：\n");
            writer->InsertText("     E`w~ = K`2~×E`w0~ = %.3f(kJ)\n", i.EwGroup);
        }
        writer->Pop_ENV();
    }
}

}  // namespace

void WriteConditions(CRTF* writer, CChuanBoHeZaiData& data) {
    writer->InsertText("一、计算条件\n");
    writer->InsertText("\n 1.1 设计水位\n");
    CShuiWeiBoLangTable levels;
    levels.m_pData = &data;
    writer->InsertTable(&levels, 2, 100, 1, 1, 1);
    writer->InsertText("\n 1.2 水流信息\n");
    gravitymodel::CMTShuiLiuInfoTable current;
    current.m_pShuiLiu = &data.ShuiLiu;
    writer->InsertTable(&current, 2, 100, 0, 1, 1);
    writer->InsertText("\n 1.3 风信息\n");
    CFengJiTable winds;
    winds.m_pData = &data;
    writer->InsertTable(&winds, 2, 100, 1, 1, 1);
    writer->InsertText("\n 1.4 船型\n");
    gravitymodel::CMTShipInfoTable ships;
    // The table is given pointers into data, one for each ship in use, so the ships must stay in
    // place until the table has been inserted.
    for (int s = 0; s < data.UsedShips(); ++s) ships.m_aShips.push_back(&data.Ships[static_cast<std::size_t>(s)].ShipA.Info);
    writer->InsertTable(&ships, 2, 170, 1, 1, 1);
}

void WriteBriefHead(CRTF* writer) {
    writer->InsertText("\n");
    writer->Push_ENV();
    writer->SetCurBold(1);
    // The seven headings must keep the order of the values in WriteBriefLine, since both are plain
    // text lines and no table ties them together. Push and Pop confine the bold type to this line.
    writer->InsertText("   水位     ΣF`x~(kN)   ΣF`y~(kN)   系缆力(kN)  挤靠力(kN)   E`0~(kJ)   E`w~(kJ)\n");
    writer->Pop_ENV();
}

void WriteBriefLine(CRTF* writer, const ShipLevelValues& v) {
    writer->InsertText(" %s  %.3f    %.3f       %.3f      %.3f       %.3f      %.3f\n", LevelName(v.Level), v.GoverningSumFx,
                       v.GoverningSumFy, v.N, v.Squeeze, v.E0Max, v.EwMax);
}

void WriteDetailedLevel(CRTF* writer, const CPDQW_CBHZ& block, int ship, const ShipLevelValues& v) {
    const int s = ship + 1;
    const int l = v.Level + 1;
    int c = 0;
    writer->InsertText("\n   2.%d.%d %s\n", s, l, LevelName(v.Level));
    writer->InsertText("\n");
    // Wind is written out once per ship, at level 0, so that level has to be among those written.
    // Later levels still read v.Wind for their totals.
    if (v.Level == 0) {
        writer->InsertText("    2.%d.%d.%d 作用于船舶上的风荷载\n", s, l, ++c);
        for (int k = 0; k < kLoadStates; ++k) {
            writer->InsertText("\n");
            writer->InsertText("     (%d) %s情况\n", k + 1, StateName(k));
            writer->SetCurLeftMargin(4);
            WriteWindState(writer, block.ShipA, v, k);
            // The margin is put back by hand to 0, not to an earlier value, so a caller's own
            // margin would not survive this loop.
            writer->SetCurLeftMargin(0);
        }
    }
    writer->InsertText("\n");
    writer->InsertText("    2.%d.%d.%d 作用于船舶上的水流力\n", s, l, ++c);
    for (int t = 0; t < kTideCount; ++t) {
        writer->InsertText("\n     %d) %s\n", t + 1, kTideNames[static_cast<std::size_t>(t)]);
        for (int k = 0; k < kLoadStates; ++k) {
            writer->InsertText("\n      (%d) %s情况\n", k + 1, StateName(k));
            // k goes in twice: as the state index, and one higher as the number in headings such
            // as (1-2).
            WriteCurrentCase(writer, block, v, t, k, k + 1);
        }
    }
    writer->InsertText("\n");
    writer->InsertText("  2.%d.%d.%d 系缆力\n", s, l, ++c);
    writer->InsertText("\n");
    WriteMooring(writer, block, v);
    writer->InsertText("\n");
    writer->InsertText("  2.%d.%d.%d 挤靠力\n", s, l, ++c);
    writer->InsertText("\n");
    WriteSqueeze(writer, block, v);
    writer->InsertText("\n");
    writer->InsertText("  2.%d.%d.%d 船舶靠岸时的有效撞击能量\n", s, l, ++c);
    writer->InsertText("\n");
    WriteBerthing(writer, block, v);
    writer->InsertText("\n");
    writer->InsertText("  2.%d.%d.%d 在横浪作用下，系泊船舶有效撞击能量\n", s, l, ++c);
    writer->InsertText("\n");
    WriteImpact(writer, block, v);
}

void WriteClosingLines(CRTF* writer, const CChuanBoHeZaiData& data, const CChuanBoHeZaiResult* result, double Nmax,
                       double Fjmax, double E0max, double Ewmax) {
    // Without a result the record is replaced by zeros and the lines still print. The conditional
    // yields a temporary array, and binding it to a const reference keeps it alive until the
    // function ends.
    const auto& R = result ? result->m_ShipLoad.R : std::array<double, 19>{};
    writer->InsertText("\n");
    writer->InsertText(" 系缆力最终计算值： N = %.3f(kN)\n", Nmax);
    // The three components below come from the used force, not from Nmax, so the used force must
    // be in the record before this call. They print whatever MooringPrompt is, even when this line
    // is left out.
    if (data.MooringPrompt == 0) writer->InsertText(" 系缆力最终取用值： N = %.3f(kN)\n", R[kRecordUsedN]);
    writer->InsertText(" 根据荷载规范公式:(10.2.1-2～4),系缆力标准值为各投影分量为：\n");
    writer->InsertText(" N`x~ = %.3f(kN)\n", R[kRecordUsedN + 1]);
    writer->InsertText(" N`y~ = %.3f(kN)\n", R[kRecordUsedN + 2]);
    writer->InsertText(" N`z~ = %.3f(kN)\n", R[kRecordUsedN + 3]);
    writer->InsertText(" 挤靠力最终计算值： F`j~ = %.3f(kN)\n", Fjmax);
    writer->InsertText(" 船舶靠岸时的有效撞击能量终计算值： E`0~ = %.3f(kJ)\n", E0max);
    // Ewmax is a single figure for the whole run, so the first ship's Pier flag chooses its
    // wording for all ships.
    if (data.Ships[0].XB.Pier == 1)
        writer->InsertText(" 在横浪作用下，分配在每个墩上的有效撞击能量终计算值： E`w~ = %.3f(kJ)\n", Ewmax);
    else
        writer->InsertText(" 在横浪作用下，单组护舷有效撞击能量终计算值： E`w~ = %.3f(kJ)\n", Ewmax);
}

}  // namespace vesselloads
