/*
 * Builds a one-platform scheme whose piles cover the cases of the pile calculation, and saves it
 * as pier.xml when the registered writer runs. BuildPileScheme lays out the axes, then the caps,
 * then the piles, and last the ground lines and strata; small helpers fill one record each. Caps
 * come before piles because a pile is attached by the index of its cap.
 */
#include "pile_fixture.h"

#include <filesystem>

#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangmao.h>
#include <piermodel/pdqw_zhuangtai.h>

#include "pierharness/registry.h"

namespace pierharness {

namespace {

CPDQWZhuang FixturePile(PDQW_ZHUANG_TYPE type, double outer, double inner) {
    CPDQWZhuang p;
    p.SetType(type);
    p.sect.B = outer;
    p.sect.H = inner;
    p.DBG = -26.0;
    return p;
}

// Works on its own copy, so one upright pile serves as the pattern for several raking ones. A PB
// of 4 is a slope of 4:1, about 14° from the vertical.
CPDQWZhuang Raking(CPDQWZhuang p, double alfa, double yoff) {
    p.ZZ = 0;
    p.PB = 4.0;
    p.ALFA = alfa;
    p.YOFF = yoff;
    return p;
}

// DX and DY are paired by index, so dy needs at least as many entries as dx.
void SetGround(CPDQWDMX& line, double x0, double y0, std::vector<double> dx, std::vector<double> dy) {
    line.X0 = x0;
    line.Y0 = y0;
    line.NUM = static_cast<int>(dx.size());
    for (std::size_t i = 0; i < dx.size(); ++i) {
        line.DX[i] = dx[i];
        line.DY[i] = dy[i];
    }
}

void SetStratum(CPDQWBZDC_CS& s, const char* name, double m, double qf, double qR) {
    s.SetName(name);
    s.m = m;
    s.CZ = qf;
    s.DZ = qR;
}

}  // namespace

void BuildPileScheme(CPDQWFAData& data) {
    data.SetZTLX(0);
    data.BottomLevel = kPileBottomLevel;
    CPDQWZhuangTai& platform = *data.ZT[0];
    platform.ZZX.m_aJianJu = {2.0, 6.0, 6.0, 2.0};
    platform.SetJGDZZX();
    CPDQWJieGouDuan& seg = *platform.JGD[0];
    seg.SetXZXNum(5);
    seg.HZX.m_aJianJu = {1.5, 7.0, 7.0, 1.5};
    CPDQWZhuangMao cap;
    cap.LEVEL = 1.6;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) seg.AddZhuangMao(j, i, &cap);

    const CPDQWZhuang square = FixturePile(PDQW_ZHUANG_FANG, 500, 0);
    seg.AddZhuang(0, &square);
    const CPDQWZhuang phc = FixturePile(PDQW_ZHUANG_PHC, 600, 380);
    const CPDQWZhuang raking = Raking(phc, 30.0, 0.0);
    seg.AddZhuang(1, &raking);
    for (const CPDQWZhuang& fork : {Raking(phc, 90.0, 0.4), Raking(phc, 270.0, -0.4)}) seg.AddZhuang(2, &fork);
    // The upper wall is (800 − 772) / 2 = 14 mm; past 12 m it is 12 mm, which widens the inside to
    // 800 − 2 × 12 = 776 mm.
    CPDQWZhuang steel = FixturePile(PDQW_ZHUANG_GANGGUAN, 800, 772);
    steel.BJM = 1;
    steel.BJMNUM = 1;
    steel.s[0] = 12.0;
    steel.t[0] = 12.0;
    steel.GX = 1;
    steel.GXLEN = 6.0;
    seg.AddZhuang(3, &steel);
    CPDQWZhuang bored = FixturePile(PDQW_ZHUANG_GUANZHU, 1200, 0);
    bored.CCLTX = 1;  // end-bearing
    bored.DBG = -34.0;
    seg.AddZhuang(4, &bored);

    SetGround(data.TRPM, -20, -8, {120}, {0});
    SetGround(data.KWPM, -20, -8, {120}, {0});
    SetGround(data.HTPM, -20, -8, {24, 96}, {0, 12});
    data.TRPM.SetDiCengNum(3);
    // A line of one step has two points; equal thicknesses at both keep the strata even along it.
    for (int p = 0; p <= 1; ++p) {
        auto& layers = data.TRPM.KZD[static_cast<std::size_t>(p)].DiCeng;
        layers[0].HouDu = 4.0;
        layers[1].HouDu = 8.0;
        layers[2].HouDu = 40.0;
    }
    SetStratum(data.TRPM.BZDC[0], "淤泥质黏土", 5.0, 20.0, 1000.0);
    SetStratum(data.TRPM.BZDC[1], "粉质黏土", 15.0, 45.0, 2500.0);
    SetStratum(data.TRPM.BZDC[2], "中砂", 40.0, 80.0, 6000.0);
    // With TLB set, the pile command's check reduces the resistance of bored piles wider than 0.8
    // m by the exponent 1/3: (0.8 / 1.2)^(1/3) ≈ 0.87 for the 1200 pile.
    data.TRPM.BZDC[2].TLB = 1;
    SetStratum(data.TRPM.HTTDC, "回填土", 3.0, 15.0, 500.0);
    data.JXM = 0.5;
}

namespace {

bool WritePileFixture(const std::string& folder, std::ostream& err) {
    const std::string dir = folder + "/" + kPileFolder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    CPDQWFAData data;
    BuildPileScheme(data);
    if (data.SaveData((dir + "/pier.xml").c_str()) == 1) return true;
    err << "cannot write " << dir << "/pier.xml\n";
    return false;
}

const RegisterFixture kPileFixture("pile", WritePileFixture);

}  // namespace

}  // namespace pierharness
