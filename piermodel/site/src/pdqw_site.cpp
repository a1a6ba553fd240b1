// The site records' text lines, the design wave length and the water's
// viscosity.

#include "piermodel/pdqw_site.h"

#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/numerics/interpolation.h>

#include "piermodel/option_arrays.h"
#include "piermodel/read_check.h"
#include "piermodel/record_line.h"

namespace {

// Reads and writes the site records and computes two derived values, the wave length and the
// viscosity. A reader takes one line, parses it into a copy, checks the copy and only then assigns
// it, so a refused line changes nothing in the object. The water level does the same around its
// current and wave, whose lines must follow its own in that order. The derived values are stored
// fields: loading takes them from the file, and changing an input does not refresh them until
// JsSheJiL or Calfv is called.
constexpr double kGOver2Pi = 1.5597184423005745;  // g / 2π with g = 9.8
constexpr double kTwoPi = 6.283185307179586;
constexpr double kWaveTolerance = 1e-5;
constexpr int kWaveRounds = 10000;

// N is deduced from the option array, so the accepted range 0 to N - 1 follows the array when
// options are added; its texts are not looked at.
template <std::size_t N>
bool CheckChoice(const char* what, int index, const std::array<std::string, N>&) {
    return pier::CheckCount(what, index, 0, static_cast<int>(N) - 1);
}

}  // namespace

int CPDQWShuiLiu::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // Direction is written before speed, the reverse of their declaration in the class; the reader
    // relies on this order.
    f->Printf("%s,%f,%f\n", calcframe::EscapeLineStart(MingCheng), LiuXiang, LiuSu);
    return 1;
}

int CPDQWShuiLiu::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "水流")) return 0;
    CPDQWShuiLiu read(*this);
    if (calcframe::vsscanf(line, "%s,%g,%g\n", &read.MingCheng, &read.LiuXiang, &read.LiuSu) != 3)
        return pier::IncompleteRecord(f, "水流");
    if (!pier::CheckFinite("水流", {read.LiuXiang, read.LiuSu})) return 0;
    *this = read;
    return 1;
}

int CPDQWBoLang::JsSheJiL(double depth) {
    const double L0 = ZhouQi * ZhouQi * kGOver2Pi;
    // Catches a level at or below the bed, where depth is zero or negative and the division by
    // depth further down would fail. BoChang still receives the deep-water length.
    if (depth < kWaveTolerance) {
        BoChang = L0;
        return 0;
    }
    double L = L0 * std::tanh(kTwoPi / (0.01 * depth));
    if (std::fabs(L - 0.01 * depth) <= kWaveTolerance) {
        BoChang = L;
        return 1;
    }
    // Puts each length back into L = L0 tanh(2πd / L) until two rounds differ by at most 1e-5. For
    // a period of 8 and a depth of 10, L0 is about 99.82; the rounds give 55.67, then 80.91,
    // swinging around the root and closing in on about 70.85.
    for (int round = 0; round < kWaveRounds; ++round) {
        const double next = L0 * std::tanh(kTwoPi * depth / L);
        if (std::fabs(next - L) <= kWaveTolerance) {
            BoChang = next;
            return 1;
        }
        L = next;
    }
    // Without convergence the last L is dropped for L0, so the caller should look at the result to
    // tell the two cases apart.
    BoChang = L0;
    return 0;
}

int CPDQWBoLang::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f,%f,%f\n", ChongXianQi, LeiJiPinLv, BoGao, ZhouQi, BoChang);
    return 1;
}

int CPDQWBoLang::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "波浪")) return 0;
    CPDQWBoLang read(*this);
    if (calcframe::vsscanf(line, "%d,%g,%g,%g,%g\n", &read.ChongXianQi, &read.LeiJiPinLv, &read.BoGao, &read.ZhouQi,
                           &read.BoChang) != 5)
        return pier::IncompleteRecord(f, "波浪");
    if (!pier::CheckFinite("波浪", {read.LeiJiPinLv, read.BoGao, read.ZhouQi, read.BoChang})) return 0;
    *this = read;
    return 1;
}

int CPDQWShuiWei::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f\n", GaoCheng);
    ShuiLiu.SaveData(f);
    BoLang.SaveData(f);
    return 1;
}

int CPDQWShuiWei::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "水位")) return 0;
    CPDQWShuiWei read(*this);
    if (calcframe::vsscanf(line, "%g\n", &read.GaoCheng) != 1) return pier::IncompleteRecord(f, "水位");
    if (!pier::CheckFinite("水位", {read.GaoCheng})) return 0;
    // Both parts load into the copy, so a bad wave line also discards the elevation and the
    // current already read.
    if (!read.ShuiLiu.LoadData(f) || !read.BoLang.LoadData(f)) return 0;
    *this = read;
    return 1;
}

// Interpolates between neighbouring table points: 12 ℃ lies 0.4 of the way from 10 to 15, giving
// 1.31 - 0.4 × 0.17 = 1.242. The two arrays pair by index, and the count 8 must change with them.
void CPDQWWater::Calfv() {
    static const float kTemperatures[] = {0, 5, 10, 15, 20, 25, 30, 40};
    static const float kViscosities[] = {1.79f, 1.52f, 1.31f, 1.14f, 1.0f, 0.89f, 0.8f, 0.66f};
    NianDu = liner_inter(kTemperatures, kViscosities, 8, static_cast<float>(WenDu));
}

int CPDQWWater::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f\n", ZhongDu, WenDu, NianDu);
    return 1;
}

int CPDQWWater::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "水")) return 0;
    CPDQWWater read(*this);
    if (calcframe::vsscanf(line, "%g,%g,%g\n", &read.ZhongDu, &read.WenDu, &read.NianDu) != 3)
        return pier::IncompleteRecord(f, "水");
    if (!pier::CheckFinite("水", {read.ZhongDu, read.WenDu, read.NianDu})) return 0;
    *this = read;
    return 1;
}

int CPDQWWind::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%d,%f\n", FengJi, FengSu, FengJi2, FengSu2);
    return 1;
}

int CPDQWWind::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "风")) return 0;
    CPDQWWind read(*this);
    if (calcframe::vsscanf(line, "%d,%g,%d,%g\n", &read.FengJi, &read.FengSu, &read.FengJi2, &read.FengSu2) != 4)
        return pier::IncompleteRecord(f, "风");
    // Both scales index the same option array. The speeds are checked only for being finite and
    // are not compared with their scales.
    if (!CheckChoice("设计风级", read.FengJi, pier::G_strFJ) || !CheckChoice("风级", read.FengJi2, pier::G_strFJ) ||
        !pier::CheckFinite("风速", {read.FengSu, read.FengSu2}))
        return 0;
    *this = read;
    return 1;
}

int CPDQWDiZhen::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%f,%f,%d,%f\n", ChangDiLeiBie, SheFangLieDu, JiaSuDu, XiShu, FenZu, TeZhengZhouQi);
    return 1;
}

int CPDQWDiZhen::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "地震")) return 0;
    CPDQWDiZhen read(*this);
    if (calcframe::vsscanf(line, "%d,%d,%g,%g,%d,%g\n", &read.ChangDiLeiBie, &read.SheFangLieDu, &read.JiaSuDu,
                           &read.XiShu, &read.FenZu, &read.TeZhengZhouQi) != 6)
        return pier::IncompleteRecord(f, "地震");
    // The three indices are checked against their own arrays before the copy is accepted, since
    // they later select option texts; the first failing check ends the test.
    if (!CheckChoice("场地类别", read.ChangDiLeiBie, pier::G_strCDLX) ||
        !CheckChoice("抗震设防烈度", read.SheFangLieDu, pier::G_strDZSFLD) ||
        !CheckChoice("设计地震分组", read.FenZu, pier::G_strDZFZ) ||
        !pier::CheckFinite("地震", {read.JiaSuDu, read.XiShu, read.TeZhengZhouQi}))
        return 0;
    *this = read;
    return 1;
}
